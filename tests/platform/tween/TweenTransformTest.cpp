/*
 * Checks tweens that drive a Transform's position, rotation and scale by stepping a headless scene
 * and reading the transform back. A test starts a tween on the fixture's objects or on a pair it
 * builds itself, lets time pass with Run or single steps, and compares the result with the easing
 * formula. Run calls add up, so an expected value belongs to the total time since the tween began.
 * With 64 frames to the second, half a second is 32 whole frames, and checks fall exactly on
 * midpoints and ends.
 */
#include "TweenFixture.h"

#include <functional>
#include <string>

using namespace engine;
using tweentest::TweenScene;

namespace {

// Checks the axes one by one without stopping at the first miss, so a failure shows which axes are
// off. The label tells which table row was running.
void ExpectVec(const Vector3& got, const Vector3& want, float eps, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

class TransformTweens : public TweenScene {};

} // namespace

TEST_F(TransformTweens, EachKindEndsExactlyOnItsTarget) {
    // A row carries its own start and read functions because the kinds work in different spaces.
    // For MoveY the wanted x is 11, not 1, since it reads the world position: parent 10 plus local
    // 1.
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 want;
    };
    // The object starts at (1, 2, 3), scale 1, under a parent at (10, 0, 0).
    const Case cases[] = {
        {"Move",
         [](Transform& t) {
             return Tween::Move(t, {5, 6, 7}, 1);
         },
         [](const Transform& t) { return t.position(); },
         {5, 6, 7}},
        {"MoveY keeps x and z",
         [](Transform& t) { return Tween::MoveY(t, -4, 1); },
         [](const Transform& t) { return t.position(); },
         {11, -4, 3}},
        {"LocalMove",
         [](Transform& t) {
             return Tween::LocalMove(t, {0, 1, 0}, 1);
         },
         [](const Transform& t) { return t.localPosition(); },
         {0, 1, 0}},
        {"LocalMoveZ",
         [](Transform& t) { return Tween::LocalMoveZ(t, 9, 1); },
         [](const Transform& t) { return t.localPosition(); },
         {1, 2, 9}},
        {"Scale uniform",
         [](Transform& t) { return Tween::Scale(t, 3.0f, 1); },
         [](const Transform& t) { return t.localScale(); },
         {3, 3, 3}},
        {"ScaleY",
         [](Transform& t) { return Tween::ScaleY(t, 0.1515488f, 1); },
         [](const Transform& t) { return t.localScale(); },
         {1, 0.1515488f, 1}},
        {"LocalRotate",
         [](Transform& t) {
             // A quarter turn about y carries the local z axis (0, 0, 1) onto (1, 0, 0). Comparing
             // a turned vector avoids depending on which Euler angles or quaternion sign come
             // back.
             return Tween::LocalRotate(t, {0, 90, 0}, 1);
         },
         [](const Transform& t) { return t.localRotation() * Vector3(0, 0, 1); },
         {1, 0, 0}},
        {"Rotate",
         [](Transform& t) {
             // A quarter turn about x tips forward from +z to straight down, (0, -1, 0).
             return Tween::Rotate(t, {90, 0, 0}, 1);
         },
         [](const Transform& t) { return t.forward(); },
         {0, -1, 0}},
    };
    for (const Case& c : cases) {
        // A new parent and child for each row, so the start pose is the same and nothing a
        // previous tween wrote can carry over.
        GameObject& parent = r.scene().CreateObject("parent");
        parent.transform().setPosition({10, 0, 0});
        GameObject& obj = r.scene().CreateObject("obj", &parent.transform());
        obj.transform().setLocalPosition({1, 2, 3});
        int completions = 0;
        // The callback holds a reference to a counter local to this pass of the loop, so the tween
        // has to be finished before the pass ends.
        TweenHandle h = c.start(obj.transform()).OnComplete([&completions] { ++completions; });
        Run(0.5f);
        EXPECT_TRUE(h.IsPlaying()) << c.name;
        Run(0.5f);
        ExpectVec(c.read(obj.transform()), c.want, 1e-5f, c.name);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name << ": auto-killed on completion";
        // Runs on past the end to show that the finished tween doesn't complete a second time.
        Run(0.5f);
        EXPECT_EQ(completions, 1) << c.name;
        Destroy(&parent);
    }
}

