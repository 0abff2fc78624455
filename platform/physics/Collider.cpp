/*
 * Turns colliders into world-space shapes and tests pairs of them for overlap. worldShape lets the
 * subclass fill in the geometry and then derives the bounds, which Overlap needs for its early
 * rejection. Boxes are compared by separating axes, while spheres and capsules are both segments
 * with a radius, so one distance test covers their pairs. Enabling and disabling a collider adds
 * it to and takes it from the scene's physics world.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

WorldShape Collider::worldShape() const {
    WorldShape s;
    fillShape(s);
    if (s.kind == ShapeKind::Box) {
        Vector3 e(0);
        for (int i = 0; i < 3; ++i)
            e += glm::abs(s.axis[i]) * s.half[i];
        // The box's reach on each world axis: half sizes of 1 turned 45 degrees about y reach
        // about 1.414 along x and z. Doubled because the constructor expects full sizes.
        s.bounds = Bounds(s.center, e * 2.0f);
    } else {
        Vector3 lo = glm::min(s.a, s.b) - Vector3(s.radius);
        Vector3 hi = glm::max(s.a, s.b) + Vector3(s.radius);
        s.bounds = Bounds::FromMinMax(lo, hi);
        s.center = (s.a + s.b) * 0.5f;
    }
    return s;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    scene().GetSystem<PhysicsWorld>().Register(this);
}
void Collider::OnDisable() {
    // Looked up with a null check, so a collider can be disabled when the scene has no physics
    // world.
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->Unregister(this);
}

namespace {

Vector3 closestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return a;
    float t = Mathf::Clamp01(glm::dot(p - a, ab) / len2);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2.
float segmentDistance2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    const float eps = 1e-10f;
    if (a <= eps && e <= eps) return glm::dot(r, r);
    if (a <= eps) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = glm::dot(d1, r);
        if (e <= eps) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is about 0 and no single s is best, so s starts at 0 and
            // the clamping below corrects it.
            s = denom > eps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, s must be found again for that end. Segments 0..1 and
            // 2..3 on one line start with s = 0 and t = -2; t becomes 0, s becomes 1, and the
            // squared distance is 1.
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    Vector3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    return glm::dot(c1 - c2, c1 - c2);
}

Vector3 toBoxLocal(const WorldShape& box, const Vector3& p) {
    Vector3 d = p - box.center;
    return {glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
}

bool boxRound(const WorldShape& box, const WorldShape& r) {
    // In the box's own frame the nearest box point is a plain clamp. The axes must be unit length
    // and perpendicular, or distances would change.
    Vector3 a = toBoxLocal(box, r.a), b = toBoxLocal(box, r.b);
    // Alternate between the segment and the box; converges fast for convex pairs.
    Vector3 p = (a + b) * 0.5f;
    Vector3 q(0);
    for (int i = 0; i < 6; ++i) {
        q = glm::clamp(p, -box.half, box.half);
        p = closestOnSegment(a, b, q);
    }
    // The last pass moved p after q was clamped, so q is brought up to date. A p inside the box
    // gives distance 0.
    q = glm::clamp(p, -box.half, box.half);
    return glm::dot(p - q, p - q) <= r.radius * r.radius;
}

bool boxBox(const WorldShape& A, const WorldShape& B) {
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A.axis[i], B.axis[j]);
            // The small margin keeps rounding from faking a gap when two edges are nearly parallel
            // and their cross product is almost zero.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vector3 tw = B.center - A.center;
    float t[3] = {glm::dot(tw, A.axis[0]), glm::dot(tw, A.axis[1]), glm::dot(tw, A.axis[2])};
    const Vector3& a = A.half;
    const Vector3& b = B.half;
    for (int i = 0; i < 3; ++i) {
        float ra = a[i], rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j], rb = b[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // Face axes alone miss boxes that pass each other edge to edge, so the nine cross products of
    // their edges are tried too. No gap on any axis means overlap.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            float d = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(d) > ra + rb) return false;
        }
    }
    return true;
}

} // namespace

bool Collider::Overlap(const WorldShape& s, const WorldShape& t) {
    // Relies on bounds being filled, so shapes should come from worldShape.
    if (!s.bounds.Intersects(t.bounds)) return false;
    bool sb = s.kind == ShapeKind::Box, tb = t.kind == ShapeKind::Box;
    if (sb && tb) return boxBox(s, t);
    if (sb) return boxRound(s, t);
    if (tb) return boxRound(t, s);
    float r = s.radius + t.radius;
    return segmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
}

} // namespace engine
