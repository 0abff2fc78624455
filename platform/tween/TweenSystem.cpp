/*
 * Owns the tweens of one system and advances them once a frame. Tween states sit in fixed chunks,
 * running_ lists the slots in use and free_ those to hand out. A kill only marks a slot and makes
 * its handles stale; sweep() later clears its callables and frees it. That delay matters because
 * getters, setters and callbacks may start or kill tweens while they run, so loops go by index and
 * the state is tested again after each call out.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
std::vector<TweenSystem*>& liveSystems() {
    static std::vector<TweenSystem*> systems;
    return systems;
}
// Starts at 1, as 0 marks an empty handle. A serial rather than an address keeps an old handle
// from matching a new system built in the same memory.
uint32_t nextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}
Quaternion toQuat(const Vector4& v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}
// Length of all rounds together: 0.5 seconds with 3 loops gives 1.5. Endless tweens get infinity,
// so the position is never capped.
double totalLength(const TweenState& s) {
    return s.loops < 0 ? INFINITY : static_cast<double>(s.duration) * s.loops;
}
} // namespace

TweenSystem::TweenSystem() : serial_(nextSerial()) {
    liveSystems().push_back(this);
}

TweenSystem::~TweenSystem() {
    std::erase(liveSystems(), this);
}

const std::vector<TweenSystem*>& TweenSystem::Live() {
    return liveSystems();
}

TweenState* TweenSystem::Resolve(uint32_t system, uint32_t index, uint32_t generation, TweenSystem** owner) {
    if (system == 0) return nullptr;
    for (TweenSystem* sys : liveSystems()) {
        if (sys->serial_ != system) continue;
        if (index >= sys->chunks_.size() * ChunkSize) return nullptr;
        TweenState& s = sys->at(index);
        // Killing raises the slot's generation, so a handle to an earlier tween in this slot fails
        // here even when the slot is in use again.
        if (!s.inUse || s.killed || s.generation != generation || sys->targetGone(s)) return nullptr;
        if (owner) *owner = sys;
        return &s;
    }
    return nullptr;
}

// A tween that has not started is excluded, otherwise a fresh one of zero length (position 0,
// total 0) would count as finished.
bool TweenSystem::AtEnd(const TweenState& s) {
    return s.started && !s.backwards && s.loops >= 0 && s.position >= totalLength(s);
}

TweenHandle TweenSystem::Start(Object* target, TweenKind kind, TweenGetter getter, TweenSetter setter,
                               const TweenValue& end, float duration) {
    if (target && !target->alive()) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // The new chunk's first slot is used at once and the rest are pushed in descending order,
        // so the lowest is taken next. Existing chunks stay where they are, which keeps TweenState
        // references valid when a callback starts a tween. The reserve gives free_ room for every
        // slot, so sweep() can push without allocating.
        index = static_cast<uint32_t>(chunks_.size() * ChunkSize);
        chunks_.push_back(std::make_unique<Chunk>());
        free_.reserve(chunks_.size() * ChunkSize);
        for (uint32_t i = ChunkSize - 1; i > 0; --i)
            free_.push_back(index + i);
    }
    TweenState& s = at(index);
    s.inUse = true;
    s.killed = false;
    s.hasTarget = target != nullptr;
    s.target.reset(target);
    s.started = false;
    s.playing = true;
    s.backwards = false;
    s.autoKill = true;
    s.kind = kind;
    s.ease = Ease::OutQuad;
    s.loopType = LoopType::Restart;
    s.loops = 1;
    // Negative and non-finite durations become 0, which apply() handles without dividing.
    s.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    s.delay = 0;
    s.delayLeft = 0;
    s.position = 0;
    s.start = TweenValue{};
    s.end = end;
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.onUpdate.reset();
    s.onComplete.reset();
    running_.push_back(index);
    return TweenHandle(serial_, index, s.generation);
}

void TweenSystem::OnPhase(FramePhase phase, float dt) {
    if (phase != FramePhase::Tweens) return;
    // Frees what was killed between frames. No sweep may happen inside the loop below, since it
    // would shift the entries of running_.
    if (anyKilled_) sweep();
    // Tweens started by callbacks during this pass wait for the next frame.
    size_t n = running_.size();
    for (size_t i = 0; i < n; ++i)
        advance(running_[i], dt);
    if (anyKilled_) sweep();
}

void TweenSystem::advance(uint32_t index, float dt) {
    TweenState& s = at(index);
    if (s.killed) return;
    if (targetGone(s)) {
        markKilled(s);
        return;
    }
    if (!s.playing) return;
    double step = dt;
    if (s.delayLeft > 0) {
        if (s.delayLeft > step) {
            s.delayLeft -= step;
            return;
        }
        // Time left over from the delay goes into the tween: with 0.1 left and a step of 0.25, it
        // advances by 0.15 in this frame.
        step -= s.delayLeft;
        s.delayLeft = 0;
    }
    if (!s.started) {
        s.start = s.getter();
        s.started = true;
        // The getter is outside code and may have killed this tween.
        if (s.killed) return;
    }
    double total = totalLength(s);
    if (s.backwards)
        s.position = std::max(0.0, s.position - step);
    else
        s.position = std::min(total, s.position + step);
    apply(s);
    if (s.killed) return;
    if (s.onUpdate) s.onUpdate();
    if (s.killed || !s.playing) return;
    if (!s.backwards && s.position >= total) {
        // Cleared before the callback, so IsComplete() reads true inside it. If the callback calls
        // Restart(), playing is true again and the test after it spares the tween from auto-kill.
        s.playing = false;
        if (s.onComplete) s.onComplete();
        if (!s.killed && !s.playing && s.autoKill) markKilled(s);
    } else if (s.backwards && s.position <= 0) {
        s.playing = false;
        if (s.autoKill) markKilled(s);
    }
}

void TweenSystem::apply(TweenState& s) {
    float frac;
    if (s.duration <= 0) {
        frac = s.backwards ? 0.0f : 1.0f;
    } else {
        double dur = s.duration;
        // With a duration of 2, position 5 is round 2 at local time 1, so t is 0.5.
        double round = std::floor(s.position / dur);
        double local = s.position - round * dur;
        // The last instant belongs to the last round. With 3 loops of 2 seconds, position 6 would
        // otherwise read as the beginning of a round 3.
        if (s.loops >= 0 && s.position >= totalLength(s)) {
            round = s.loops - 1;
            local = dur;
        }
        double t = local / dur;
        // Odd rounds run mirrored. The easing comes after the mirroring, so the way back retraces
        // the same curve, and a yo-yo of 2 loops ends on its start value.
        if (s.loopType == LoopType::Yoyo && std::fmod(round, 2.0) == 1.0) t = 1 - t;
        frac = Easing::Evaluate(s.ease, static_cast<float>(t));
    }
    TweenValue out;
    switch (s.kind) {
    case TweenKind::Int: {
        // Computed in double so the difference of two distant ints does not overflow. An
        // overshooting ease can still leave the int range, hence the clamp before the cast. From 0
        // to 10 at 0.37 this writes 3.
        double v = s.start.i + (static_cast<double>(s.end.i) - s.start.i) * frac;
        v = std::clamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
        out.i = static_cast<int>(v);
        break;
    }
    case TweenKind::Rotation: {
        Quaternion q = glm::normalize(glm::slerp(toQuat(s.start.v), toQuat(s.end.v), frac));
        out.v = Vector4(q.x, q.y, q.z, q.w);
        break;
    }
    default:
        out.v = s.start.v + (s.end.v - s.start.v) * frac;
        break;
    }
    s.setter(out);
}

// Leaves the callables in place because one of them may be running right now; sweep() destroys
// them. The early return keeps the generation from rising twice for one kill.
void TweenSystem::markKilled(TweenState& s) {
    if (s.killed) return;
    s.killed = true;
    s.playing = false;
    ++s.generation;
    anyKilled_ = true;
}

// Packs the survivors to the front in their old order: slots 4, 7, 9 with 7 killed become 4, 9.
void TweenSystem::sweep() {
    anyKilled_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < running_.size(); ++i) {
        uint32_t index = running_[i];
        TweenState& s = at(index);
        if (!s.killed) {
            running_[kept++] = index;
            continue;
        }
        s.getter.reset();
        s.setter.reset();
        s.onUpdate.reset();
        s.onComplete.reset();
        s.target.reset();
        s.inUse = false;
        s.killed = false;
        free_.push_back(index);
    }
    running_.resize(kept);
}

void TweenSystem::Kill(TweenState& s, bool complete) {
    if (s.killed) return;
    // A tween already at its end is not completed again, so its completion callback does not run a
    // second time.
    if (complete && !targetGone(s) && !AtEnd(s)) {
        if (!s.started) {
            s.start = s.getter();
            s.started = true;
            if (s.killed) return;
        }
        s.backwards = false;
        s.delayLeft = 0;
        s.position = s.loops < 0 ? s.duration : totalLength(s);
        apply(s);
        if (s.killed) return;
        s.playing = false;
        if (s.onComplete) s.onComplete();
    }
    // Runs whatever the completion callback did, so a Restart() made there does not keep the
    // tween.
    markKilled(s);
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // The count is fixed first, so tweens that a completion callback starts on the same target are
    // left alone.
    size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& s = at(running_[i]);
        if (s.killed || !s.hasTarget || s.target.get() != target) continue;
        Kill(s, complete);
        ++count;
    }
    return count;
}

void TweenSystem::KillAll() {
    for (uint32_t index : running_)
        markKilled(at(index));
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    for (uint32_t index : running_) {
        const TweenState& s = at(index);
        if (!s.killed && s.playing && s.hasTarget && s.target.get() == target) return true;
    }
    return false;
}

// Also counts tweens that stand still with auto-kill off, which IsTweening() leaves out.
int TweenSystem::activeCount() const {
    int count = 0;
    for (uint32_t index : running_) {
        const TweenState& s = at(index);
        if (!s.killed && !targetGone(s)) ++count;
    }
    return count;
}

void TweenSystem::Restart(TweenState& s) {
    s.backwards = false;
    s.playing = true;
    s.delayLeft = s.delay;
    s.position = 0;
    // Writes the first value at once, even if a delay follows. A tween that never started has no
    // start value to write yet.
    if (s.started) apply(s);
}

void TweenSystem::PlayForward(TweenState& s) {
    s.backwards = false;
    // AtEnd() reads backwards, so the direction must be set before this test.
    if (!AtEnd(s)) s.playing = true;
}

void TweenSystem::PlayBackwards(TweenState& s) {
    s.backwards = true;
    // There is nothing to play back before the start value is read or at position 0, so the tween
    // stands still.
    s.playing = s.started && s.position > 0;
}

} // namespace engine
