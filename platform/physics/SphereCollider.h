/*
 * Describes a sphere by one radius; dimensions() exposes it so that a changed radius is noticed
 * without a transform change.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ShapeKind kind() const override { return ShapeKind::Sphere; }

protected:
    void fillShape(WorldShape& out) const override;
    Vector4 dimensions() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

} // namespace engine
