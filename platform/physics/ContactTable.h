#pragma once
// The touching pairs of colliders, found by the pair's key in constant time. Contacts sit in one
// array (erasing moves the last into the gap) with an open-addressing index beside it, so nothing
// is inserted in the middle and warm use allocates nothing. Each record also lists the contacts it
// takes part in, linked through the contacts themselves, so a collider's contacts are walked, and
// one contact dropped, without looking at anyone else's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class ContactTable {
public:
    struct Contact {
        uint64_t key;
        Collider* a; // the side registered first
        Collider* b;
        uint32_t stamp;        // the step that last saw it touching
        uint32_t slotA, slotB; // the world's records of a and b
    };
    // A link names a contact and the record's side of it: index * 2, plus 1 for side b. kEnd ends a list.
    static constexpr uint32_t kEnd = UINT32_MAX;

    ContactTable();

    Contact* Find(uint64_t key);
    bool Contains(uint64_t key) const { return indexOf(key) >= 0; }
    // The key must not be in the table yet.
    Contact& Insert(const Contact& c);
    void Erase(uint64_t key);

    size_t size() const { return contacts_.size(); }
    Contact& operator[](size_t i) { return contacts_[i]; }

    // The contacts of record `slot`: for (auto l = FirstOf(s); l != kEnd; l = NextOf(l)) At(l)...
    uint32_t FirstOf(uint32_t slot) const { return slot < heads_.size() ? heads_[slot] : kEnd; }
    uint32_t NextOf(uint32_t link) const { return links_[link >> 1].next[link & 1]; }
    Contact& At(uint32_t link) { return contacts_[link >> 1]; }

private:
    struct Links {
        uint32_t next[2];
        uint32_t prev[2];
    };
    int32_t indexOf(uint64_t key) const;
    size_t slotOf(uint64_t key) const;
    void grow();
    uint32_t& headOf(uint32_t link);
    void link(uint32_t index);
    void unlink(uint32_t index);
    void relink(uint32_t from, uint32_t to);

    std::vector<Contact> contacts_;
    std::vector<Links> links_;    // beside contacts_
    std::vector<uint32_t> heads_; // each record's first link
    std::vector<int32_t> table_;  // index into contacts_, or -1
};

} // namespace engine
