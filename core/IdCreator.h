#pragma once
// Draws the random route ids that send a walker to one particular station, unit or job.
#include "platform/Engine.h"

#include <string>
#include <string_view>

class IdCreator : public engine::Component, public engine::Singleton<IdCreator> {
public:
    // Registers before the save load, as every service does; its Awake reads nothing.
    static constexpr int kExecutionOrder = -2000;

    static constexpr std::string_view ID =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@#!$%^&*";

    void Awake() override;

    // Ids are not checked against those in use; 70^8 makes a clash unlikely enough.
    std::string GenerateRandomID(int length);
};
