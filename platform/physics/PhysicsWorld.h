#pragma once
// The scene's physics: moves bodies and reports trigger contacts once per fixed step.
//
// Each step only colliders that moved (their transform, sizes or trigger flag changed since the
// last step, or they are new) look for partners, and only among those sharing a grid cell with
// them; shapes are remade only for what moved. A touching pair of which neither side moved keeps
// touching without a test, and only a pair that moved can end, so a step looks at the movers'
// contacts and at the contacts of objects that have an OnTriggerStay, never at all of them: piles
// resting on each other cost nothing. Stay is reported only where some component on either side
// has an OnTriggerStay. Contacts are reported in the order their colliders registered (the earlier
// side first, pairs by their earlier side, then their later), and exits after them, so the same
// run reports the same way every time.
#include "platform/engine/SceneSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTable.h"
#include "platform/physics/SpatialGrid.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Rigidbody;
class Transform;

class PhysicsWorld : public SceneSystem {
public:
    void OnPhase(FramePhase phase, float dt) override;
    void Step(float dt);

    void Register(Collider* c);
    // Reports exit to the side that is still active; a destroyed side hears nothing.
    void Unregister(Collider* c);
    void RegisterBody(Rigidbody* b);
    void UnregisterBody(Rigidbody* b);

    // The registered colliders, in no set order.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    size_t contactCount() const { return contacts_.size(); }
    // Pushes a circle (x,z) of a vertical extent out of static obstacles; returns true if touched.
    bool ResolveCharacter(const Collider* self, Vector3& feetCenter, float radius, float yMin, float yMax);

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    // What the world keeps of a registered collider.
    struct Record {
        Collider* collider = nullptr; // null: free
        const GameObject* owner = nullptr;
        const Transform* transform = nullptr;
        uint64_t order = 0;    // registration order
        uint32_t instance = 0; // the collider's instance id
        uint32_t moved = 0;    // the step it last moved in
        uint32_t listed = 0;   // its place in colliders_
        bool fresh = true;
        bool trigger = false;
        bool hears = false; // its object has an OnTriggerStay
        Vector3 center{0};
        Vector4 dimensions{0};
    };
    struct Pending {
        Kind kind;
        Collider* a;
        Collider* b;
        uint64_t key;
        uint64_t first, second; // sort keys
    };
    static uint64_t keyOf(uint32_t a, uint32_t b);
    void dispatch(Kind kind, Collider* to, Collider* other);
    // Brings shapes and the grid up to date; what changed counts as moved in step `step`.
    void refresh(uint32_t step);
    void findPairs();
    bool resting(uint32_t slot) const { return records_[slot].moved != stamp_; }
    void pushStay(const ContactTable::Contact& k);

    std::vector<Collider*> colliders_;
    std::vector<Record> records_;
    std::vector<WorldShape> shapes_; // beside records_, by the same index
    std::vector<uint32_t> freeRecords_;
    std::vector<Rigidbody*> bodies_;
    SpatialGrid grid_;
    ContactTable contacts_;
    std::vector<uint32_t> movers_;
    std::vector<uint32_t> hearers_; // records whose object has an OnTriggerStay
    std::vector<uint32_t> nearby_;
    std::vector<Pending> events_;
    std::vector<Pending> exits_;
    uint64_t nextOrder_ = 0;
    uint64_t seenClock_ = 0; // the transform clock at the last refresh
    uint32_t stamp_ = 0;     // steps so far
    uint64_t unregisters_ = 0;
};

} // namespace engine
