#pragma once
// Moves its object by a displacement and slides along static obstacles. No gravity.
// It is also an upright capsule collider, so triggers see it.
#include "platform/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    ShapeKind kind() const override { return ShapeKind::Capsule; }

    // Returns true if an obstacle was touched.
    bool Move(const Vector3& displacement);
    Vector3 velocity() const { return velocity_; }
    bool isGrounded() const { return true; }

protected:
    void fillShape(WorldShape& out) const override;
    Vector4 dimensions() const override { return {radius, height, 0.0f, 0.0f}; }

private:
    Vector3 velocity_{0};
};

} // namespace engine
