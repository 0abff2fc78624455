#pragma once
// A collision shape on an object. Triggers report enter/stay/exit for every other collider
// that overlaps them, to the components of both objects, once per physics step.
// Non-trigger colliders without a body are static obstacles for character controllers.
#include "platform/engine/Component.h"
#include "platform/physics/Bounds.h"

#include <cstdint>

namespace engine {

class Rigidbody;

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world space: an oriented box, or a segment with a radius
// (a sphere is a segment of length 0).
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center{0};
    Vector3 axis[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 half{0};
    Vector3 a{0}, b{0};
    float radius = 0;
    Bounds bounds;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0};

    virtual ShapeKind kind() const = 0;
    WorldShape worldShape() const;
    Bounds bounds() const { return worldShape().bounds; }
    Rigidbody* attachedRigidbody() const;
    bool registered() const { return registered_; }

    void OnEnable() override;
    void OnDisable() override;

    static bool Overlap(const WorldShape& s, const WorldShape& t);

protected:
    virtual void fillShape(WorldShape& out) const = 0;
    // The sizes the shape is made from, so the world can tell when they were changed.
    virtual Vector4 dimensions() const = 0;

private:
    friend class PhysicsWorld;
    bool registered_ = false;
    uint32_t slot_ = 0; // the world's record of it
};

} // namespace engine
