#pragma once
// A weak handle to one tween. A default handle is "none"; once the tween is killed (by hand, by
// its target's death or by finishing with auto-kill on) every call on it is a no-op and the
// queries read false. Settings return the handle so they chain:
//   Tween::MoveY(t, 3, 1).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
#include "platform/tween/Easing.h"
#include "platform/tween/TweenValue.h"

#include <cstdint>

namespace engine {

struct TweenState;

class TweenHandle {
public:
    TweenHandle() = default;

    // Not killed and its target alive.
    bool IsActive() const;
    // Active and advancing (or waiting out its delay).
    bool IsPlaying() const;
    // Active and standing at its end after playing forward (kept alive by SetAutoKill(false)).
    bool IsComplete() const;

    TweenHandle& SetEase(Ease ease);
    // loops: -1 for endless, otherwise how many rounds (at least 1). A yo-yo round counts one way.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds of game time before it starts; the start value is read when the delay is over.
    TweenHandle& SetDelay(float seconds);
    // On (the default): killed when it reaches either end. Off: stays, to be played again.
    TweenHandle& SetAutoKill(bool autoKill);
    // Every frame the tween advances, after the new value is written.
    TweenHandle& OnUpdate(TweenCallback callback);
    // When it reaches its end playing forward. Not on a kill, nor on reaching the start backwards.
    TweenHandle& OnComplete(TweenCallback callback);

    // Play towards the end, or back towards the start, from where it stands.
    void PlayForward();
    void PlayBackwards();
    // From the start again, forward, with its delay; the start value read first is kept.
    void Restart();
    // Stops it where it stands and drops it; complete = true first jumps to the end and calls
    // its completion callback.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenSystem;
    TweenHandle(uint32_t system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenState* state() const;

    uint32_t system_ = 0; // 0: none
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
