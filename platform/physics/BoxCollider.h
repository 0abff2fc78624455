/*
 * Gives a collider the box shape and reports size as the dimensions checked for changes.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1};
    ShapeKind kind() const override { return ShapeKind::Box; }

protected:
    void fillShape(WorldShape& out) const override;
    Vector4 dimensions() const override { return {size, 0.0f}; }
};

} // namespace engine
