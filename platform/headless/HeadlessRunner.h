#pragma once
// Runs a World without a window: load a scene, step it with an injected frame time, feed input.
// Every game test drives the game through this.
#include "platform/engine/World.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(uint64_t seed = 1);

    World& world() { return world_; }
    InputState& input() { return world_.input(); }
    Log& log() { return world_.log(); }
    Scene& scene() { return *world_.activeScene(); }

    // Builds a scene outside the build list and makes it the loaded one.
    Scene& Load(std::function<void(Scene&)> build, std::string name = "Test");
    // Loads a scene of the build list at once.
    Scene& Load(int buildIndex);

    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Steps whole frames of dt until at least `seconds` of game time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);
    // Steps until pred holds or maxSeconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds, float dt = 1.0f / 60.0f);

private:
    World world_;
};

} // namespace engine
