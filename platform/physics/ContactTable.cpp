#include "platform/physics/ContactTable.h"

namespace engine {

ContactTable::ContactTable() {
    table_.assign(64, -1);
}

size_t ContactTable::slotOf(uint64_t key) const {
    const size_t mask = table_.size() - 1;
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (table_[i] >= 0 && contacts_[static_cast<size_t>(table_[i])].key != key)
        i = (i + 1) & mask;
    return i;
}

int32_t ContactTable::indexOf(uint64_t key) const {
    return table_[slotOf(key)];
}

ContactTable::Contact* ContactTable::Find(uint64_t key) {
    const int32_t i = indexOf(key);
    return i < 0 ? nullptr : &contacts_[static_cast<size_t>(i)];
}

void ContactTable::grow() {
    table_.assign(table_.size() * 2, -1);
    for (size_t c = 0; c < contacts_.size(); ++c)
        table_[slotOf(contacts_[c].key)] = static_cast<int32_t>(c);
}

ContactTable::Contact& ContactTable::Insert(const Contact& c) {
    if ((contacts_.size() + 1) * 2 > table_.size()) grow();
    table_[slotOf(c.key)] = static_cast<int32_t>(contacts_.size());
    contacts_.push_back(c);
    return contacts_.back();
}

void ContactTable::Erase(uint64_t key) {
    const size_t mask = table_.size() - 1;
    size_t hole = slotOf(key);
    const int32_t index = table_[hole];
    if (index < 0) return;
    // Keep the array dense: the last contact takes the erased one's place.
    const size_t last = contacts_.size() - 1;
    if (static_cast<size_t>(index) != last) {
        const size_t lastSlot = slotOf(contacts_[last].key);
        contacts_[static_cast<size_t>(index)] = contacts_[last];
        table_[lastSlot] = index;
    }
    contacts_.pop_back();
    // Close the gap in the probe sequence by moving later entries back.
    table_[hole] = -1;
    for (size_t i = (hole + 1) & mask; table_[i] >= 0; i = (i + 1) & mask) {
        const uint64_t k = contacts_[static_cast<size_t>(table_[i])].key;
        const size_t home = static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        // Move it if its home lies cyclically outside (hole, i].
        const bool outside = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
        if (outside) {
            table_[hole] = table_[i];
            table_[i] = -1;
            hole = i;
        }
    }
}

} // namespace engine
