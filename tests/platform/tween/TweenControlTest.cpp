/*
 * Checks what a TweenHandle can do to a running, finished or dead tween, and when tweens end on
 * their own. Each test starts tweens on fixture objects, advances time with Run and compares
 * positions, callback counts and handle state. The later tests cover lifetime: destroyed targets,
 * reused slots, callbacks that change the set of tweens during an update, and a scene that is
 * unloaded.
 */
#include "TweenFixture.h"

#include <vector>

using namespace engine;
using tweentest::TweenScene;

namespace {

class TweenControl : public TweenScene {};

// Gives Tween::To a target that is a component and not a transform, with a plain number to
// animate.
struct Holder : Component {
    float value = 0;
};

} // namespace

TEST_F(TweenControl, KeptAliveTweenPlaysBackwardsAndForwardAgain) {
    int completions = 0;
    // With auto-kill off the tween stays after its end, which lets the same handle play it again.
    // Otherwise completing would leave the handle dead.
    TweenHandle h = Tween::LocalRotate(a->transform(), {0, 90, 0}, 1)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnComplete([&completions] { ++completions; });
    Run(1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(Tween::IsTweening(a->transform())) << "standing at its end is not tweening";
    EXPECT_EQ(completions, 1);

    h.PlayBackwards();
    Run(0.5f);
    // Half of the linear second has been played back, so 90 degrees are down to 45.
    EXPECT_NEAR(a->transform().localEulerAngles().y, 45.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(Quat::Angle(a->transform().localRotation(), Quat::Identity()), 0.0f, 1e-3f);
    EXPECT_EQ(completions, 1) << "reaching the start backwards is not a completion";
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsComplete());

    h.PlayForward();
    Run(1);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_EQ(completions, 2);

    h.Restart();
    // Checked before any Run: Restart puts the start value back at once.
    EXPECT_NEAR(Quat::Angle(a->transform().localRotation(), Quat::Identity()), 0.0f, 1e-3f);
    Run(1);
    EXPECT_EQ(completions, 3);

    h.Kill();
    EXPECT_FALSE(h.IsActive());
    h.PlayBackwards(); // a dead handle does nothing
    Run(1);
    EXPECT_NEAR(a->transform().localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenControl, BackwardsInMidFlightTurnsAroundWhereItStands) {
    // The mess rewind: parts turning to random angles are sent back before they arrive.
    TweenHandle h = Tween::MoveX(a->transform(), 10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.25f);
    h.PlayBackwards();
    Run(0.125f);
    // The tween stood at 2.5 after 0.25 s. Going back for 0.125 s takes off 1.25, and the same
    // again reaches 0, so the way back lasts only as long as the way out.
    EXPECT_NEAR(a->transform().position().x, 1.25f, 1e-4f);
    Run(0.125f);
    EXPECT_NEAR(a->transform().position().x, 0.0f, 1e-5f);
    EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenControl, KillByHandleStopsWhereItStandsWithoutCompleting) {
    int completions = 0, updates = 0;
    TweenHandle h = Tween::MoveX(a->transform(), 10, 1)
                        .SetEase(Ease::Linear)
                        .OnUpdate([&updates] { ++updates; })
                        .OnComplete([&completions] { ++completions; });
    Run(0.5f);
    // Noted at the kill because the number of updates depends on the frame length.
    int updatesAtKill = updates;
    h.Kill();
    Run(1);
    EXPECT_NEAR(a->transform().position().x, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesAtKill);
    EXPECT_FALSE(h.IsActive());
    h.Kill(); // twice is harmless
}

TEST_F(TweenControl, KillWithCompleteJumpsToTheEndAndCompletes) {
    int completions = 0;
    TweenHandle h =
        Tween::MoveX(a->transform(), 10, 1).SetDelay(5).OnComplete([&completions] { ++completions; });
    Run(0.5f);
    // The tween is still in its delay of 5 s and has not moved, yet completing it must set the end
    // value and call OnComplete once.
    h.Kill(true);
    EXPECT_EQ(a->transform().position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenControl, KillByTargetAndKillAll) {
    TweenHandle a1 = Tween::MoveX(a->transform(), 10, 1);
    TweenHandle a2 = Tween::Scale(a->transform(), 2.0f, 1).SetLoops(-1, LoopType::Yoyo);
    TweenHandle b1 = Tween::MoveX(b->transform(), 10, 1);
    Run(0.25f);
    // Returns how many tweens were killed, including the one that loops forever. The second call
    // below finds none.
    EXPECT_EQ(Tween::Kill(a->transform()), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_FALSE(Tween::IsTweening(a->transform()));
    EXPECT_TRUE(b1.IsPlaying()) << "another target's tween is untouched";
    EXPECT_TRUE(Tween::IsTweening(b->transform()));
    EXPECT_EQ(Tween::Kill(a->transform()), 0);

    Holder* holder = a->AddComponent<Holder>();
    TweenHandle c = Tween::To(
        holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1);
    EXPECT_TRUE(Tween::IsTweening(holder));
    EXPECT_FALSE(Tween::IsTweening(a)) << "the component, not its object, is the target";
    Tween::KillAll();
    EXPECT_FALSE(b1.IsActive());
    EXPECT_FALSE(c.IsActive());
    Run(0.5f);
    EXPECT_EQ(tweens().activeCount(), 0);
    // Killed before its first frame, so the setter never ran.
    EXPECT_EQ(holder->value, 0.0f);
}

TEST_F(TweenControl, TweenDiesSilentlyWithItsTarget) {
    // Destroying the object ends both tweens. Destroying only the Holder ends the value tween,
    // while the move, whose target is the transform, goes on.
    for (bool destroyObject : {true, false}) { // else only the target component goes
        const char* name = destroyObject ? "object" : "component";
        GameObject& obj = r.scene().CreateObject("victim");
        Holder* holder = obj.AddComponent<Holder>();
        int moveCalls = 0, valueCalls = 0;
        TweenHandle move =
            Tween::MoveX(obj.transform(), 10, 1).SetLoops(-1).OnUpdate([&moveCalls] { ++moveCalls; });
        // The lambdas hold a bare pointer to the Holder, so the tween must notice that its target
        // is gone before it calls either of them.
        TweenHandle value =
            Tween::To(
                holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1)
                .OnUpdate([&valueCalls] { ++valueCalls; })
                .OnComplete([&valueCalls] { ++valueCalls; });
        Run(0.25f);
        int moveBefore = moveCalls, valueBefore = valueCalls;
        if (destroyObject)
            Destroy(&obj);
        else
            Destroy(holder);
        EXPECT_FALSE(value.IsActive()) << name << ": reads dead at once";
        EXPECT_FALSE(Tween::IsTweening(holder)) << name;
        Run(2); // the dead memory is freed after the first frame; nothing may touch it
        EXPECT_EQ(valueCalls, valueBefore) << name;
        EXPECT_EQ(move.IsActive(), !destroyObject) << name;
        EXPECT_EQ(moveCalls > moveBefore, !destroyObject) << name;
        // In the second pass the move loops forever, so the object has to go for the count at the
        // end to reach 0.
        if (!destroyObject) Destroy(&obj);
    }
    Run(0.1f);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenControl, OldHandleDoesNotReachTheTweenThatReusesItsSlot) {
    // Over within the 0.5 s run below, which frees its slot for the next tween.
    TweenHandle old = Tween::MoveX(a->transform(), 1, 0.25f);
    Run(0.5f);
    ASSERT_FALSE(old.IsActive());
    TweenHandle fresh = Tween::MoveX(b->transform(), 10, 1);
    old.Kill();
    // If this reached the new tween, it would loop and still be active after its second.
    old.SetLoops(-1);
    EXPECT_TRUE(fresh.IsPlaying());
    Run(1);
    EXPECT_FALSE(fresh.IsActive()) << "completed once, loops untouched by the stale handle";
    EXPECT_EQ(b->transform().position().x, 10.0f);
}

TEST_F(TweenControl, CallbacksMayStartAndKillTweens) {
    std::vector<const char*> log;
    // A chain: each completion starts the next leg on the same target.
    Tween::MoveX(a->transform(), 1, 0.5f).OnComplete([&] {
        log.push_back("leg1");
        Tween::MoveX(a->transform(), 2, 0.5f).OnComplete([&] { log.push_back("leg2"); });
    });
    // An update that kills a tween started after it, and one that kills itself.
    TweenHandle victim = Tween::MoveZ(b->transform(), 5, 1).OnComplete([&] { log.push_back("victim"); });
    // Declared before it is assigned, because the callback given to the tween refers to the handle
    // itself.
    TweenHandle self;
    int killerUpdates = 0;
    Tween::MoveY(b->transform(), 5, 1).OnUpdate([&] {
        // Stops the victim on the second update, long before its full second, so "victim" is never
        // logged.
        if (++killerUpdates == 2) victim.Kill();
    });
    self = Tween::ScaleX(b->transform(), 5, 1).OnUpdate([&] { self.Kill(); }).OnComplete([&] {
        log.push_back("self");
    });
    // A completion that kills every tween of its target, itself included, and starts enough
    // new ones to grow the pool while the pass is running.
    GameObject& c = r.scene().CreateObject("c");
    Tween::MoveX(c.transform(), 1, 0.25f).OnComplete([&] {
        log.push_back("burst");
        Tween::Kill(c.transform()); // itself, while completing
        for (int i = 0; i < 200; ++i)
            Tween::MoveY(c.transform(), static_cast<float>(i), 0.25f);
        // Clears the 200 new tweens before they move. Only the MoveZ started after this is left to
        // run.
        Tween::Kill(c.transform());
        Tween::MoveZ(c.transform(), 3, 0.25f);
    });
    Run(1.5f);
    // The burst comes at 0.25 s, leg1 at 0.5 s and leg2 at about 1 s. Neither "victim" nor "self"
    // may appear, since both were killed without completing.
    EXPECT_EQ(log, (std::vector<const char*>{"burst", "leg1", "leg2"}));
    EXPECT_EQ(a->transform().position().x, 2.0f);
    EXPECT_LT(b->transform().position().z, 5.0f);
    EXPECT_EQ(c.transform().position().y, 0.0f) << "the burst was killed before it moved";
    EXPECT_EQ(c.transform().position().z, 3.0f);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenControl, HandlesFromAnUnloadedSceneReadDead) {
    int calls = 0;
    TweenHandle h = Tween::MoveX(a->transform(), 10, 1).SetAutoKill(false).OnComplete([&calls] { ++calls; });
    Run(0.25f);
    // Loading another scene ends the tween while the test still holds its handle.
    r.Load([](Scene& s) { s.CreateObject("other"); }, "Next");
    EXPECT_FALSE(h.IsActive());
    h.PlayBackwards();
    // Asks for completion, yet OnComplete must not be called for a tween whose scene is gone.
    h.Kill(true);
    Tween::KillAll();
    Run(1);
    EXPECT_EQ(calls, 0);
}
