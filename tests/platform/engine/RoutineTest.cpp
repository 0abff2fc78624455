/*
 * Drives coroutines, delayed calls by name and events through a headless engine that a test
 * advances with Step and Run, so expectations can name an exact frame or time. Components record
 * what ran in plain fields; a test loads a scene, starts something, advances frames and compares
 * the record. Expected frame numbers count from zero at load, so an extra step in a setup would
 * shift them. The event tests need no runner, as Invoke calls the handlers directly.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    bool flag = false;
    RoutineHandle child;

    Routine Steps() {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second:" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(1.0f);
        log.push_back("after1s:" + std::to_string(Time::frameCount()));
    }
    Routine WaitFlag() {
        // The lambda captures this and reads flag at each check, so a test can set flag between
        // frames.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag:" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await WaitForSeconds(0.5f);
        log.push_back("child done");
    }
    Routine Parent() {
        log.push_back("parent start");
        // Child starts here and logs nothing until its half second is up; Parent's last entry has
        // to come after Child's.
        co_await StartCoroutine(Child());
        log.push_back("parent resumed");
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([this](Scene& s) {
            obj = &s.CreateObject("runner");
            runner = obj->AddComponent<Runner>();
        });
    }
    HeadlessRunner r;
    GameObject* obj = nullptr;
    Runner* runner = nullptr;
};

} // namespace

TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
    runner->StartCoroutine(runner->Steps());
    ASSERT_EQ(runner->log, (std::vector<std::string>{"first"}));
    r.Step(); // frame 1
    EXPECT_EQ(runner->log.back(), "second:1");
    // The wait begins at frame 1 and needs 60 frames of 1/60 s: 59 steps reach frame 60, still
    // short, and the next reaches 61.
    r.Step(59, 1.0f / 60.0f); // one second after the second step: frame 61
    EXPECT_EQ(runner->log.back(), "second:1");
    r.Step();
    EXPECT_EQ(runner->log.back(), "after1s:61");
}

TEST_F(Routines, WaitUntilPassesAtOnceWhenAlreadyTrueAndOtherwiseChecksEachFrame) {
    runner->flag = true;
    runner->StartCoroutine(runner->WaitFlag());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"flag:0"}));
    runner->log.clear();
    runner->flag = false;
    runner->StartCoroutine(runner->WaitFlag());
    r.Step(3);
    EXPECT_TRUE(runner->log.empty());
    runner->flag = true;
    r.Step();
    // Frames 1 to 3 found flag false; it was set after frame 3, so frame 4 is the first check that
    // passes.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"flag:4"}));
}

TEST_F(Routines, StartAndWaitForAnotherRoutine) {
    runner->StartCoroutine(runner->Parent());
    // 0.45 s is short of the child's 0.5 s; another 0.1 s makes 0.55 s, enough for the child to
    // end and the parent to go on.
    r.Run(0.45f);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start"}));
    r.Run(0.1f);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start", "child done", "parent resumed"}));
}

TEST_F(Routines, StopByHandleAndEndOnDeactivateOrDestroy) {
    RoutineHandle h = runner->StartCoroutine(runner->Forever());
    EXPECT_TRUE(h.running());
    r.Step(2);
    runner->StopCoroutine(h);
    EXPECT_FALSE(h.running());
    size_t ticks = runner->log.size();
    r.Step(2);
    EXPECT_EQ(runner->log.size(), ticks);

    RoutineHandle a = runner->StartCoroutine(runner->Forever());
    RoutineHandle b = runner->StartCoroutine(runner->Steps());
    obj->SetActive(false);
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
    ticks = runner->log.size();
    obj->SetActive(true);
    r.Step(3);
    EXPECT_EQ(runner->log.size(), ticks); // deactivation ended them for good

    RoutineHandle c = runner->StartCoroutine(runner->Forever());
    // From here the test asks only the handle and no longer goes through obj or runner.
    Destroy(obj);
    EXPECT_FALSE(c.running());
    r.Step(2);
}

namespace {
// Starts a routine from its Update at a chosen frame; the routine waits one frame.
struct UpdateStarter : Component {
    uint64_t startAt = 3;
    std::vector<uint64_t> frames;
    void Update() override {
        // Equality starts the routine in one frame only; a second start would add entries to
        // frames and break the final size check of 2.
        if (Time::frameCount() == startAt) StartCoroutine(OneFrame());
    }
    Routine OneFrame() {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
        frames.push_back(Time::frameCount());
    }
};
} // namespace

TEST(RoutinesFromUpdate, AOneFrameWaitStartedInUpdateResumesTheNextFrame) {
    HeadlessRunner r;
    UpdateStarter* starter = nullptr;
    r.Load([&](Scene& s) { starter = s.CreateObject("starter").AddComponent<UpdateStarter>(); });
    r.Step(3);
    EXPECT_EQ(starter->frames, (std::vector<uint64_t>{3})) << "not resumed in the frame it began";
    r.Step();
    EXPECT_EQ(starter->frames, (std::vector<uint64_t>{3, 4}));
    r.Step(2);
    EXPECT_EQ(starter->frames.size(), 2u);
}

TEST_F(Routines, CannotStartOnInactiveObject) {
    obj->SetActive(false);
    // Forever() is called before StartCoroutine can refuse it, yet the log stays empty: calling a
    // routine method only creates the routine, and its first step belongs to the start.
    RoutineHandle h = runner->StartCoroutine(runner->Forever());
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(r.log().Contains("inactive", LogLevel::Warning));
}

namespace {
struct Caller : Component {
    std::vector<double> times;
    int once = 0;
    Caller() {
        Method("Tick", [this] { times.push_back(Time::timeAsDouble()); });
        Method("Once", [this] { ++once; });
    }
};
} // namespace

TEST(DelayedCallsTest, InvokeRepeatingCarriesOvershootWithoutDrift) {
    HeadlessRunner r;
    Caller* c = nullptr;
    r.Load([&](Scene& s) { c = s.CreateObject("c").AddComponent<Caller>(); });
    c->InvokeRepeating("Tick", 0.3f, 0.3f);
    // Frames of 0.25 s: calls land at 0.5, 0.75, 1.0, 1.25, 1.5 ... never slipping a period.
    r.Step(40, 0.25f);
    // Each due time counts from the previous due time, not from the frame that ran the call.
    // Counting from the frame would give 0.5, 1.0, 1.5 ... and just 20 calls.
    ASSERT_EQ(c->times.size(), 33u); // floor(10 / 0.3) calls in 10 s
    for (size_t i = 0; i < c->times.size(); ++i) {
        double due = 0.3 * static_cast<double>(i + 1);
        // The 1e-9 absorbs rounding where a due time falls on a frame, such as the fifth at 1.5;
        // the upper bound says no call comes a whole frame late.
        EXPECT_GE(c->times[i] + 1e-9, due);
        EXPECT_LT(c->times[i], due + 0.25);
    }
    EXPECT_TRUE(c->IsInvoking("Tick"));
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    r.Step(8, 0.25f);
    EXPECT_EQ(c->times.size(), 33u);
}

TEST(DelayedCallsTest, SeveralPendingOfOneNameCancelTogetherAndDieWithTheComponent) {
    HeadlessRunner r;
    Caller* c = nullptr;
    r.Load([&](Scene& s) { c = s.CreateObject("c").AddComponent<Caller>(); });
    c->Invoke("Once", 1.0f);
    c->Invoke("Once", 2.0f);
    r.Run(1.5f);
    EXPECT_EQ(c->once, 1);
    c->Invoke("Once", 0.2f);
    // Two calls are pending here, due at 2.0 and 1.7 s; running on to 3.5 s passes both times, and
    // once stays 1.
    c->CancelInvoke("Once");
    r.Run(2.0f);
    EXPECT_EQ(c->once, 1);

    c->Invoke("Once", 0.5f);
    Destroy(&c->gameObject());
    r.Run(1.0f);
    EXPECT_EQ(r.world().invokes().pendingCount(), 0u);
}

TEST(DelayedCallsTest, CancellingOneNameLeavesTheComponentsOtherNamesPending) {
    HeadlessRunner r;
    Caller* c = nullptr;
    r.Load([&](Scene& s) { c = s.CreateObject("c").AddComponent<Caller>(); });
    c->InvokeRepeating("Tick", 0.5f, 0.5f);
    c->Invoke("Once", 1.0f);
    c->CancelInvoke("Once");
    EXPECT_FALSE(c->IsInvoking("Once"));
    EXPECT_TRUE(c->IsInvoking("Tick"));
    r.Step(20, 0.1f);
    EXPECT_EQ(c->once, 0);
    // Two seconds hold ticks at 0.5, 1.0, 1.5 and 2.0, the last one due in the final frame.
    EXPECT_EQ(c->times.size(), 4u);

    // The other way round: the repeating name stops, the single call still comes.
    c->Invoke("Once", 0.3f);
    c->CancelInvoke("Tick");
    r.Step(10, 0.1f);
    EXPECT_EQ(c->once, 1);
    EXPECT_EQ(c->times.size(), 4u);
}

TEST(DelayedCallsTest, ACallDueExactlyAtAFramesTimeRunsInThatFrame) {
    HeadlessRunner r;
    Caller* c = nullptr;
    r.Load([&](Scene& s) { c = s.CreateObject("c").AddComponent<Caller>(); });
    c->Invoke("Once", 0.5f);
    c->InvokeRepeating("Tick", 0.2f, 0.2f);
    r.Step(4, 0.1f);
    EXPECT_EQ(c->once, 0);
    r.Step(1, 0.1f); // game time 0.5
    EXPECT_EQ(c->once, 1);
    EXPECT_EQ(Time::frameCount(), 5u);
    // Repeating calls land on their frames too: 0.2 at frame 2, 0.4 at frame 4, 0.6 at frame 6.
    r.Step(1, 0.1f);
    ASSERT_EQ(c->times.size(), 3u);
    for (size_t i = 0; i < c->times.size(); ++i)
        EXPECT_NEAR(c->times[i], 0.2 * static_cast<double>(i + 1), 1e-9) << i;
}

TEST(DelayedCallsTest, UnknownMethodNameLogsAWarning) {
    HeadlessRunner r;
    Caller* c = nullptr;
    r.Load([&](Scene& s) { c = s.CreateObject("c").AddComponent<Caller>(); });
    c->Invoke("Nope", 0.1f);
    EXPECT_TRUE(r.log().Contains("Nope", LogLevel::Warning));
    EXPECT_FALSE(c->IsInvoking());
}

namespace {
struct Listener {
    int hits = 0;
    int sum = 0;
    void OnPing() { ++hits; }
    void OnValue(int v) { sum += v; }
};
} // namespace

TEST(EventTest, AddRemoveAndRaiseInOrder) {
    Event<> ping;
    Listener a, b;
    std::vector<int> order;
    ping += Delegate<>(&a, &Listener::OnPing);
    ping += [&] { order.push_back(1); };
    ping += Delegate<>(&b, &Listener::OnPing);
    ping.Invoke();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    // A new delegate built from the same object and method matches the one added, so no copy has
    // to be kept for removal.
    ping -= Delegate<>(&a, &Listener::OnPing);
    ping.Invoke();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 2);
    EXPECT_EQ(order.size(), 2u);

    Event<int> value;
    value += Delegate<int>(&a, &Listener::OnValue);
    value(5);
    value(7);
    EXPECT_EQ(a.sum, 12);
}

TEST(EventTest, HandlersMaySubscribeAndUnsubscribeWhileRaised) {
    Event<> e;
    int late = 0, self = 0;
    // Declared before it gets its value because the lambda captures the variable by reference, to
    // remove itself later.
    Delegate<> selfRemoving;
    selfRemoving = Delegate<>([&] {
        ++self;
        e -= selfRemoving;
        e += [&] { ++late; };
    });
    e += selfRemoving;
    e.Invoke();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 0); // added during the raise: runs from the next one
    e.Invoke();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 1);

    SceneEvent<> bound;
    EXPECT_EQ(bound.listenerCount(), 0u);
    bound.Invoke(); // nothing bound: nothing happens
    int calls = 0;
    bound.AddListener([&] { ++calls; });
    bound.AddListener([&] { calls *= 10; });
    bound.Invoke();
    // Checks the order of binding too: 0 + 1, then times 10, is 10, while the reverse order would
    // give 1.
    EXPECT_EQ(calls, 10);
}

TEST(EventTest, SceneEventSurvivesRebindingWhileRaised) {
    SceneEvent<int> e;
    std::vector<int> seen;
    e.AddListener([&](int v) {
        seen.push_back(v);
        // The handler goes on using its captures after removing itself, so the event has to keep a
        // running callable alive.
        e.RemoveAllListeners(); // a bound call that rebinds its own event
        e.AddListener([&](int w) { seen.push_back(w * 100); });
    });
    e.AddListener([&](int v) { seen.push_back(-v); });
    e.Invoke(1);
    e.Invoke(2);
    // The first raise gives 1, then -1 from a listener already removed but still part of that
    // raise. The new listener joins at the second raise: 2 * 100 = 200.
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 200}));
}
