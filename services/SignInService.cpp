/*
 * Holds one sign-in callback between Authenticate() and Answer(), which stores the player only on
 * success.
 */
#include "services/SignInService.h"

using namespace engine;

SignInService& SignInService::current() {
    return World::current().Service<SignInService>();
}

void SignInService::Authenticate(std::function<void(Status)> callback) {
    callback_ = std::move(callback);
}

bool SignInService::Answer(Status status, std::string playerId, std::string displayName) {
    if (!callback_) return false;
    if (status == Status::Success) {
        playerId_ = std::move(playerId);
        displayName_ = std::move(displayName);
    }
    // Emptied before the call, so a callback that starts another sign-in keeps its new callback.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    callback(status);
    return true;
}
