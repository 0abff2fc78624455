#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// Upright capsule (along the object's y axis).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    ShapeKind kind() const override { return ShapeKind::Capsule; }

protected:
    void fillShape(WorldShape& out) const override;
    Vector4 dimensions() const override { return {radius, height, 0.0f, 0.0f}; }
};

} // namespace engine
