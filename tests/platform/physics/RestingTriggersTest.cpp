// Stacks of triggers lying on each other, as coin piles do: a resting pair is only reported where
// some component on either side has an OnTriggerStay, yet every contact still begins and ends.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> heard;

// Hears contacts begin and end, never stay, like a coin pile.
struct Pile : Component {
    std::map<std::string, int> enters, exits;
    void OnTriggerEnter(Collider& other) override { ++enters[other.gameObject().name()]; }
    void OnTriggerExit(Collider& other) override { ++exits[other.gameObject().name()]; }
};

struct Listener : Component {
    std::map<std::string, int> stays;
    int total() const {
        int n = 0;
        for (const auto& [name, count] : stays)
            n += count;
        return n;
    }
    void OnTriggerStay(Collider& other) override {
        ++stays[other.gameObject().name()];
        heard.push_back(gameObject().name() + "<" + other.gameObject().name());
    }
};
// Gets its OnTriggerStay from the class above.
struct DerivedListener : Listener {};
struct Quiet : Component {
    void OnTriggerEnter(Collider&) override {}
};

// On its first stay with `from` it takes `bounced` off the stack and puts it back at once.
struct Bouncer : Listener {
    std::string from;
    GameObject* bounced = nullptr;
    void OnTriggerStay(Collider& other) override {
        Listener::OnTriggerStay(other);
        if (!bounced || other.gameObject().name() != from) return;
        bounced->SetActive(false);
        bounced->SetActive(true);
        bounced = nullptr;
    }
};

GameObject& makePile(Scene& s, const std::string& name, Vector3 at = Vector3(0)) {
    GameObject& o = s.CreateObject(name);
    o.transform().setPosition(at);
    auto* sphere = o.AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.5f;
    o.AddComponent<Pile>();
    return o;
}

// One physics step a frame.
constexpr float kStep = 0.02f;

} // namespace

TEST(RestingTriggers, ClassesWithTheirOwnOnTriggerStayAreTold) {
    EXPECT_TRUE(definesTriggerStay<Listener>());
    EXPECT_TRUE(definesTriggerStay<DerivedListener>());
    EXPECT_FALSE(definesTriggerStay<Pile>());
    EXPECT_FALSE(definesTriggerStay<Quiet>());
    EXPECT_FALSE(definesTriggerStay<SphereCollider>());
}

TEST(RestingTriggers, AListenerInAStackHearsEveryPileEveryStepAndEveryContactEnds) {
    constexpr int kPiles = 40;
    HeadlessRunner r;
    std::vector<GameObject*> piles;
    Listener* listener = nullptr;
    r.Load([&](Scene& s) {
        for (int i = 0; i < kPiles; ++i)
            piles.push_back(&makePile(s, "p" + std::to_string(i)));
        listener = piles[7]->AddComponent<Listener>();
    });
    r.Step(1, kStep); // enters
    for (GameObject* p : piles)
        ASSERT_EQ(p->GetComponent<Pile>()->enters.size(), static_cast<size_t>(kPiles - 1)) << p->name();
    r.Step(10, kStep);
    EXPECT_EQ(listener->total(), 10 * (kPiles - 1));
    EXPECT_EQ(listener->stays["p0"], 10);
    EXPECT_EQ(listener->stays["p39"], 10);

    // One walks off: every pile it lay on hears it go, and it hears them all.
    piles[3]->transform().setPosition(Vector3(5, 0, 0));
    r.Step(1, kStep);
    EXPECT_EQ(piles[3]->GetComponent<Pile>()->exits.size(), static_cast<size_t>(kPiles - 1));
    EXPECT_EQ(piles[0]->GetComponent<Pile>()->exits["p3"], 1);
    EXPECT_EQ(piles[39]->GetComponent<Pile>()->exits["p3"], 1);

    // Deactivated and destroyed ones end their contacts at once, told to the piles still there.
    piles[5]->SetActive(false);
    EXPECT_EQ(piles[0]->GetComponent<Pile>()->exits["p5"], 1);
    EXPECT_EQ(piles[39]->GetComponent<Pile>()->exits["p5"], 1);
    Pile* gone = piles[6]->GetComponent<Pile>();
    const std::map<std::string, int> before = gone->exits;
    Destroy(piles[6]);
    EXPECT_EQ(gone->exits, before);
    EXPECT_EQ(piles[39]->GetComponent<Pile>()->exits["p6"], 1);
    EXPECT_EQ(listener->stays["p6"], 11); // hears it go, not stay
    EXPECT_EQ(piles[7]->GetComponent<Pile>()->exits["p6"], 1);

    listener->stays.clear();
    r.Step(5, kStep);
    EXPECT_EQ(listener->total(), 5 * (kPiles - 4));
    EXPECT_EQ(listener->stays.count("p3"), 0u);
    EXPECT_EQ(listener->stays.count("p5"), 0u);

    // Back on the stack: contacts begin again, and the listener hears it stay.
    piles[3]->transform().setPosition(Vector3(0));
    piles[5]->SetActive(true);
    r.Step(3, kStep);
    EXPECT_EQ(piles[0]->GetComponent<Pile>()->enters["p3"], 2);
    EXPECT_EQ(piles[0]->GetComponent<Pile>()->enters["p5"], 2);
    EXPECT_EQ(listener->stays["p3"], 2);
    EXPECT_EQ(listener->stays["p5"], 2);
}

