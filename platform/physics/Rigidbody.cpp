/*
 * Registers the body with the physics world while it is enabled; the world's step then calls
 * Integrate, which applies gravity, moves the transform and stops the body at the floor.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <vector>

namespace engine {

void Rigidbody::OnEnable() {
    scene().GetSystem<PhysicsWorld>().RegisterBody(this);
}
void Rigidbody::OnDisable() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->UnregisterBody(this);
}

void Rigidbody::Integrate(float dt) {
    if (isKinematic) return;
    Transform& t = transform();
    // A grounded body gathers no fall speed while it rests.
    if (useGravity && !grounded_) velocity.y += gravity * dt;
    Vector3 p = t.position() + velocity * dt;
    t.setPosition(p);
    // Rest on the floor by the lowest point of the body's colliders (or its origin).
    float lowest = p.y;
    bool any = false;
    for (auto& c : gameObject().components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->alive() || !col->enabled()) continue;
        float y = col->bounds().min().y;
        lowest = any ? std::min(lowest, y) : y;
        any = true;
    }
    // With the floor at 0 and the lowest point at -0.2, the body is lifted by 0.2 and loses all
    // velocity, sideways too.
    if (lowest <= floorHeight) {
        t.setPosition(p + Vector3(0, floorHeight - lowest, 0));
        velocity = Vector3(0);
        grounded_ = true;
    } else {
        grounded_ = false;
    }
}

} // namespace engine
