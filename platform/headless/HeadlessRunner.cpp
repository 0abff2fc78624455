/*
 * Drives its own World with a frame time chosen by the caller, through the same Step a windowed
 * game would need, and measures durations in game time.
 */
#include "platform/headless/HeadlessRunner.h"

namespace engine {

HeadlessRunner::HeadlessRunner(uint64_t seed) : world_(seed) {}

Scene& HeadlessRunner::Load(std::function<void(Scene&)> build, std::string name) {
    return world_.scenes().LoadNow(SceneDef{std::move(name), std::move(build)});
}

Scene& HeadlessRunner::Load(int buildIndex) {
    const SceneDef* d = world_.scenes().def(buildIndex);
    if (!d) return Load([](Scene&) {}, "Empty");
    // The copy stays valid even if building the scene adds to the build list and moves its
    // entries.
    SceneDef copy = *d;
    return world_.scenes().LoadNow(copy, buildIndex);
}

void HeadlessRunner::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        world_.Step(dt);
}

void HeadlessRunner::Run(float seconds, float dt) {
    double end = Time::timeAsDouble() + seconds;
    // The tolerance avoids an extra frame: ten steps of 0.1 sum to slightly less than 1.
    while (Time::timeAsDouble() + 1e-9 < end)
        world_.Step(dt);
}

// The predicate is tested before the first step and again after the last, so one that already
// holds costs no frame.
bool HeadlessRunner::RunUntil(const std::function<bool()>& pred, float maxSeconds, float dt) {
    double end = Time::timeAsDouble() + maxSeconds;
    while (!pred()) {
        if (Time::timeAsDouble() >= end) return false;
        world_.Step(dt);
    }
    return true;
}

} // namespace engine
