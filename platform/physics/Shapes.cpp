/*
 * Turns each collider's local sizes into a world shape from its object's transform. Scales are
 * taken as absolute values, so mirroring gives no negative sizes.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {

void BoxCollider::fillShape(WorldShape& out) const {
    const Transform& t = gameObject().transform();
    Quaternion r = t.rotation();
    Vector3 s = glm::abs(t.lossyScale());
    out.kind = ShapeKind::Box;
    out.center = t.TransformPoint(center);
    out.axis[0] = r * Vector3(1, 0, 0);
    out.axis[1] = r * Vector3(0, 1, 0);
    out.axis[2] = r * Vector3(0, 0, 1);
    out.half = glm::abs(size) * 0.5f * s;
}

void SphereCollider::fillShape(WorldShape& out) const {
    const Transform& t = gameObject().transform();
    Vector3 s = glm::abs(t.lossyScale());
    out.kind = ShapeKind::Sphere;
    out.a = out.b = t.TransformPoint(center);
    // A sphere stays round under uneven scale by taking the largest factor.
    out.radius = radius * std::max({s.x, s.y, s.z});
}

void CapsuleCollider::fillShape(WorldShape& out) const {
    const Transform& t = gameObject().transform();
    Vector3 s = glm::abs(t.lossyScale());
    Vector3 c = t.TransformPoint(center);
    Vector3 up = t.rotation() * Vector3(0, 1, 0);
    out.kind = ShapeKind::Capsule;
    out.radius = radius * std::max(s.x, s.z);
    // Height includes the caps: height 2 and radius 0.5 at scale 1 give 0.5 to each side. A
    // capsule shorter than its caps collapses to a sphere instead of a reversed segment.
    float halfSeg = std::max(0.0f, height * 0.5f * s.y - out.radius);
    out.a = c - up * halfSeg;
    out.b = c + up * halfSeg;
}

} // namespace engine
