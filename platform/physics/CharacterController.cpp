/*
 * Moves a character straight to the wanted spot, has the physics world resolve the capsule there,
 * then writes the transform once. Without a world it moves freely and reports no touch.
 */
#include "platform/physics/CharacterController.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

void CharacterController::fillShape(WorldShape& out) const {
    const Transform& t = gameObject().transform();
    Vector3 s = glm::abs(t.lossyScale());
    Vector3 c = t.TransformPoint(center);
    out.kind = ShapeKind::Capsule;
    out.radius = radius * std::max(s.x, s.z);
    // Height 2 and radius 0.5 at scale 1 give 0.5; a capsule shorter than its diameter becomes a
    // sphere instead of turning inside out.
    float halfSeg = std::max(0.0f, height * 0.5f * s.y - out.radius);
    out.a = c - Vector3(0, halfSeg, 0);
    out.b = c + Vector3(0, halfSeg, 0);
}

bool CharacterController::Move(const Vector3& displacement) {
    Transform& t = transform();
    Vector3 start = t.position();
    Vector3 p = start + displacement;
    bool touched = false;
    if (auto* w = scene().FindSystem<PhysicsWorld>()) {
        Vector3 s = glm::abs(t.lossyScale());
        float r = radius * std::max(s.x, s.z);
        Vector3 c = p + (t.rotation() * (center * s));
        float yMin = c.y - height * 0.5f * s.y, yMax = c.y + height * 0.5f * s.y;
        Vector3 offset = c - p;
        touched = w->ResolveCharacter(this, c, r, yMin, yMax);
        p = c - offset;
    }
    t.setPosition(p);
    float dt = Time::deltaTime();
    // Measured from the resolved position, not the requested one; a zero time step gives zero
    // velocity instead of a division by zero.
    velocity_ = dt > 0 ? (p - start) / dt : Vector3(0);
    return touched;
}

} // namespace engine
