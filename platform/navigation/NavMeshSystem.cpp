/*
 * Keeps the lists of enabled markers and agents and drives the world once a frame after the
 * updates. Marker changes only set dirty_, so many in one frame cost one bake, done before the
 * agents are handed over and stepped.
 */
#include "platform/navigation/NavMeshSystem.h"

#include "platform/engine/Debug.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshMarker.h"

#include <algorithm>

namespace engine {

bool NavMeshSystem::Bake() {
    // Cleared even if the bake fails, so a failure is not retried every frame.
    dirty_ = false;
    floors_.clear();
    obstacles_.clear();
    for (const NavMeshMarker* m : markers_)
        (m->walkable() ? floors_ : obstacles_).push_back(m->worldBox());
    const bool ok = world_.bake(floors_, obstacles_, bakeSettings);
    // Without floors a failed bake is expected and stays silent.
    if (!ok && !floors_.empty()) Debug::LogWarning("Navigation mesh bake gave no walkable surface");
    return ok;
}

void NavMeshSystem::OnSceneLoaded() {
    if (dirty_) Bake();
}

void NavMeshSystem::OnPhase(FramePhase phase, float dt) {
    if (phase != FramePhase::AfterUpdate) return;
    if (dirty_) Bake();
    for (NavMeshAgent* a : agents_)
        a->pushTo(world_);
    world_.update(dt);
    for (NavMeshAgent* a : agents_)
        a->pullFrom(world_);
}

void NavMeshSystem::Register(NavMeshMarker* m) {
    markers_.push_back(m);
    dirty_ = true;
}

void NavMeshSystem::Unregister(NavMeshMarker* m) {
    std::erase(markers_, m);
    dirty_ = true;
}

void NavMeshSystem::Register(NavMeshAgent* a) {
    agents_.push_back(a);
}

void NavMeshSystem::Unregister(NavMeshAgent* a) {
    std::erase(agents_, a);
}

} // namespace engine