// At half time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, so a is at 7.5 of 10, while linear b is at 5.
TEST_F(TransformTweens, DefaultEasingIsOutQuadAndSetEaseChangesIt) {
    Tween::MoveX(a->transform(), 10, 1);
    Tween::MoveX(b->transform(), 10, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(a->transform().position().x, 7.5f, 1e-5f);
    EXPECT_NEAR(b->transform().position().x, 5.0f, 1e-5f);
}

TEST_F(TransformTweens, RotationTakesTheShortWayRound) {
    // From 350 to 10 the short way is +20 degrees through 360, which puts the halfway point at 0.
    // The long way would pass 180 there.
    a->transform().setEulerAngles({0, 350, 0});
    Tween::Rotate(a->transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway through 20 degrees, not through 340.
    float y = a->transform().eulerAngles().y;
    // Compared as an angle difference, because a heading of zero may read back as a hair above 0
    // or just under 360.
    EXPECT_NEAR(Mathf::DeltaAngle(0, y), 0.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, a->transform().eulerAngles().y), 0.0f, 1e-3f);
}

TEST_F(TransformTweens, EndlessYoyoGoesThereAndBackForever) {
    a->transform().setPosition({0, 4, 0});
    int completions = 0;
    TweenHandle h = Tween::MoveY(a->transform(), 3, 1)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnComplete([&completions] { ++completions; });
    // Times are counted from the start of the tween, and the loop runs the gap between neighbours.
    // At 100.25 an even number of rounds has passed, so it's a quarter of the way down from 4 to 3
    // again: 3.75.
    const struct {
        float at;
        float y;
    } path[] = {{0.5f, 3.5f}, {1, 3}, {1.5f, 3.5f}, {2, 4}, {3, 3}, {100.25f, 3.75f}};
    float now = 0;
    for (auto p : path) {
        Run(p.at - now);
        now = p.at;
        EXPECT_NEAR(a->transform().position().y, p.y, 1e-4f) << "at " << p.at;
    }
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_TRUE(Tween::IsTweening(a->transform()));
    // A loop count of -1 has no last round, so completion isn't raised even after a hundred
    // rounds.
    EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweens, BackOutYoyoBobsBetweenTheTwoHeights) {
    a->transform().setPosition({2, 4, 2});
    Tween::MoveY(a->transform(), 3, 1).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    // Start values outside the path, so the first sample replaces both.
    float low = 10, high = -10;
    // 384 single frames are six seconds, three trips there and back. Sampling every frame is
    // needed to catch the peak of the overshoot, which lies between the round ends.
    for (int i = 0; i < 64 * 6; ++i) {
        r.Step(1, tweentest::kDt);
        low = std::min(low, a->transform().position().y);
        high = std::max(high, a->transform().position().y);
    }
    // The way back is the way there in reverse, so the overshoot is at the far end both ways.
    EXPECT_NEAR(low, 3 - 0.1f, 0.01f);
    // Had the way back been eased afresh with OutBack, it would have shot past 4 to about 4.1.
    EXPECT_NEAR(high, 4.0f, 1e-5f);
    // Seven rounds in all, an odd number, so the object is at the far end.
    Run(1.0f);
    EXPECT_NEAR(a->transform().position().y, 3.0f, 1e-5f) << "each round ends exactly on its end";
}

TEST_F(TransformTweens, FiniteLoopsEndWhereTheirLastRoundEnds) {
    const struct {
        int loops;
        LoopType type;
        float endX;
    } cases[] = {{2, LoopType::Restart, 10}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 10}};
    for (auto c : cases) {
        // The previous row left the object at its own end position, and the start value is taken
        // from wherever it stands.
        a->transform().setPosition({0, 0, 0});
        int completions = 0;
        Tween::MoveX(a->transform(), 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&completions] { ++completions; });
        // A quarter into the second round: Restart is on its way up again at 2.5, Yoyo on its way
        // back at 10 - 2.5 = 7.5.
        Run(1.25f);
        EXPECT_NEAR(a->transform().position().x, c.type == LoopType::Restart ? 2.5f : 7.5f, 1e-4f);
        // Runs the rest: 0.75 seconds for two loops, 1.75 for three. An even number of yoyo rounds
        // ends at the start, an odd number at the target.
        Run(static_cast<float>(c.loops) - 1.25f);
        EXPECT_NEAR(a->transform().position().x, c.endX, 1e-5f) << c.loops;
        EXPECT_EQ(completions, 1) << c.loops;
        EXPECT_FALSE(Tween::IsTweening(a->transform()));
    }
}

TEST_F(TransformTweens, DelayWaitsAndStartValueIsReadWhenItEnds) {
    a->transform().setPosition({0, 0, 0});
    Tween::MoveX(a->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(1);
    Run(0.5f);
    // An exact comparison, because the tween must not write to the position at all while it waits.
    EXPECT_EQ(a->transform().position().x, 0.0f);
    EXPECT_TRUE(Tween::IsTweening(a->transform())) << "a delayed tween counts as tweening";
    a->transform().setPosition({6, 0, 0}); // moved by someone else while waiting
    // The first of these runs uses up the delay, the second is half of the tween itself: 6 + (10 -
    // 6) / 2 = 8.
    Run(0.5f);
    Run(0.5f);
    EXPECT_NEAR(a->transform().position().x, 8.0f, 1e-4f) << "from 6 to 10, halfway";
    Run(0.5f);
    EXPECT_NEAR(a->transform().position().x, 10.0f, 1e-6f);
}

TEST_F(TransformTweens, StartValueIsReadAtTheFirstUpdateNotAtCreation) {
    // The build pop-in: create the tween, then set the scale to zero in the same frame.
    Tween::Scale(a->transform(), Vector3(2), 1).SetEase(Ease::Linear);
    // With a start value of 0 the scale is 1 at half time. Had the scale of 1 been taken at
    // creation, it would be 1.5.
    a->transform().setLocalScale(Vector3(0));
    Run(0.5f);
    EXPECT_NEAR(a->transform().localScale().x, 1.0f, 1e-4f);
}
