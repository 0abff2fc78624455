#pragma once
// Easing curves for tweens: map the fraction of a tween's duration (0..1) to the fraction of the
// way from start to end. OutBack overshoots past 1 before settling.
namespace engine {

enum class Ease {
    Linear,
    OutQuad, // the default of every tween
    InOutQuad,
    OutBack, // overshoot 1.70158
    OutBounce,
};

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
