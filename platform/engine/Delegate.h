/*
 * Puts an object with a member function, or any other callable, behind one call operator. The
 * member form copies the method pointer's bytes into a buffer and keeps a captureless lambda that
 * restores its type; the other form goes into a std::function with a fresh id. Equality compares
 * the bytes or the id accordingly.
 */
#pragma once
// A callable that can be compared, so `event -= Delegate(this, &T::Method)` removes what `+=` added.
// Lambdas compare equal only to copies of themselves.
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

template <class... Args> class Delegate {
public:
    Delegate() = default;

    template <class C> Delegate(C* obj, void (C::*method)(Args...)) : obj_(obj) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_, &method, sizeof(method));
        thunk_ = [](const Delegate& d, Args... a) {
            void (C::*m)(Args...);
            std::memcpy(&m, d.method_, sizeof(m));
            (static_cast<C*>(d.obj_)->*m)(a...);
        };
    }

    // The second condition leaves copies of a Delegate to the copy constructor, which keeps the
    // id; wrapping one here would give it a new id.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& f) : fn_(std::forward<F>(f)), id_(nextId()) {}

    void operator()(Args... a) const {
        if (thunk_) {
            thunk_(*this, a...);
        } else if (fn_) {
            fn_(a...);
        }
    }
    explicit operator bool() const { return thunk_ || fn_; }
    bool operator==(const Delegate& o) const {
        if (thunk_ || o.thunk_)
            return obj_ == o.obj_ && thunk_ == o.thunk_ &&
                   std::memcmp(method_, o.method_, sizeof(method_)) == 0;
        // Default-constructed delegates both hold id 0 and so compare equal.
        return id_ == o.id_;
    }
    // The object a member delegate calls into (null for lambdas).
    const void* target() const { return obj_; }

private:
    static uint64_t nextId() {
        static uint64_t id = 0;
        return ++id;
    }
    void* obj_ = nullptr;
    // Zero-filled, so the bytes beyond a shorter method pointer also match in operator==.
    alignas(void*) unsigned char method_[16]{};
    void (*thunk_)(const Delegate&, Args...) = nullptr;
    std::function<void(Args...)> fn_;
    uint64_t id_ = 0;
};

} // namespace engine
