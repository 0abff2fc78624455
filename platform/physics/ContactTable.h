#pragma once
// The touching pairs of colliders, found by the pair's key in constant time. Contacts sit in one
// array (erasing moves the last into the gap) with an open-addressing index beside it, so nothing
// is inserted in the middle and warm use allocates nothing.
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

    ContactTable();

    Contact* Find(uint64_t key);
    bool Contains(uint64_t key) const { return indexOf(key) >= 0; }
    // The key must not be in the table yet.
    Contact& Insert(const Contact& c);
    void Erase(uint64_t key);

    size_t size() const { return contacts_.size(); }
    Contact& operator[](size_t i) { return contacts_[i]; }

private:
    int32_t indexOf(uint64_t key) const;
    size_t slotOf(uint64_t key) const;
    void grow();

    std::vector<Contact> contacts_;
    std::vector<int32_t> table_; // index into contacts_, or -1
};

} // namespace engine
