#include "platform/desktop/CharacterPose.h"

#include "platform/animator/Animator.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {

namespace {

constexpr float kWalkCyclesPerSecond = 1.5f; // of animator playback time
constexpr float kLegSwing = 32.0f;
constexpr float kArmSwing = 26.0f;
constexpr float kCarryArms = -80.0f; // negative turns a hanging limb toward +z
constexpr float kSeatedArms = -35.0f;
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

// Highest leg top, for how far a seated figure sinks.
float hipHeight(const Visual& v) {
    float hip = 0;
    for (const VisualPart& p : v.parts)
        if (p.role == PartRole::LegLeft || p.role == PartRole::LegRight)
            hip = std::max(hip, p.offset.y + p.size.y * 0.5f);
    return hip;
}

float figureHeight(const Visual& v) {
    float top = 0;
    for (const VisualPart& p : v.parts)
        top = std::max(top, p.offset.y + p.size.y * 0.5f);
    return top;
}

// Half the body's depth: how far a figure on its back must rise to rest on its back.
float backDepth(const Visual& v) {
    for (const VisualPart& p : v.parts)
        if (p.role == PartRole::Body) return p.size.z * 0.5f;
    return 0;
}

} // namespace

glm::mat4 CharacterPose::RestMatrix(const VisualPart& part) {
    glm::mat4 m = glm::translate(glm::mat4(1), part.offset) * glm::mat4_cast(part.rotation);
    return glm::scale(m, meshScale(part));
}

CharacterPose CharacterPose::Of(const Visual& visual, const Animator* animator) {
    CharacterPose pose;
    const float speed = animator ? animator->GetFloat("Speed") : 0.0f;
    const bool seated = animator && animator->GetBool("duduk");
    pose.carrying_ = animator && animator->GetBool("Carrying");
    if (visual.lying || (seated && speed >= 2.5f)) {
        pose.kind_ = Kind::Lying;
        pose.carrying_ = false;
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, backDepth(visual), 0)) *
                     glm::mat4_cast(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    } else if (seated) {
        pose.kind_ = Kind::Seated;
        pose.legAngle_ = -90.0f;
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, -hipHeight(visual) * 0.5f, 0));
    } else if (speed > 0.1f || (animator && animator->GetBool("move"))) {
        pose.kind_ = Kind::Walking;
        const double cycle = animator->playbackTime * kWalkCyclesPerSecond;
        const float phase = static_cast<float>((cycle - std::floor(cycle)) * 2.0 * Mathf::PI);
        const float s = std::sin(phase);
        pose.legSwing_ = s * kLegSwing;
        pose.armSwing_ = -s * kArmSwing;
        const float bob = std::fabs(std::cos(phase)) * kBobPerHeight * figureHeight(visual);
        pose.body_ = glm::translate(glm::mat4(1), glm::vec3(0, bob, 0));
    }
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
        angle = carrying_ ? kCarryArms : kind_ == Kind::Seated ? kSeatedArms : -armSwing_;
        break;
    case PartRole::ArmRight:
        angle = carrying_ ? kCarryArms : kind_ == Kind::Seated ? kSeatedArms : armSwing_;
        break;
    default:
        break;
    }
    if (angle == 0) return body_ * rest;
    const glm::vec3 joint = part.offset + part.rotation * glm::vec3(0, part.size.y * 0.5f, 0);
    const glm::mat4 swing = glm::translate(glm::mat4(1), joint) *
                            glm::mat4_cast(glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0))) *
                            glm::translate(glm::mat4(1), -joint);
    return body_ * swing * rest;
}

} // namespace engine
