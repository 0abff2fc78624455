#pragma once
// What a trash bin needs from a cleaner's carried stack, found on the cleaner's object: how many
// trash items the cleaner holds, and taking the top one off.
namespace engine {
class GameObject;
}

class ISampahPickup {
public:
    virtual ~ISampahPickup() = default;
    // The cleaner's currentPickup.
    virtual int CurrentPickup() const = 0;
    // The top item, off the stack and out of the count, for the bin to fly in and destroy; null when
    // none is placed.
    virtual engine::GameObject* RemoveSampah() = 0;
};
