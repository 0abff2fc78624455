/*
 * Holds the state of a running game and advances it by one frame per Step. Constructing a World
 * makes it the current one and destroying it brings back the one before, so nested Worlds must end
 * in reverse order of their creation.
 */
#include "platform/engine/World.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

static World* g_world = nullptr;

World::World(uint64_t seed) : random_(seed), previous_(g_world) {
    g_world = this;
}

World::~World() {
    // The scene goes first, while the services and current() are still there for code its
    // destruction runs.
    scenes_.Unload();
    services_.clear();
    g_world = previous_;
}

World& World::current() {
    if (!g_world) {
        std::fprintf(stderr, "no World is running\n");
        std::abort();
    }
    return *g_world;
}

bool World::exists() {
    return g_world != nullptr;
}

void World::Step(float rawDt) {
    float dt = rawDt * time_.timeScale;
    if (dt < 0) dt = 0;
    // The cut comes after scaling: a raw 0.25 at timeScale 2 becomes 0.5 and is cut to a third of
    // a second by default.
    if (dt > time_.maximumDeltaTime) dt = time_.maximumDeltaTime;
    ++time_.frameCount;
    // Widened as written (0.02f -> 0.02) so injected frame times sum without drift.
    const double wideDt = Time::Seconds(dt);
    time_.time += wideDt;
    time_.deltaTime = dt;
    input_.Sample(dt);

    // Kept for the whole frame; loads asked for through LoadScene wait for scenes_.EndFrame()
    // below.
    Scene* scene = scenes_.active();
    if (scene) {
        scene->BeginFrame();
        scene->RunPendingStarts();
        physicsAccumulator_ += wideDt;
        double step = time_.fixedDeltaTime;
        int steps = 0;
        // The small tolerance lets a step run when rounding leaves the sum just short. A frame of
        // 0.05 with steps of 0.02 runs two and carries about 0.01 over.
        while (physicsAccumulator_ + 1e-7 >= step && steps < maxPhysicsSteps) {
            time_.inFixedStep = true;
            scene->RunPhase(FramePhase::FixedStep, static_cast<float>(step));
            time_.inFixedStep = false;
            physicsAccumulator_ -= step;
            ++steps;
        }
        // A frame the physics could not catch up with is dropped rather than carried.
        if (steps == maxPhysicsSteps && physicsAccumulator_ > step) physicsAccumulator_ = 0;
        // The tolerance can leave a tiny negative remainder.
        if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
        scene->BeginFrame();
        scene->RunPendingStarts();
        scene->RunUpdate();
        scene->RunPhase(FramePhase::AfterUpdate, dt);
    }
    invokes_.Tick(time_.time);
    if (scene) scene->RunDelayedDestroys(time_.time);
    routines_.Tick(time_.time, time_.frameCount);
    if (scene) {
        scene->RunPhase(FramePhase::Tweens, dt);
        scene->RunLateUpdate();
        scene->RunPhase(FramePhase::LateUpdate, dt);
        scene->RunPhase(FramePhase::Render, dt);
        scene->EndFrame();
    }
    scenes_.EndFrame();
}

} // namespace engine
