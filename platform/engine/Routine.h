#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);   // game time
//       co_await NextFrame();            // one frame
//       co_await WaitUntil([this] { return ready; }); // tested once a frame, passes at once if true
//       co_await StartCoroutine(Other()); // start another and wait for its end
//   }
//   RoutineHandle h = StartCoroutine(Blink()); // first step runs inside this call
//
// All routines of a component end when its object is destroyed or deactivated.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, Seconds, Frame, Until, While, Routine };

struct RoutineHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t gen = 0;
    // True while the routine has neither ended nor been stopped.
    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle&) const = default;

    // co_await on a handle waits for that routine to end.
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double wakeTime = 0;
        uint64_t suspendFrame = 0;
        const std::function<bool()>* predicate = nullptr;
        uint32_t slot = UINT32_MAX;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a small pool so starting routines does not churn the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_{};
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
