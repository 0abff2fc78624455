/*
 * Supplies the frame memory of routines, the ownership of their handles and the suspend half of
 * each awaiter. An awaiter writes the kind of wait and the current frame into the promise, and
 * RoutineScheduler::Tick reads them later to decide when to resume. Waiting on another routine
 * registers the waiter with the scheduler instead of being polled.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Debug.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <vector>

namespace engine {

namespace {
// Coroutine frames are recycled by size class (64-byte steps up to 4 KiB).
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;
std::vector<void*>& pool(std::size_t cls) {
    // Never destroyed: frames may still be returned while statics are torn down at exit.
    static auto* pools = new std::vector<void*>[kClasses];
    return pools[cls];
}
} // namespace

// Rounds up to whole steps: 100 bytes give class 2 and a 128-byte block. Classes below 64 are
// recycled, so 4032 bytes is the largest pooled frame.
void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t cls = (size + kStep - 1) / kStep;
    if (cls < kClasses) {
        auto& p = pool(cls);
        if (!p.empty()) {
            void* mem = p.back();
            p.pop_back();
            return mem;
        }
        return ::operator new(cls* kStep);
    }
    return ::operator new(size);
}

// Must compute the class exactly as operator new does, or a block could be reused for a frame
// larger than itself.
void Routine::promise_type::operator delete(void* mem, std::size_t size) {
    std::size_t cls = (size + kStep - 1) / kStep;
    if (cls < kClasses) {
        pool(cls).push_back(mem);
        return;
    }
    ::operator delete(mem);
}

void Routine::promise_type::unhandled_exception() {
    Debug::LogError("routine ended by an exception");
    std::terminate();
}

// The frame held so far is destroyed, and the source is emptied so that its destructor doesn't
// destroy the moved one again.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool RoutineHandle::running() const {
    return RoutineScheduler::current().Running(*this);
}

void RoutineHandle::await_suspend(std::coroutine_handle<> h) const noexcept {
    // Valid only when the awaiting coroutine is itself a Routine, because the address is taken to
    // be a frame with that promise type.
    auto typed = std::coroutine_handle<Routine::promise_type>::from_address(h.address());
    typed.promise().kind = WaitKind::Routine;
    typed.promise().suspendFrame = Time::frameCount();
    RoutineScheduler::current().SetWaiter(*this, h);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& p = h.promise();
    p.kind = WaitKind::Seconds;
    p.wakeTime = Time::timeAsDouble() + Time::Seconds(seconds);
    p.suspendFrame = Time::frameCount();
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().kind = WaitKind::Frame;
    h.promise().suspendFrame = Time::frameCount();
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().kind = WaitKind::Until;
    // Points into the awaiter, which lives in the suspended coroutine's frame until the co_await
    // ends, so the function needn't be copied.
    h.promise().predicate = &predicate;
    h.promise().suspendFrame = Time::frameCount();
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().kind = WaitKind::While;
    h.promise().predicate = &predicate;
    h.promise().suspendFrame = Time::frameCount();
}

} // namespace engine
