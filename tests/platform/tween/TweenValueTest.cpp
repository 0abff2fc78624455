/*
 * Checks tweens that work on plain int, float and Vector2 values through a getter and a setter.
 * The getter supplies the start value, the setter receives a value as frames pass, and the tests
 * read the variable behind them. The first argument ties a tween to an object that IsTweening can
 * be asked about, and may be null.
 */
#include "TweenFixture.h"

#include <vector>

using namespace engine;
using tweentest::TweenScene;

namespace {

struct Zone : Component {
    int price = 100;
    float alpha = 0;
    Vector2 anchored{0};
};

class ValueTweens : public TweenScene {
protected:
    // The base set-up has to come first, since it loads the scene and creates the object this
    // component is added to.
    void SetUp() override {
        TweenScene::SetUp();
        zone = a->AddComponent<Zone>();
    }
    Zone* zone = nullptr;
};

} // namespace

TEST_F(ValueTweens, LinearIntCountDownPaysEveryUnitOnce) {
    std::vector<int> seen;
    int paid = 0;
    bool done = false;
    Zone* z = zone;
    Tween::To(
        z, [z] { return z->price; },
        [z, &paid](int v) {
            // Pays the drop since the last call. The differences add up to 100 - 0 whatever the
            // steps were, provided the price is stored after the subtraction.
            paid += z->price - v;
            z->price = v;
        },
        0, 2)
        .SetEase(Ease::Linear)
        .OnUpdate([z, &seen] { seen.push_back(z->price); })
        .OnComplete([&done] { done = true; });
    Run(0.5f);
    EXPECT_EQ(zone->price, 75);
    Run(0.5f);
    EXPECT_EQ(zone->price, 50);
    Run(1);
    EXPECT_EQ(zone->price, 0);
    EXPECT_EQ(paid, 100);
    EXPECT_TRUE(done);
    // Two seconds at 64 frames. The price falls by 100 / 128 a frame, less than one unit, so some
    // frames repeat a value, and the order check below allows equal neighbours.
    ASSERT_EQ(seen.size(), 128u) << "one update a frame";
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i], seen[i - 1]);
}

TEST_F(ValueTweens, IntValuesTruncateTowardZero) {
    // Halfway from 0 to -3 is -1.5, which gives -1 and not -2. The last row needs more precision
    // than a float has: near two billion, floats lie 128 apart.
    const struct {
        int from, to;
        int half; // at half time, linear
    } cases[] = {{0, 3, 1},   {0, -3, -1},  {3, 0, 1},
                 {-3, 0, -1}, {10, 13, 11}, {2000000000, 2000000001, 2000000000}};
    for (auto c : cases) {
        int v = c.from;
        Tween::To(
            nullptr, [&v] { return v; }, [&v](int x) { v = x; }, c.to, 1)
            .SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_EQ(v, c.half) << c.from << " -> " << c.to;
        // The tween must end inside this pass, as its lambdas refer to a local variable.
        Run(0.5f);
        EXPECT_EQ(v, c.to) << c.from << " -> " << c.to;
    }
}

TEST_F(ValueTweens, FloatAndVector2ThroughGetterAndSetter) {
    Zone* z = zone;
    Tween::To(
        z, [z] { return z->alpha; }, [z](float v) { z->alpha = v; }, 1, 1)
        .SetLoops(-1, LoopType::Yoyo);
    Tween::To(
        z, [z] { return z->anchored; }, [z](Vector2 v) { z->anchored = v; }, Vector2(100, -50), 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(zone->alpha, 0.75f, 1e-5f) << "an int end value still makes a float tween";
    EXPECT_NEAR(zone->anchored.x, 50.0f, 1e-4f);
    EXPECT_NEAR(zone->anchored.y, -25.0f, 1e-4f);
    // Two seconds in all: the yo-yo has made one trip there and back, and the linear tween ended a
    // second ago. What still counts as tweening is the endless one.
    Run(1.5f);
    EXPECT_NEAR(zone->alpha, 0.0f, 1e-5f) << "yo-yo back to where it started";
    EXPECT_TRUE(Tween::IsTweening(zone));
}

TEST_F(ValueTweens, ZeroDurationJumpsToTheEndAtItsFirstUpdate) {
    int completions = 0;
    Zone* z = zone;
    Tween::To(
        z, [z] { return z->alpha; }, [z](float v) { z->alpha = v; }, 1, 0)
        .OnComplete([&completions] { ++completions; });
    // Creating the tween writes nothing, even with no duration. The value changes in the next
    // frame.
    EXPECT_EQ(zone->alpha, 0.0f);
    r.Step(1, tweentest::kDt);
    EXPECT_EQ(zone->alpha, 1.0f);
    EXPECT_EQ(completions, 1);
}
