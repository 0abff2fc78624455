/*
 * Compares Easing::Evaluate with known points of five curves, then checks their ends and the range
 * of the two that do not simply rise. The first two tests walk kCurves, so a new row is covered by
 * both.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace {

struct Curve {
    Ease ease;
    const char* name;
    std::array<float, 5> at; // t = 0, 0.25, 0.5, 0.75, 1
};

// OutQuad, for example, is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375.
const Curve kCurves[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::OutBack, "OutBack", {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
};

} // namespace

TEST(Easing, StandardCurvesAtQuarterPoints) {
    for (const Curve& c : kCurves) {
        for (int i = 0; i < 5; ++i) {
            float t = 0.25f * static_cast<float>(i);
            EXPECT_NEAR(Easing::Evaluate(c.ease, t), c.at[static_cast<size_t>(i)], 1e-5f)
                << c.name << " at " << t;
        }
    }
}

TEST(Easing, EndsAreExactAndInputIsClamped) {
    for (const Curve& c : kCurves) {
        // Compared without a tolerance, since a finished tween should stand exactly on its end
        // value.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f) << c.name;
    }
}

TEST(Easing, BackOvershootsAndBounceStaysWithinRange) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100;
        peak = std::max(peak, Easing::Evaluate(Ease::OutBack, t));
        float b = Easing::Evaluate(Ease::OutBounce, t);
        EXPECT_GE(b, 0.0f);
        // The small margin allows for float rounding near the top.
        EXPECT_LE(b, 1.0f + 1e-6f);
    }
    // The classic 1.70158 overshoot peaks about 10% past the end.
    EXPECT_NEAR(peak, 1.1f, 0.005f);
}
