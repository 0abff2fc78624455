#pragma once
// The scene's physics: moves bodies and reports trigger contacts once per fixed step.
#include "platform/engine/SceneSystem.h"
#include "platform/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    void OnPhase(FramePhase phase, float dt) override;
    void Step(float dt);

    void Register(Collider* c);
    // Reports exit to the side that is still active; a destroyed side hears nothing.
    void Unregister(Collider* c);
    void RegisterBody(Rigidbody* b);
    void UnregisterBody(Rigidbody* b);

    const std::vector<Collider*>& colliders() const { return colliders_; }
    size_t contactCount() const { return contacts_.size(); }
    // Pushes a circle (x,z) of a vertical extent out of static obstacles; returns true if touched.
    bool ResolveCharacter(const Collider* self, Vector3& feetCenter, float radius, float yMin,
                          float yMax) const;

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Contact {
        uint64_t key;
        Collider* a;
        Collider* b;
        uint32_t stamp;
    };
    struct Pending {
        Kind kind;
        Collider* a;
        Collider* b;
    };
    static uint64_t keyOf(const Collider* a, const Collider* b);
    void dispatch(Kind kind, Collider* to, Collider* other);
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Contact> contacts_; // sorted by key
    std::vector<Pending> events_;
    std::vector<WorldShape> shapes_;
    uint32_t stamp_ = 0;
};

} // namespace engine
