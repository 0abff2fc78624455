#pragma once
// The scene's navigation: owns the NavMeshWorld, bakes it from the scene's NavMeshSurface and
// NavMeshObstacleBox markers when the scene has loaded, bakes again in the first frame after a marker
// came or went (a station built) or ObstaclesChanged() was called, and moves the NavMeshAgents each frame
// after the per-frame callbacks, writing each one's position and facing into its transform.
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneSystem.h"
#include "platform/navigation/NavMeshWorld.h"

#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshMarker;

class NavMeshSystem : public SceneSystem {
public:
    // Used by every bake; set it before the scene finishes loading.
    NavBakeSettings bakeSettings;

    // Markers moved or resized: the mesh is baked again before the agents next move.
    void ObstaclesChanged() { dirty_ = true; }
    // Bakes now from the active markers. False when they give no walkable mesh.
    bool Bake();
    bool hasMesh() const { return world_.hasMesh(); }

    // Nearest point of the mesh within maxDistance (straight-line) of source, any area.
    bool SamplePosition(const Vector3& source, float maxDistance, Vector3& hit) const {
        return world_.samplePosition(source, maxDistance, hit);
    }

    // The corners of the way from `from` to `to` on the mesh; false when there is none.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
        return world_.findPath(from, to, corners);
    }

    NavMeshWorld& world() { return world_; }

    void OnSceneLoaded() override;
    void OnPhase(FramePhase phase, float dt) override;

    // Called by the components as they are enabled and disabled.
    void Register(NavMeshMarker* m);
    void Unregister(NavMeshMarker* m);
    void Register(NavMeshAgent* a);
    void Unregister(NavMeshAgent* a);

private:
    NavMeshWorld world_;
    std::vector<NavMeshMarker*> markers_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavBox> floors_, obstacles_; // scratch for Bake
    bool dirty_ = false;
};

} // namespace engine
