/*
 * Pairs a raw pointer with the slot and generation its object had when the handle was set; get()
 * returns the pointer only while Object still reports that generation for the slot. The other
 * reads and the comparisons go through get().
 */
#pragma once
// A weak handle to an Object. Reads null once the object is destroyed,
// even before its memory is freed.
#include "platform/engine/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& o) {
        reset(o.get());
    }

    T* get() const { return (ptr_ && Object::generation(slot_) == gen_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Handles to two different destroyed objects compare equal, since both read null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // A null p leaves the old slot and generation behind, which get() never looks at because it
    // tests ptr_ first.
    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->slot();
            gen_ = o->gen();
        }
    }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

} // namespace engine
