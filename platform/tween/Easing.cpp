/*
 * Maps a time fraction to a progress fraction with closed formulas and no state; the result may
 * pass 1 on the way, but is exactly 0 and 1 at the ends.
 */
#include "platform/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {
// Four parabolas that meet at 1: the second dips to 0.75 at t = 1.5/2.75 and is back at 1 by
// 2/2.75, since 7.5625 * (0.5/2.75)^2 = 0.25.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Both ends are exact whatever the curve, so a finished tween lands on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f;
        float u = t - 1;
        // At t = 0.5, u is -0.5 and the result about 1.088, already past the end.
        return 1 + (c1 + 1) * u * u * u + c1 * u * u;
    }
    case Ease::OutBounce:
        return outBounce(t);
    }
    return t;
}

} // namespace engine
