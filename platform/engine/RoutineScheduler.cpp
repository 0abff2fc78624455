/*
 * Keeps started routines in a list and resumes them from Tick, once per pass at most through their
 * own wait. Handles name a slot and a generation, and slotIndex_ maps the slot to the entry's
 * current position. A routine that ends gives its slot back at once, but its entry stays until
 * Tick compacts the list, so indexes hold while routines run. An ending child resumes its waiter
 * directly.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

RoutineScheduler& RoutineScheduler::current() {
    return World::current().routines();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    // An empty Routine gives the default handle, which never reads as running.
    if (!h) return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(gens_.size());
        gens_.push_back(0);
        slotIndex_.push_back(0);
    }
    // A new slot goes from 0 to 1 and a reused one from, say, 2 to 3, so handles from its earlier
    // use no longer match.
    ++gens_[slot]; // odd: in use
    h.promise().slot = slot;
    RoutineHandle handle{slot, gens_[slot]};
    Entry e;
    e.h = h;
    e.owner = owner;
    e.slot = slot;
    entries_.push_back(e);
    slotIndex_[slot] = static_cast<uint32_t>(entries_.size() - 1);
    // The entry must be complete before this, as the first step may start other routines or end
    // this one.
    resume(entries_.size() - 1);
    return handle;
}

void RoutineScheduler::resume(size_t index) {
    Entry& e = entries_[index];
    if (e.stopped || e.running || !e.h) return;
    e.h.promise().kind = WaitKind::None;
    e.running = true;
    // Copied out because e dangles if the routine starts others and entries_ reallocates.
    Routine::Handle h = e.h;
    uint32_t slot = e.slot;
    ++depth_;
    h.resume();
    --depth_;
    // The entry may have moved while the routine ran (others started).
    size_t i = indexOfSlot(slot);
    entries_[i].running = false;
    if (h.done() || entries_[i].stopped) finish(i);
}

void RoutineScheduler::finish(size_t index) {
    Entry& e = entries_[index];
    if (!e.h) return;
    Routine::Handle waiter = e.waiter;
    e.h.destroy();
    e.h = {};
    e.stopped = true;
    ++gens_[e.slot]; // even: free
    freeSlots_.push_back(e.slot);
    dirty_ = true;
    if (waiter) {
        // The waiting routine carries on at once, in the same pass.
        uint32_t ws = waiter.promise().slot;
        if (ws < gens_.size() && gens_[ws] % 2 == 1) {
            size_t wi = indexOfSlot(ws);
            if (!entries_[wi].stopped && entries_[wi].h == waiter) resume(wi);
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!Running(h)) return;
    size_t i = indexOfSlot(h.slot);
    Entry& e = entries_[i];
    e.stopped = true;
    if (e.running) return; // ends when it next suspends
    // Taken out first so that finish doesn't resume it inside this call.
    Routine::Handle waiter = e.waiter;
    e.waiter = {};
    finish(i);
    if (waiter) {
        // Let the waiter find the child gone on the next pass rather than re-entering here.
        waiter.promise().kind = WaitKind::Frame;
        waiter.promise().suspendFrame = frame_;
    }
}

// Walking by index works because Stop leaves entries in place. A routine that is running at the
// moment is only flagged, and resume finishes it once it suspends.
void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == owner && entries_[i].h && !entries_[i].stopped)
            Stop(RoutineHandle{entries_[i].slot, gens_[entries_[i].slot]});
    }
}

void RoutineScheduler::SetWaiter(RoutineHandle child, std::coroutine_handle<> waiter) {
    if (!Running(child)) return;
    entries_[indexOfSlot(child.slot)].waiter = Routine::Handle::from_address(waiter.address());
}

void RoutineScheduler::Tick(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Routines started during the pass land past this count and are first looked at in the next
    // one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.stopped || e.running) continue;
        auto& p = e.h.promise();
        // A wait lasts at least until a later frame: one begun in frame 10 is skipped by the pass
        // for 10 and tested in 11.
        if (p.suspendFrame >= frame) continue;
        bool ready = false;
        switch (p.kind) {
        // None remains when a coroutine suspends on an awaiter that sets no kind, since resume
        // clears it beforehand.
        case WaitKind::None:
        case WaitKind::Frame:
            ready = true;
            break;
        case WaitKind::Seconds:
            // The small tolerance keeps rounding in the summed times from costing an extra frame.
            ready = now + 1e-9 >= p.wakeTime;
            break;
        case WaitKind::Until:
            ready = (*p.predicate)();
            break;
        case WaitKind::While:
            ready = !(*p.predicate)();
            break;
        case WaitKind::Routine:
            ready = false;
            break;
        }
        if (ready) resume(i);
    }
    // Entries move only when no routine is on the stack, since resume calls further up would hold
    // stale indexes. With a dead entry between two live ones, the last moves from 2 to 1 and its
    // slotIndex_ follows.
    if (dirty_ && depth_ == 0) {
        size_t w = 0;
        for (size_t r = 0; r < entries_.size(); ++r) {
            if (!entries_[r].h) continue;
            if (w != r) entries_[w] = entries_[r];
            slotIndex_[entries_[w].slot] = static_cast<uint32_t>(w);
            ++w;
        }
        entries_.resize(w);
        dirty_ = false;
    }
}

size_t RoutineScheduler::activeCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.h; }));
}

} // namespace engine
