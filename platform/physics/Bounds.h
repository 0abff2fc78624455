/*
 * Keeps a box as its center and half sizes and works out the corners when needed. The point and
 * box tests both count touching as overlap.
 */
#pragma once
// Axis-aligned box in world space.
#include "platform/engine/Mathf.h"

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};
    Bounds() = default;
    // Takes full edge lengths and halves them: a size of 4 is stored as extents of 2.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 d = glm::abs(center - o.center);
        Vector3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return Bounds((lo + hi) * 0.5f, hi - lo);
    }
};

} // namespace engine