TEST(RestingTriggers, AListenerAddedAtRunTimeHearsPilesThatNeverMoved) {
    HeadlessRunner r;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    r.Load([&](Scene& s) {
        a = &makePile(s, "a");
        b = &makePile(s, "b");
        makePile(s, "far", Vector3(10, 0, 0));
    });
    r.Step(5, kStep);
    auto* late = b->AddComponent<DerivedListener>();
    r.Step(4, kStep);
    EXPECT_EQ(late->stays["a"], 4);
    EXPECT_EQ(late->stays.count("far"), 0u);
    EXPECT_TRUE(b->hearsTriggerStay());

    // Taken off again, the object stops counting as a listener once it is gone.
    Destroy(late);
    r.Step(1, kStep);
    EXPECT_FALSE(b->hearsTriggerStay());
    // A listener on the other side of the pair hears it as well.
    auto* other = a->AddComponent<Listener>();
    r.Step(2, kStep);
    EXPECT_EQ(other->stays["b"], 2);
}

TEST(RestingTriggers, StaysComeInRegistrationOrderOfThePairs) {
    HeadlessRunner r;
    r.Load([&](Scene& s) {
        makePile(s, "p0");
        makePile(s, "p1").AddComponent<Listener>();
        makePile(s, "p2");
        makePile(s, "p3").AddComponent<Listener>();
    });
    r.Step(2, kStep);
    heard.clear();
    r.Step(1, kStep);
    // Pairs by their earlier side, then their later; within a pair the earlier side first.
    EXPECT_EQ(heard, (std::vector<std::string>{"p1<p0", "p3<p0", "p1<p2", "p1<p3", "p3<p1", "p3<p2"}));
}

TEST(RestingTriggers, AMoverThroughAStackMeetsAndLeavesEveryPile) {
    constexpr int kPiles = 25;
    HeadlessRunner r;
    std::vector<GameObject*> piles;
    GameObject* walker = nullptr;
    r.Load([&](Scene& s) {
        for (int i = 0; i < kPiles; ++i)
            piles.push_back(&makePile(s, "p" + std::to_string(i)));
        walker = &makePile(s, "walker", Vector3(-3, 0, 0));
        walker->AddComponent<Listener>();
    });
    for (int i = 0; i <= 60; ++i) {
        walker->transform().setPosition(Vector3(-3.05f + 0.1f * static_cast<float>(i), 0, 0));
        r.Step(1, kStep);
    }
    Pile* w = walker->GetComponent<Pile>();
    Listener* l = walker->GetComponent<Listener>();
    EXPECT_EQ(w->enters.size(), static_cast<size_t>(kPiles));
    EXPECT_EQ(w->exits.size(), static_cast<size_t>(kPiles));
    for (GameObject* p : piles) {
        EXPECT_EQ(p->GetComponent<Pile>()->enters["walker"], 1) << p->name();
        EXPECT_EQ(p->GetComponent<Pile>()->exits["walker"], 1) << p->name();
        // Overlapping while the centres are under a metre apart: 20 steps, the first an enter.
        EXPECT_EQ(l->stays[p->name()], 19) << p->name();
    }
}

TEST(RestingTriggers, AContactEndedByACallbackIsNotReportedLaterInTheSameStep) {
    HeadlessRunner r;
    Bouncer* bouncer = nullptr;
    GameObject* p3 = nullptr;
    r.Load([&](Scene& s) {
        makePile(s, "p0");
        bouncer = makePile(s, "p1").AddComponent<Bouncer>();
        makePile(s, "p2");
        p3 = &makePile(s, "p3");
    });
    r.Step(2, kStep);
    heard.clear();
    bouncer->from = "p0";
    bouncer->bounced = p3;
    r.Step(1, kStep);
    // Back at once, p3 is a new contact: it begins again next step and stays after that.
    EXPECT_EQ(heard, (std::vector<std::string>{"p1<p0", "p1<p2"}));
    heard.clear();
    r.Step(2, kStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"p1<p0", "p1<p2", "p1<p0", "p1<p2", "p1<p3"}));
    EXPECT_EQ(p3->GetComponent<Pile>()->enters["p1"], 2);
}
