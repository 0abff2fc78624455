/*
 * Builds small scenes with a headless runner and checks trigger contacts, shape overlap, falling
 * bodies, character movement, fixed stepping and random numbers. Scenes are set up inside Load,
 * then Step or Run advances frames, and physics steps happen within those frames. Zone and Visitor
 * count the callbacks they receive, and the tests read these counters directly between frames.
 * Pointers taken during Load are used for as long as the test has not destroyed their target.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A zone that advances a dwell timer by the step time at every stay contact, like the game's zones.
struct Zone : Component {
    int enters = 0, exits = 0;
    // Seconds summed over stay contacts, so two players inside for one step of 0.02 add 0.04.
    float dwell = 0;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().CompareTag("Player")) ++enters;
    }
    void OnTriggerStay(Collider& other) override {
        // The callback runs inside a physics step, where deltaTime is the fixed step and not the
        // frame time. In FixedStep a frame of 0.01 still adds 0.02 here.
        if (other.gameObject().CompareTag("Player")) dwell += Time::deltaTime();
    }
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject().CompareTag("Player")) ++exits;
    }
};

// Sits on the player's side of the contact and counts without a tag check, which shows that the
// callbacks also reach the object whose collider is no trigger.
struct Visitor : Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// The box is centred on the object, so a zone at x = 10 reaches from 9 to 11.
GameObject& makeZone(Scene& s, Vector3 at) {
    GameObject& z = s.CreateObject("zone");
    z.transform().setPosition(at);
    auto* box = z.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(2, 2, 2);
    z.AddComponent<Zone>();
    return z;
}

GameObject& makePlayer(Scene& s, Vector3 at, std::string name = "player") {
    GameObject& p = s.CreateObject(std::move(name));
    p.setTag("Player");
    p.transform().setPosition(at);
    auto* cap = p.AddComponent<CapsuleCollider>();
    cap->radius = 0.3f;
    cap->height = 1.8f;
    // Raises the capsule by half its height, so it spans 0 to 1.8 above the object's position and
    // the position marks the feet.
    cap->center = Vector3(0, 0.9f, 0);
    p.AddComponent<Visitor>();
    return p;
}

} // namespace

TEST(Triggers, StayComesOncePerStepSoTwoVisitorsDwellTwiceAsFast) {
    HeadlessRunner r;
    Zone* one = nullptr;
    Zone* two = nullptr;
    r.Load([&](Scene& s) {
        one = makeZone(s, Vector3(0, 0, 0)).GetComponent<Zone>();
        // Far enough from the first zone that no player can touch both.
        two = makeZone(s, Vector3(10, 0, 0)).GetComponent<Zone>();
        makePlayer(s, Vector3(0, 0, 0), "a");
        makePlayer(s, Vector3(10, 0, 0), "b");
        makePlayer(s, Vector3(10.2f, 0, 0), "c");
    });
    r.Run(1.0f, 0.01f); // 50 physics steps of 0.02
    EXPECT_EQ(one->enters, 1);
    EXPECT_EQ(two->enters, 2);
    // The first step reports enter, later steps report stay.
    EXPECT_NEAR(one->dwell, 0.98f, 1e-4f);
    EXPECT_NEAR(two->dwell, 2 * 0.98f, 1e-4f);
}

TEST(Triggers, LeavingDeactivatingAndDestroyingReportExitToTheOtherSide) {
    HeadlessRunner r;
    Zone* zone = nullptr;
    GameObject* player = nullptr;
    r.Load([&](Scene& s) {
        zone = makeZone(s, Vector3(0)).GetComponent<Zone>();
        player = &makePlayer(s, Vector3(0));
    });
    r.Step(3);
    ASSERT_EQ(zone->enters, 1);
    Visitor* v = player->GetComponent<Visitor>();
    EXPECT_EQ(v->enters, 1); // both objects hear the contact

    // The zone ends at x = 1 and the capsule now starts at 4.7, so the next physics step finds
    // them apart.
    player->transform().setPosition(Vector3(5, 0, 0));
    r.Step(3);
    EXPECT_EQ(zone->exits, 1);
    EXPECT_EQ(v->exits, 1);

    player->transform().setPosition(Vector3(0));
    r.Step(3);
    EXPECT_EQ(zone->enters, 2);
    // No step runs before the check: deactivating has to report the exit within the call itself.
    player->SetActive(false);
    EXPECT_EQ(zone->exits, 2);
    player->SetActive(true);
    r.Step(3);
    EXPECT_EQ(zone->enters, 3);
    // The player and its Visitor must not be used after this, so from here on just the zone's
    // counter is read.
    Destroy(player);
    EXPECT_EQ(zone->exits, 3);
    // Further steps must not report the ended contact a second time.
    r.Step(3);
    EXPECT_EQ(zone->exits, 3);
}

TEST(Triggers, RemovingTheTriggerComponentReportsNothingFurther) {
    HeadlessRunner r;
    GameObject* z = nullptr;
    r.Load([&](Scene& s) {
        z = &makeZone(s, Vector3(0));
        makePlayer(s, Vector3(0));
    });
    // The contact has to be running before the collider goes, or an unchanged dwell would prove
    // nothing.
    r.Step(3);
    Zone* zone = z->GetComponent<Zone>();
    float dwell = zone->dwell;
    // Takes away the collider alone. The Zone component stays on its object, so its timer can
    // still be read.
    Destroy(z->GetComponent<BoxCollider>());
    r.Step(5);
    EXPECT_EQ(zone->dwell, dwell);
}

TEST(Triggers, ShapesOverlapAsTheirGeometrySays) {
    // Along x the box shows an edge at 0.707, so contact ends at 0.907: 0.85 touches and 0.95 does
    // not. On the diagonal a face lies at 0.5, so contact ends at 0.7: (0.45, 0.45) is 0.636 away
    // and touches, (0.62, 0.62) is 0.877 away and does not.
    struct Case {
        const char* name;
        Vector3 spherePos;
        bool overlaps;
    };
    // A unit box at the origin rotated 45 degrees about y against a sphere of radius 0.2.
    const Case cases[] = {
        {"centre", {0, 0, 0}, true},
        {"along a face normal, inside", {0.85f, 0, 0}, true}, // corner reaches sqrt(0.5)+0.2
        {"beyond the corner", {0.95f, 0, 0}, false},
        {"diagonal, face of the rotated box", {0.45f, 0, 0.45f}, true},
        {"diagonal, past the face", {0.62f, 0, 0.62f}, false},
    };
    HeadlessRunner r;
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    r.Load([&](Scene& s) {
        GameObject& b = s.CreateObject("box");
        b.transform().setRotation(Quat::Euler(0, 45, 0));
        box = b.AddComponent<BoxCollider>();
        GameObject& sp = s.CreateObject("sphere");
        sphere = sp.AddComponent<SphereCollider>();
        sphere->radius = 0.2f;
    });
    for (const Case& c : cases) {
        sphere->transform().setPosition(c.spherePos);
        // No frame runs between moving the sphere and this call, so worldShape must reflect the
        // new position at once.
        EXPECT_EQ(Collider::Overlap(box->worldShape(), sphere->worldShape()), c.overlaps) << c.name;
    }
}

TEST(Bodies, FallOntoTheFloorAndCanBeRemoved) {
    HeadlessRunner r;
    GameObject* item = nullptr;
    r.Load([&](Scene& s) {
        item = &s.CreateObject("item");
        item->transform().setPosition(Vector3(0, 3, 0));
        auto* box = item->AddComponent<BoxCollider>();
        box->size = Vector3(0.4f);
        item->AddComponent<Rigidbody>();
    });
    r.Run(0.2f);
    float midAir = item->transform().position().y;
    EXPECT_LT(midAir, 3.0f);
    EXPECT_GT(midAir, 0.2f);
    r.Run(2.0f);
    // The scene holds no floor object, so the body lands on the ground at y = 0 and its centre
    // rests at half the box size, 0.2.
    EXPECT_NEAR(item->transform().position().y, 0.2f, 1e-4f);
    // Without its Rigidbody the item must hang where it is put, even with its collider still
    // attached.
    Destroy(item->GetComponent<Rigidbody>());
    item->transform().setPosition(Vector3(0, 1, 0));
    r.Run(1.0f);
    EXPECT_FLOAT_EQ(item->transform().position().y, 1.0f);
}

TEST(CharacterControllerTest, SlidesAlongAWallWithoutGravity) {
    HeadlessRunner r;
    CharacterController* cc = nullptr;
    r.Load([&](Scene& s) {
        GameObject& wall = s.CreateObject("wall");
        wall.transform().setPosition(Vector3(0, 1, 2));
        wall.AddComponent<BoxCollider>()->size = Vector3(10, 2, 1);
        GameObject& p = s.CreateObject("player");
        p.transform().setPosition(Vector3(0, 0, 0));
        cc = p.AddComponent<CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2.0f;
        cc->center = Vector3(0, 1, 0);
    });
    // Walk diagonally into the wall: z stops at the wall's face, x keeps going.
    for (int i = 0; i < 60; ++i) {
        // The 60 moves ask for 3.0 along both axes. The wall may take away the z part but must not
        // slow x.
        cc->Move(Vector3(0.05f, 0, 0.05f));
        r.Step();
    }
    Vector3 p = cc->transform().position();
    EXPECT_NEAR(p.z, 1.0f, 1e-3f); // wall face at z = 1.5 minus the radius
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

TEST(FixedStep, LongFramesAreCappedAndStepsAccumulate) {
    HeadlessRunner r;
    Zone* zone = nullptr;
    r.Load([&](Scene& s) {
        zone = makeZone(s, Vector3(0)).GetComponent<Zone>();
        makePlayer(s, Vector3(0));
    });
    r.Step(1, 0.03f); // one step (0.02), 0.01 carried
    r.Step(1, 0.01f); // carried + 0.01 = one more step
    EXPECT_EQ(zone->enters, 1);
    EXPECT_NEAR(zone->dwell, 0.02f, 1e-6f);
    r.Step(1, 5.0f); // cut to the maximum frame time: at most a third of a second of steps
    // The frame's allowance is about 17 steps of 0.02, where 5 seconds uncut would give 250.
    EXPECT_LE(zone->dwell, 0.02f + 0.34f);
    // Read outside a physics step, deltaTime is the length of the frame after the cut.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
}

TEST(RandomTest, RangesAndSeeding) {
    HeadlessRunner r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        // The integer range leaves out its upper bound, so 1 to 101 yields 1 to 100. The float
        // range is allowed to return its upper bound.
        int v = Random::Range(1, 101);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        sawLow |= v == 1;
        sawHigh |= v == 100;
        float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    // Seeding again with the same number restarts the sequence, so the first draw repeats.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}
