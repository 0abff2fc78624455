/*
 * Hands out slots and moves a slot's generation on when its object dies, so old handles stay dead
 * after the slot is reused.
 */
#include "platform/engine/Object.h"

namespace engine {

std::vector<uint32_t>& Object::freeSlots() {
    static std::vector<uint32_t> slots;
    return slots;
}

Object::Object() {
    auto& gens = slotGens();
    auto& freeList = freeSlots();
    if (!freeList.empty()) {
        slot_ = freeList.back();
        freeList.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(gens.size());
        gens.push_back(0);
    }
    gen_ = gens[slot_];
}

Object::~Object() {
    markDead();
    freeSlots().push_back(slot_);
}

void Object::markDead() {
    auto& gens = slotGens();
    // Matches only on the first call, so the destructor does not bump it again.
    if (gens[slot_] == gen_) ++gens[slot_];
}

} // namespace engine
