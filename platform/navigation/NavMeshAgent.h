#pragma once
// Walks its object over the scene's navigation mesh. The navigation system moves it each frame after the
// per-frame callbacks and writes its position and facing into the transform.
//
//   agent->SetDestination(target);
//   arrived: !agent->pathPending() && agent->remainingDistance() <= 0.1f
//
// Disabling the component (or deactivating its object) takes the agent off the mesh: it has no path and is
// not moved, so a tween may move the object; enabling puts it back on the mesh nearest to where the object
// stands, with no destination. Moving the transform from outside while enabled moves the agent there
// (onto the mesh) and the walk goes on from there; Warp is the teleport that drops the walk.
//
// Only walking agents keep clear of each other: a standing, stopped or disabled agent neither pushes nor
// blocks anybody and is never pushed, so a seat pose set by a tween stays, and an agent sent onto or next to
// another one gets there.
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/navigation/NavMeshWorld.h"

namespace engine {

class NavMeshSystem;

class NavMeshAgent : public Component {
public:
    // Read every frame; a change takes effect in the middle of a walk too.
    float speed = 3.5f;            // top speed, units per second
    float acceleration = 8.0f;     // units per second squared; also how hard it brakes at the end
    float angularSpeed = 120.0f;   // turning toward the walking direction, degrees per second
    float stoppingDistance = 0.0f; // the walk ends this far short of the destination
    float radius = 0.5f;           // keeps walking agents apart
    float height = 2.0f;
    // Stopped: brakes and stands but keeps its destination and path; false walks on (from where it stands).
    bool isStopped = false;

    // Walks to the mesh point nearest target. False, with a warning in the log, when disabled or no mesh is
    // within 2 of the target or the agent: any walk is dropped and the remaining distance is infinity.
    bool SetDestination(const Vector3& target);
    // Where the current or last walk leads, on the mesh.
    Vector3 destination() const;
    // The path is still being planned: true from SetDestination until the next navigation step at most
    // (a long path a few frames).
    bool pathPending() const;
    // On a walk with a planned path. False once the walk has ended (arrived, or at the end of a partial
    // path), and while disabled. Still true in the first frame that the walk reads as arrived.
    bool hasPath() const;
    // The path was planned on a mesh that has since been baked again, and is being planned anew.
    bool isPathStale() const;
    // Along the path to where the walk ends, stoppingDistance short of the destination (so any stopping
    // distance passes the arrival test). A destination that cannot be reached keeps the gap from the path's
    // end, so it never comes within 0.1. Infinity until the path is planned and after a failed
    // SetDestination, 0 before any walk.
    float remainingDistance() const;
    Vector3 velocity() const;
    // Teleports onto the mesh point nearest position and drops the walk; false when no mesh is near.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSystem;
    // Hands settings and moves made from outside to the world, before it steps.
    void pushTo(NavMeshWorld& world);
    // Writes where the world moved and turned the agent, after it stepped.
    void pullFrom(NavMeshWorld& world);
    NavAgentParams params() const;
    void noteTransform();

    NavMeshSystem* system_ = nullptr;
    int id_ = -1; // in the system's world while enabled
    // What the transform held after the last step, to tell moves made from outside.
    Vector3 placedAt_{0};
    Quaternion turnedTo_{1, 0, 0, 0};
    // The world's position and facing last written into the transform.
    Vector3 agentAt_{0};
    float yaw_ = 0;
    // Kept for reading while disabled.
    Vector3 destination_{0};
    float remaining_ = 0;
};

} // namespace engine
