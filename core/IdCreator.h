#pragma once
// Draws the random route ids that send a walker to one particular station, unit or job.
#include "platform/Engine.h"

#include <string>
#include <string_view>

class IdCreator : public engine::Component, public engine::Singleton<IdCreator> {
public:
    static constexpr std::string_view ID =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@#!$%^&*";

    void Awake() override;

    // Ids are not checked against those in use; 70^8 makes a clash unlikely enough.
    std::string GenerateRandomID(int length);
};
