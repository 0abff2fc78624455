/*
 * Looks the tween up anew on each call and changes its state, or does nothing if the lookup fails.
 * The simple settings write straight to the TweenState; the play, restart and kill calls also ask
 * Resolve for the owning system, because they go through its methods.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

// The pointer is for immediate use and not for keeping: the slot is reused for other tweens once
// this one has been swept.
TweenState* TweenHandle::state() const {
    return TweenSystem::Resolve(system_, index_, generation_);
}

bool TweenHandle::IsActive() const {
    return state() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenState* s = state();
    return s && s->playing;
}

bool TweenHandle::IsComplete() const {
    TweenState* s = state();
    return s && !s->playing && TweenSystem::AtEnd(*s);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenState* s = state()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenState* s = state()) {
        // Any negative count becomes -1 and 0 becomes 1, so 0 never reaches the length
        // computation.
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenState* s = state()) {
        s->delay = std::max(seconds, 0.0f);
        // After the start value has been read, a new delay leaves the current run alone and counts
        // from the next Restart().
        if (!s->started) s->delayLeft = s->delay;
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (TweenState* s = state()) s->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback callback) {
    if (TweenState* s = state()) s->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
    if (TweenState* s = state()) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::PlayForward() {
    TweenSystem* sys = nullptr;
    if (TweenState* s = TweenSystem::Resolve(system_, index_, generation_, &sys)) sys->PlayForward(*s);
}

void TweenHandle::PlayBackwards() {
    TweenSystem* sys = nullptr;
    if (TweenState* s = TweenSystem::Resolve(system_, index_, generation_, &sys)) sys->PlayBackwards(*s);
}

void TweenHandle::Restart() {
    TweenSystem* sys = nullptr;
    if (TweenState* s = TweenSystem::Resolve(system_, index_, generation_, &sys)) sys->Restart(*s);
}

void TweenHandle::Kill(bool complete) {
    TweenSystem* sys = nullptr;
    if (TweenState* s = TweenSystem::Resolve(system_, index_, generation_, &sys)) sys->Kill(*s, complete);
}

} // namespace engine
