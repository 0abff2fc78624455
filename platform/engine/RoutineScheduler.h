#pragma once
// Resumes routines when what they wait for has happened. Owned by the World.
#include "platform/engine/Routine.h"

#include <vector>

namespace engine {

class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the first step at once; returns a handle that reads not-running once it ends.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle h);
    void StopAll(const Component* owner);
    bool Running(RoutineHandle h) const {
        return h.slot < gens_.size() && gens_[h.slot] == h.gen && h.gen % 2 == 1;
    }
    // One pass: resumes every routine whose wait is over.
    void Tick(double now, uint64_t frame);
    size_t activeCount() const;

    // Used by the awaiters.
    void SetWaiter(RoutineHandle child, std::coroutine_handle<> waiter);
    static RoutineScheduler& current();

private:
    struct Entry {
        Routine::Handle h{};
        Component* owner = nullptr;
        uint32_t slot = 0;
        bool stopped = false;
        bool running = false;
        Routine::Handle waiter{};
    };
    void resume(size_t index);
    void finish(size_t index);
    size_t indexOfSlot(uint32_t slot) const { return slotIndex_[slot]; }
    std::vector<Entry> entries_;
    // Odd generation: slot in use. Handles compare generations.
    std::vector<uint32_t> gens_;
    std::vector<uint32_t> slotIndex_;
    std::vector<uint32_t> freeSlots_;
    double now_ = 0;
    uint64_t frame_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace engine
