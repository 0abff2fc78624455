/*
 * Binds a component to one agent of the NavMeshWorld, held by id_ from OnEnable to OnDisable. Each
 * frame the system calls pushTo, steps the world and calls pullFrom, so settings and outside moves
 * go in first and the walked position comes out after. The noted transform tells an outside move
 * from the agent's own. With id_ below zero the readers fall back on values kept here or on plain
 * defaults.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/navigation/NavMeshSystem.h"

#include <cmath>

namespace engine {

namespace {
// A transform further than this from where the last step left it was moved from outside.
constexpr float kMovedFromOutside = 1e-4f;
} // namespace

NavAgentParams NavMeshAgent::params() const {
    return NavAgentParams{speed, acceleration, angularSpeed, stoppingDistance, radius, height};
}

// Reads the transform back instead of keeping the values written, so rounding on the way in does
// not pass for an outside move.
void NavMeshAgent::noteTransform() {
    placedAt_ = transform().position();
    turnedTo_ = transform().rotation();
}

void NavMeshAgent::OnEnable() {
    system_ = &scene().GetSystem<NavMeshSystem>();
    NavMeshWorld& world = system_->world();
    const Transform& t = transform();
    yaw_ = Quat::ToEuler(t.rotation()).y;
    id_ = world.addAgent(t.position(), params(), yaw_);
    if (id_ < 0) {
        Debug::LogWarning("Navigation: more than {} agents, {} stays put", NavMeshWorld::kMaxAgents,
                          gameObject().name());
        // With system_ null and id_ negative the agent behaves as a disabled one.
        system_ = nullptr;
        return;
    }
    world.setStopped(id_, isStopped);
    // Where the world put it (on the mesh) is written by the next step.
    agentAt_ = t.position();
    destination_ = world.destination(id_);
    noteTransform();
    system_->Register(this);
}

void NavMeshAgent::OnDisable() {
    if (id_ < 0) return;
    NavMeshWorld& world = system_->world();
    // Copied before removeAgent, after which the world no longer answers for this id.
    destination_ = world.destination(id_);
    remaining_ = world.remainingDistance(id_);
    world.removeAgent(id_);
    system_->Unregister(this);
    id_ = -1;
    system_ = nullptr;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (id_ >= 0) {
        NavMeshWorld& world = system_->world();
        // isStopped normally travels in pushTo; requestWalk needs it now to decide whether to
        // enter the crowd.
        world.setStopped(id_, isStopped);
        if (world.setDestination(id_, target)) return true;
    } else {
        remaining_ = NavMeshWorld::kNoDistance;
    }
    // id_ is tested first because system_ is null while disabled.
    const char* why = id_ < 0               ? "the agent is switched off"
                      : !system_->hasMesh() ? "the scene has no navigation mesh"
                                            : "no walkable point near it or the agent";
    Debug::LogWarning("Navigation: {} cannot walk to ({:.2f}, {:.2f}, {:.2f}): {}", gameObject().name(),
                      target.x, target.y, target.z, why);
    return false;
}

Vector3 NavMeshAgent::destination() const {
    return id_ >= 0 ? system_->world().destination(id_) : destination_;
}

bool NavMeshAgent::pathPending() const {
    return id_ >= 0 && system_->world().pathPending(id_);
}

bool NavMeshAgent::hasPath() const {
    return id_ >= 0 && system_->world().hasPath(id_);
}

bool NavMeshAgent::isPathStale() const {
    return id_ >= 0 && system_->world().isPathStale(id_);
}

float NavMeshAgent::remainingDistance() const {
    return id_ >= 0 ? system_->world().remainingDistance(id_) : remaining_;
}

Vector3 NavMeshAgent::velocity() const {
    return id_ >= 0 ? system_->world().velocity(id_) : Vector3(0);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (id_ < 0) return false;
    NavMeshWorld& world = system_->world();
    if (!world.warp(id_, position)) return false;
    // Recorded as both world and transform position, so the next step sees no outside move.
    agentAt_ = world.position(id_);
    transform().setPosition(agentAt_);
    noteTransform();
    return true;
}

void NavMeshAgent::pushTo(NavMeshWorld& world) {
    world.setParams(id_, params());
    world.setStopped(id_, isStopped);
    const Transform& t = transform();
    const Vector3 p = t.position();
    if (Vec::Distance(p, placedAt_) > kMovedFromOutside) {
        world.moveTo(id_, p);
        // The transform keeps what it was given until the agent moves on.
        agentAt_ = world.position(id_);
    }
    const Quaternion q = t.rotation();
    // q and -q are the same turn, hence abs; the margin ignores turns under about 0.16 degrees.
    if (std::abs(glm::dot(q, turnedTo_)) < 1.0f - 1e-6f) {
        yaw_ = Quat::ToEuler(q).y;
        world.setYawDegrees(id_, yaw_);
    }
    noteTransform();
}

void NavMeshAgent::pullFrom(NavMeshWorld& world) {
    Transform& t = transform();
    const Vector3 p = world.position(id_);
    // Exact comparison: a standing agent writes nothing, so a pose set from outside stays.
    if (p != agentAt_) {
        t.setPosition(p);
        agentAt_ = p;
    }
    const float yaw = world.yawDegrees(id_);
    if (yaw != yaw_) {
        t.setRotation(Quat::Euler(0, yaw, 0));
        yaw_ = yaw;
    }
    noteTransform();
}

} // namespace engine
