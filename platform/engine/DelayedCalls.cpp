/*
 * Keeps a flat list of timed method calls and runs the ones that are due. Add stamps an entry with
 * an absolute due time, cancelling only clears its live flag, and Tick keeps picking the earliest
 * live entry until none is due. Dead entries are erased when the outermost Tick ends, so indices
 * stay valid while callbacks run.
 */
#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Add(Component* c, int method, float delay, float period) {
    // A negative delay counts as zero. A negative period is stored as -1, which Tick reads as
    // "call once".
    calls_.push_back({c, Ref<Component>(c), method,
                      Time::timeAsDouble() + Time::Seconds(std::max(0.0f, delay)),
                      period < 0 ? -1.0 : Time::Seconds(period), true});
}

void DelayedCalls::Cancel(const Component* c, int method) {
    for (auto& call : calls_) {
        if (call.live && call.c == c && call.method == method) {
            call.live = false;
            dirty_ = true;
        }
    }
}

void DelayedCalls::CancelAll(const Component* c) {
    for (auto& call : calls_) {
        if (call.live && call.c == c) {
            call.live = false;
            dirty_ = true;
        }
    }
}

bool DelayedCalls::Pending(const Component* c, int method) const {
    for (auto& call : calls_)
        if (call.live && call.c == c && (method < 0 || call.method == method)) return true;
    return false;
}

size_t DelayedCalls::pendingCount() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.live; }));
}

void DelayedCalls::Tick(double now) {
    ++depth_;
    // Bounded so a tiny period on a long frame cannot hang the loop.
    for (int guard = 0; guard < 100000; ++guard) {
        size_t best = calls_.size();
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call& call = calls_[i];
            if (!call.live || call.due > now + 1e-9) continue;
            // Strict comparison, so of two calls due at the same time the one added first runs
            // first.
            if (best == calls_.size() || call.due < calls_[best].due) best = i;
        }
        if (best == calls_.size()) break;
        Call& call = calls_[best];
        Component* target = call.ref.get();
        if (!target) {
            call.live = false;
            dirty_ = true;
            continue;
        }
        int method = call.method;
        if (call.period < 0) {
            // Retired before the call, so Pending no longer reports it and the method can add
            // itself again.
            call.live = false;
            dirty_ = true;
        } else {
            // Advances from the due time, not from now: due 1.0 with a stored period of 0.5 and
            // now 2.1 runs for 1.0, 1.5 and 2.0 in this Tick and leaves 2.5.
            call.due += call.period;
        }
        target->callMethod(method); // may add calls: `call` is not used after this
    }
    if (--depth_ == 0 && dirty_) {
        std::erase_if(calls_, [](const Call& c) { return !c.live; });
        dirty_ = false;
    }
}

} // namespace engine
