#pragma once
// Base of everything a handle can point at (objects and components).
// Destroying marks the slot dead at once, so every Ref reads null from then on;
// the memory itself is freed at the end of the frame.
#include <cstdint>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed.
    bool alive() const { return generation(slot_) == gen_; }
    uint32_t instanceId() const { return slot_; }

    // Handle bookkeeping (used by Ref).
    uint32_t slot() const { return slot_; }
    uint32_t gen() const { return gen_; }
    static uint32_t generation(uint32_t slot) { return slotGens()[slot]; }

protected:
    // Makes every handle to this object read dead; safe to call twice.
    void markDead();

private:
    // Inline: every handle read and liveness check comes here.
    static std::vector<uint32_t>& slotGens() {
        static std::vector<uint32_t> gens;
        return gens;
    }
    static std::vector<uint32_t>& freeSlots();
    uint32_t slot_;
    uint32_t gen_;
};

} // namespace engine
