#pragma once
// The phone's game-services sign-in. This build has no game services: the stand-in keeps the
// status callback until Answer() gives it the outcome (tests choose it).
#include "platform/Engine.h"

#include <functional>
#include <string>

class SignInService : public engine::WorldService {
public:
    enum class Status { Success, Canceled, InternalError };

    // The sign-in of the running World.
    static SignInService& current();

    void Activate() { activated_ = true; }
    bool activated() const { return activated_; }
    // Starts a sign-in; `callback` gets its status on the main thread.
    void Authenticate(std::function<void(Status)> callback);
    bool pending() const { return static_cast<bool>(callback_); }

    // The local player once signed in.
    const std::string& playerId() const { return playerId_; }
    const std::string& displayName() const { return displayName_; }

    // Ends the pending sign-in with `status` (and the player it signed in). False when none waits.
    bool Answer(Status status, std::string playerId = {}, std::string displayName = {});

private:
    bool activated_ = false;
    std::function<void(Status)> callback_;
    std::string playerId_;
    std::string displayName_;
};
