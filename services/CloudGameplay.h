#pragma once
// The cloud save service. Its upload is not built yet, so the automatic upload does nothing.
#include "platform/Engine.h"

class CloudGameplay : public engine::Component, public engine::Singleton<CloudGameplay> {
public:
    // Registers before the save load, as every service does.
    static constexpr int kExecutionOrder = -2000;

    void Awake() override;

    // The silent upload that the save timer asks for every 300 s.
    virtual void AutomaticSaveToCloud();
};
