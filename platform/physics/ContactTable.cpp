/*
 * Stores contacts in a dense array, with a hash table from key to array index and a linked list of
 * contacts for each record slot. A contact sits in two lists, one for each side, and a link packs
 * both facts as index * 2 + side: link 13 is contact 6, side B. Insert and Erase keep all three
 * structures in step. Erase may move the last contact, so indices and pointers to contacts must
 * not be kept across it.
 */
#include "platform/physics/ContactTable.h"

namespace engine {

ContactTable::ContactTable() {
    table_.assign(64, -1);
}

size_t ContactTable::slotOf(uint64_t key) const {
    const size_t mask = table_.size() - 1;
    // The mask works as a modulo only because the table size is a power of two: it starts at 64
    // and doubles.
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    // Ends at the key or at the first empty slot, which is where the key would be inserted. It
    // needs at least one empty slot to stop.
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

uint32_t& ContactTable::headOf(uint32_t link) {
    const Contact& c = contacts_[link >> 1];
    return heads_[(link & 1) ? c.slotB : c.slotA];
}

void ContactTable::link(uint32_t index) {
    const Contact& c = contacts_[index];
    const uint32_t most = c.slotA > c.slotB ? c.slotA : c.slotB;
    // Must come before headOf hands out a reference into heads_, since resizing can move the
    // storage.
    if (most >= heads_.size()) heads_.resize(most + 1, kEnd);
    for (uint32_t side = 0; side < 2; ++side) {
        const uint32_t l = index * 2 + side;
        uint32_t& head = headOf(l);
        links_[index].prev[side] = kEnd;
        links_[index].next[side] = head;
        if (head != kEnd) links_[head >> 1].prev[head & 1] = l;
        head = l;
    }
}

void ContactTable::unlink(uint32_t index) {
    for (uint32_t side = 0; side < 2; ++side) {
        // Read afresh for each side: when both sides are in the same list, unlinking side 0 may
        // have just changed side 1's links.
        const uint32_t p = links_[index].prev[side], n = links_[index].next[side];
        if (p != kEnd)
            links_[p >> 1].next[p & 1] = n;
        else
            headOf(index * 2 + side) = n;
        if (n != kEnd) links_[n >> 1].prev[n & 1] = p;
    }
}

void ContactTable::relink(uint32_t from, uint32_t to) {
    links_[to] = links_[from];
    Links& moved = links_[to];
    // A record on both sides of one contact links the contact to itself.
    for (uint32_t side = 0; side < 2; ++side)
        for (uint32_t* l : {&moved.prev[side], &moved.next[side]})
            if (*l != kEnd && (*l >> 1) == from) *l = to * 2 + (*l & 1);
    for (uint32_t side = 0; side < 2; ++side) {
        const uint32_t l = to * 2 + side;
        const uint32_t p = moved.prev[side], n = moved.next[side];
        if (p != kEnd)
            links_[p >> 1].next[p & 1] = l;
        else
            headOf(l) = l;
        // Needs contacts_[to] to hold the moved contact already, because headOf reads its slots to
        // find the list head.
        if (n != kEnd) links_[n >> 1].prev[n & 1] = l;
    }
}

ContactTable::Contact& ContactTable::Insert(const Contact& c) {
    // Keeps the table at most half full: 32 contacts fit in 64 slots, and the 33rd doubles it. The
    // key must not be present yet, or the old contact would stay in the array with no table entry.
    if ((contacts_.size() + 1) * 2 > table_.size()) grow();
    const auto index = static_cast<uint32_t>(contacts_.size());
    table_[slotOf(c.key)] = static_cast<int32_t>(index);
    contacts_.push_back(c);
    links_.emplace_back();
    link(index);
    return contacts_.back();
}

void ContactTable::Erase(uint64_t key) {
    const size_t mask = table_.size() - 1;
    size_t hole = slotOf(key);
    const int32_t index = table_[hole];
    if (index < 0) return;
    // Done while the contact is still in place, since its slots name the lists to repair.
    unlink(static_cast<uint32_t>(index));
    // Keep the array dense: the last contact takes the erased one's place.
    const size_t last = contacts_.size() - 1;
    if (static_cast<size_t>(index) != last) {
        // Found before the copy below; afterwards the erased entry would match this key too and
        // the probe could stop there.
        const size_t lastSlot = slotOf(contacts_[last].key);
        contacts_[static_cast<size_t>(index)] = contacts_[last];
        relink(static_cast<uint32_t>(last), static_cast<uint32_t>(index));
        table_[lastSlot] = index;
    }
    contacts_.pop_back();
    links_.pop_back();
    // Close the gap in the probe sequence by moving later entries back.
    table_[hole] = -1;
    for (size_t i = (hole + 1) & mask; table_[i] >= 0; i = (i + 1) & mask) {
        const uint64_t k = contacts_[static_cast<size_t>(table_[i])].key;
        const size_t home = static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        // Move it if its home lies cyclically outside (hole, i].
        const bool outside = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
        // A lookup stops at an empty slot, so an entry that probed past the hole must move into
        // it. With the hole at 62 and i wrapped to 1, a home of 60 moves, but a home of 63 stays
        // because its probe never crosses the hole.
        if (outside) {
            table_[hole] = table_[i];
            table_[i] = -1;
            hole = i;
        }
    }
}

} // namespace engine
