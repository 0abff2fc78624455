#include "platform/desktop/CharacterPose.h"

#include "platform/animator/Animator.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr float kWalkCyclesPerSecond = 1.5f; // of animator playback time
constexpr float kRunCyclesPerSecond = 2.5f;
constexpr float kLegSwing = 32.0f;
constexpr float kArmSwing = 26.0f;
constexpr float kRunLegSwing = 45.0f;
constexpr float kRunArmSwing = 12.0f;
constexpr float kCarryArms = -80.0f; // negative turns a hanging limb toward +z
constexpr float kSeatedArms = -35.0f;
constexpr float kArmsUp = -170.0f;
constexpr float kRunLean = 12.0f; // positive tips the figure forward about its feet
constexpr float kBobPerHeight = 0.02f;

// The meshes are 1 across; cylinders and capsules are 2 tall, the plane 10 wide.
glm::vec3 meshScale(const VisualPart& p) {
    switch (p.kind) {
    case PrimitiveKind::Cylinder:
    case PrimitiveKind::Capsule:
        return {p.size.x, p.size.y * 0.5f, p.size.z};
    case PrimitiveKind::Plane:
        return {p.size.x * 0.1f, 1.0f, p.size.z * 0.1f};
    default:
        return p.size;
    }
}

bool isLimb(PartRole r) {
    return r == PartRole::ArmLeft || r == PartRole::ArmRight || r == PartRole::LegLeft ||
           r == PartRole::LegRight;
}

glm::mat4 aboutX(float degrees) {
    return glm::mat4_cast(glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
}

// Measures of the figure as drawn (worn pieces included).
struct Measures {
    float hip = 0;       // highest leg top: how far a seated figure sinks
    float top = 0;       // figure height
    float backDepth = 0; // half the body's depth: how far a figure on its back rises
    float limbLength[7] = {};
    glm::vec3 joints[7] = {};
};

Measures measure(const Visual& v) {
    Measures m;
    v.ForEachPart([&m](const VisualPart& p) {
        m.top = std::max(m.top, p.offset.y + p.size.y * 0.5f);
        if (p.role == PartRole::LegLeft || p.role == PartRole::LegRight)
            m.hip = std::max(m.hip, p.offset.y + p.size.y * 0.5f);
        if (p.role == PartRole::Body) m.backDepth = std::max(m.backDepth, p.size.z * 0.5f);
        const auto r = static_cast<std::size_t>(p.role);
        // The longest part of a limb is the limb itself; a sleeve or a shoe turns with it.
        if (isLimb(p.role) && p.size.y > m.limbLength[r]) {
            m.limbLength[r] = p.size.y;
            m.joints[r] = p.offset + p.rotation * glm::vec3(0, p.size.y * 0.5f, 0);
        }
    });
    return m;
}

// Phase of a cycle through the animator's playback time, in radians.
float phaseOf(const Animator* animator, float cyclesPerSecond) {
    const double cycle = (animator ? animator->playbackTime : 0.0) * cyclesPerSecond;
    return static_cast<float>((cycle - std::floor(cycle)) * 2.0 * Mathf::PI);
}

} // namespace

glm::mat4 CharacterPose::RestMatrix(const VisualPart& part) {
    glm::mat4 m = glm::translate(glm::mat4(1), part.offset) * glm::mat4_cast(part.rotation);
    return glm::scale(m, meshScale(part));
}

CharacterPose CharacterPose::Of(const Visual& visual) {
    const Animator* animator = visual.gameObject().GetComponent<Animator>();
    return Of(visual, visual.figureState(animator), animator);
}

CharacterPose CharacterPose::Of(const Visual& visual, const Animator* animator) {
    return Of(visual, visual.figureState(animator), animator);
}

CharacterPose CharacterPose::Of(const Visual& visual, FigureState state, const Animator* animator) {
    const Measures m = measure(visual);
    CharacterPose pose;
    for (std::size_t r = 0; r < pose.joints_.size(); ++r)
        pose.joints_[r] = m.joints[r];
    pose.kind_ = state.pose;
    pose.carrying_ = state.carrying;
    switch (state.pose) {
    case Kind::Standing:
        break;
    case Kind::Lying:
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, m.backDepth, 0)) * aboutX(-90.0f);
        break;
    case Kind::Seated:
        pose.legAngle_ = -90.0f;
        pose.armAngle_ = kSeatedArms;
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, -m.hip * 0.5f, 0));
        break;
    case Kind::Walking: {
        const float phase = phaseOf(animator, kWalkCyclesPerSecond);
        const float s = std::sin(phase);
        pose.legSwing_ = s * kLegSwing;
        pose.armSwing_ = -s * kArmSwing;
        const float bob = std::fabs(std::cos(phase)) * kBobPerHeight * m.top;
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, bob, 0));
        break;
    }
    case Kind::Caught: {
        // Running off with both hands up: a long quick stride, tipped forward.
        const float phase = phaseOf(animator, kRunCyclesPerSecond);
        const float s = std::sin(phase);
        pose.legSwing_ = s * kRunLegSwing;
        pose.armSwing_ = -s * kRunArmSwing;
        pose.armAngle_ = kArmsUp;
        const float bob = std::fabs(std::cos(phase)) * kBobPerHeight * 2.0f * m.top;
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, bob, 0)) * aboutX(kRunLean);
        break;
    }
    }
    if (pose.carrying_) pose.armAngle_ = kCarryArms;
    return pose;
}

glm::mat4 CharacterPose::PartMatrix(const VisualPart& part) const {
    glm::mat4 rest = RestMatrix(part);
    if (!isLimb(part.role)) return body_ * rest;
    float angle = 0;
    switch (part.role) {
    case PartRole::LegLeft:
        angle = legAngle_ - legSwing_;
        break;
    case PartRole::LegRight:
        angle = legAngle_ + legSwing_;
        break;
    case PartRole::ArmLeft:
        angle = armAngle_ - (carrying_ ? 0.0f : armSwing_);
        break;
    case PartRole::ArmRight:
        angle = armAngle_ + (carrying_ ? 0.0f : armSwing_);
        break;
    default:
        break;
    }
    if (angle == 0) return body_ * rest;
    const glm::vec3 joint = joints_[static_cast<std::size_t>(part.role)];
    const glm::mat4 swing =
        glm::translate(glm::mat4(1), joint) * aboutX(angle) * glm::translate(glm::mat4(1), -joint);
    return body_ * swing * rest;
}

} // namespace engine
