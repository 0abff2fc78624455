#pragma once
// The scene's tweens: a pool of tween states that is reused, so once warm neither starting tweens
// nor advancing them allocates. Advances every tween in FramePhase::Tweens. Callbacks may start
// or kill tweens (their own included): killed tweens keep their storage until the next sweep.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneSystem.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct TweenState {
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool hasTarget = false;
    bool started = false; // delay over, start value read
    bool playing = false;
    bool backwards = false;
    bool autoKill = true;
    TweenKind kind = TweenKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1; // -1 endless
    float duration = 0;
    float delay = 0;
    double delayLeft = 0; // still to wait before it moves
    double position = 0;  // seconds into the whole run, all loops
    Ref<Object> target;
    TweenValue start, end;
    TweenGetter getter;
    TweenSetter setter;
    TweenCallback onUpdate, onComplete;
};

class TweenSystem : public SceneSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void OnPhase(FramePhase phase, float dt) override;

    TweenHandle Start(Object* target, TweenKind kind, TweenGetter getter, TweenSetter setter,
                      const TweenValue& end, float duration);
    int Kill(const Object* target, bool complete);
    void KillAll();
    bool IsTweening(const Object* target) const;
    // Tweens alive (not killed), for tests and benches.
    int activeCount() const;

    // Handle operations.
    void Kill(TweenState& s, bool complete);
    void Restart(TweenState& s);
    void PlayForward(TweenState& s);
    void PlayBackwards(TweenState& s);
    static TweenState* Resolve(uint32_t system, uint32_t index, uint32_t generation,
                               TweenSystem** owner = nullptr);
    // Standing at its end after playing forward.
    static bool AtEnd(const TweenState& s);
    // The system of every loaded scene (usually one).
    static const std::vector<TweenSystem*>& Live();

private:
    static constexpr uint32_t ChunkSize = 64;
    struct Chunk {
        TweenState states[ChunkSize];
    };
    TweenState& at(uint32_t index) const { return chunks_[index / ChunkSize]->states[index % ChunkSize]; }
    bool targetGone(const TweenState& s) const { return s.hasTarget && !s.target; }
    void advance(uint32_t index, float dt);
    void apply(TweenState& s);
    void markKilled(TweenState& s);
    void sweep();

    uint32_t serial_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_; // in start order; killed ones leave at the next sweep
    bool anyKilled_ = false;
};

} // namespace engine
