/*
 * Stores one callable of any suitable type in a fixed buffer and calls it through a table of plain
 * function pointers. The constructor builds the callable in place and points ops_ at the table for
 * its type; from then on a non-null ops_ means that the buffer holds a live object. Moving
 * transfers that object and leaves the source empty, and copying is disabled.
 */
#pragma once
// A callable kept inside the tween's own storage, so starting a tween and calling back never
// touch the heap. Captures must fit in Capacity bytes; keep larger state in the component.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Sig> class TweenFunction;

template <class R, class... A> class TweenFunction<R(A...)> {
public:
    static constexpr std::size_t Capacity = 64;

    TweenFunction() = default;
    TweenFunction(std::nullptr_t) {}
    // Kept out of overload resolution for TweenFunction itself, so moves reach the move
    // constructor, and for callables that do not fit the signature. The test uses D& because the
    // stored object is called as an lvalue.
    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, TweenFunction> && !std::is_same_v<D, std::nullptr_t> &&
                                 std::is_invocable_r_v<R, D&, A...>>>
    TweenFunction(F&& f) {
        static_assert(sizeof(D) <= Capacity, "tween callback captures too much; keep state in the component");
        static_assert(alignof(D) <= alignof(std::max_align_t), "tween callback is over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<D>, "tween callback must move without throwing");
        new (buf_) D(std::forward<F>(f));
        ops_ = &opsFor<D>;
    }
    TweenFunction(TweenFunction&& o) noexcept { takeFrom(o); }
    TweenFunction& operator=(TweenFunction&& o) noexcept {
        // Without this test a self-move would destroy the callable before taking it.
        if (this != &o) {
            reset();
            takeFrom(o);
        }
        return *this;
    }
    TweenFunction(const TweenFunction&) = delete;
    TweenFunction& operator=(const TweenFunction&) = delete;
    ~TweenFunction() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be called while empty, as it goes straight through ops_; test with operator bool
    // first.
    R operator()(A... a) const { return ops_->invoke(buf_, std::forward<A>(a)...); }
    void reset() {
        if (ops_) ops_->destroy(buf_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*invoke)(void*, A&&...);
        void (*move)(void* dst, void* src);
        void (*destroy)(void*);
    };
    // One table per callable type. The move entry also destroys the source object, so takeFrom()
    // must only clear the source's ops_ and never destroy again.
    template <class D>
    static constexpr Ops opsFor = {
        [](void* p, A&&... a) -> R { return (*static_cast<D*>(p))(std::forward<A>(a)...); },
        [](void* dst, void* src) {
            new (dst) D(std::move(*static_cast<D*>(src)));
            static_cast<D*>(src)->~D();
        },
        [](void* p) { static_cast<D*>(p)->~D(); },
    };
    // Expects this object to be empty, since it builds over buf_ without destroying what is there.
    void takeFrom(TweenFunction& o) {
        if (!o.ops_) return;
        o.ops_->move(buf_, o.buf_);
        ops_ = o.ops_;
        o.ops_ = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char buf_[Capacity];
    const Ops* ops_ = nullptr;
};

} // namespace engine
