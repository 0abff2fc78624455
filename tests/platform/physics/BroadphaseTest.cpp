/*
 * Runs small scenes headlessly, one physics step at a time, and checks which trigger callbacks
 * colliders receive, in what order and how often, and how a character controller is stopped by a
 * box. Scenes are built inside Load, which stores pointers that the test reads after stepping.
 * Listener components collect callbacks as text, so a whole history can be compared with one list.
 * Trigger changes made between steps are heard at the following Step, while the controller's Move
 * answers at once. The step that starts an overlap gives an enter and no stay, so stay counts are
 * one below the steps spent together.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kStep = 0.02f; // one physics step a frame

// Everything an object hears, in order, as "E other" / "S other" / "X other".
struct Ear : Component {
    // Holds enters and exits only; stays go to the counters below, so a long rest does not swell
    // the lists that are compared whole.
    std::vector<std::string> heard;
    int stays = 0;
    // Sums the delta time seen inside the stay callback, which shows that a physics callback reads
    // the step length: 499 stays of 0.02 s give 9.98 s.
    float dwell = 0;
    void OnTriggerEnter(Collider& o) override { heard.push_back("E " + o.gameObject().name()); }
    void OnTriggerStay(Collider&) override {
        ++stays;
        dwell += Time::deltaTime();
    }
    void OnTriggerExit(Collider& o) override { heard.push_back("X " + o.gameObject().name()); }
};

// Size is the full edge length, so Vector3(1) reaches 0.5 to either side of the position. Boxes
// are triggers by default and spheres are not, so a default box and sphere make a pair with
// exactly one trigger, and the Ears on both sides still hear it.
Ear& box(Scene& s, const std::string& name, Vector3 at, Vector3 size, bool trigger = true) {
    GameObject& o = s.CreateObject(name);
    o.transform().setPosition(at);
    auto* b = o.AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return *o.AddComponent<Ear>();
}

Ear& sphere(Scene& s, const std::string& name, Vector3 at, float radius, bool trigger = false) {
    GameObject& o = s.CreateObject(name);
    o.transform().setPosition(at);
    auto* c = o.AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return *o.AddComponent<Ear>();
}

} // namespace

// Covers both kinds of pair: two boxes at rest that must go on hearing stay although neither
// moves, and a moving sphere against boxes that never move themselves. The left box spans x 1.2 to
// 2.2 and the right one 2.0 to 3.0, so they overlap by 0.2 from the first step.
TEST(Broadphase, RestingPairsKeepHearingStayAndAMoverMeetsEveryRestingBoxItCrosses) {
    HeadlessRunner r;
    Ear* left = nullptr;
    Ear* right = nullptr;
    std::vector<Ear*> row;
    Ear* mover = nullptr;
    r.Load([&](Scene& s) {
        // Two boxes that touch and never move, across a cell border.
        left = &box(s, "left", Vector3(1.7f, 0, 30), Vector3(1));
        right = &box(s, "right", Vector3(2.5f, 0, 30), Vector3(1));
        // Resting boxes every 5 m from -20 to 20, on both sides of the origin's cells.
        for (int i = 0; i < 9; ++i)
            row.push_back(&box(s, "r" + std::to_string(i), Vector3(-20.0f + 5.0f * i, 0, 0), Vector3(1)));
        mover = &sphere(s, "mover", Vector3(-25, 0, 0), 0.25f);
    });
    GameObject& m = mover->gameObject();
    const int steps = 500;
    for (int i = 0; i < steps; ++i) {
        // Moving before the step lets that step test the new position; after 500 rounds the sphere
        // has gone from x = -25 to 25, past the last box at 20.
        m.transform().Translate(Vector3(0.1f, 0, 0)); // 5 m/s: 50 m in all
        r.Step(1, kStep);
    }
    EXPECT_EQ(left->heard, std::vector<std::string>{"E right"});
    EXPECT_EQ(right->heard, std::vector<std::string>{"E left"});
    EXPECT_EQ(left->stays, steps - 1);
    EXPECT_NEAR(left->dwell, (steps - 1) * kStep, 1e-3f);
    std::vector<std::string> met;
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row[i]->heard, (std::vector<std::string>{"E mover", "X mover"}));
        // Inside for 1.5 m of travel (box half-width plus radius, both sides): 15 steps less the entry.
        EXPECT_NEAR(row[i]->stays, 14, 1);
        met.push_back("E r" + std::to_string(i));
        met.push_back("X r" + std::to_string(i));
    }
    // Enters and exits alternate because the boxes are 5 m apart and contact lasts only 1.5 m, so
    // the sphere has left one before it reaches the next.
    EXPECT_EQ(mover->heard, met);
}

// At first the zone ends at x = 0.5 and the ball begins at 2.5, so they are apart. Each change but
// the last closes that gap by another route: a size of 6 takes the zone to 3, a radius of 3 takes
// the ball back to 0, and a scale of 7 takes the zone to 3.5. Position alone therefore cannot
// decide whether a collider needs looking at again.
TEST(Broadphase, AResizedMovedOrSwitchedColliderIsSeenAtTheNextStep) {
    struct Case {
        const char* name;
        // Changes the scene after the zone and the ball have rested apart (or together) a while.
        void (*change)(GameObject& zone, GameObject& ball, GameObject& holder);
        std::vector<std::string> zoneHears;
    };
    const Case cases[] = {
        {"zone grows",
         [](GameObject& z, GameObject&, GameObject&) { z.GetComponent<BoxCollider>()->size = Vector3(6); },
         {"E ball"}},
        {"ball grows",
         [](GameObject&, GameObject& b, GameObject&) { b.GetComponent<SphereCollider>()->radius = 3.0f; },
         {"E ball"}},
        {"zone centre shifts",
         [](GameObject& z, GameObject&, GameObject&) {
             // Only the collider's local offset changes here, not the transform; the box now spans
             // x 2 to 3 and overlaps the ball.
             z.GetComponent<BoxCollider>()->center = Vector3(2.5f, 0, 0);
         },
         {"E ball"}},
        {"parent of the ball moves",
         [](GameObject&, GameObject&, GameObject& h) { h.transform().setPosition(Vector3(-2.5f, 0, 0)); },
         {"E ball"}},
        {"zone scaled up",
         [](GameObject& z, GameObject&, GameObject&) { z.transform().setLocalScale(Vector3(7)); },
         {"E ball"}},
        {"nothing changes", [](GameObject&, GameObject&, GameObject&) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRunner r;
        Ear* zone = nullptr;
        Ear* ball = nullptr;
        GameObject* holder = nullptr;
        r.Load([&](Scene& s) {
            zone = &box(s, "zone", Vector3(0), Vector3(1));
            holder = &s.CreateObject("holder");
            holder->transform().setPosition(Vector3(0));
            ball = &sphere(s, "ball", Vector3(3, 0, 0), 0.5f);
            // The holder sits at the origin, so the ball stays at x = 3 until the holder moves.
            // Moving it to -2.5 puts the ball at 0.5 without touching the ball's own transform.
            ball->transform().SetParent(&holder->transform());
        });
        r.Step(10, kStep);
        ASSERT_TRUE(zone->heard.empty());
        c.change(zone->gameObject(), ball->gameObject(), *holder);
        r.Step(1, kStep);
        EXPECT_EQ(zone->heard, c.zoneHears);
        // And from then on the pair rests together.
        r.Step(5, kStep);
        // The same list again means that the pair neither ended nor entered a second time while at
        // rest.
        EXPECT_EQ(zone->heard, c.zoneHears);
        EXPECT_EQ(zone->stays, c.zoneHears.empty() ? 0 : 5);
    }
}

// Nothing moves in this test, so the exit and the second enter come from the isTrigger flag alone.
// Five steps give one enter and four stays, and the count must stay at four once the flag is off.
TEST(Broadphase, SwitchingOffTheOnlyTriggerOfARestingPairEndsIt) {
    HeadlessRunner r;
    Ear* zone = nullptr;
    r.Load([&](Scene& s) {
        zone = &box(s, "zone", Vector3(0), Vector3(2));
        sphere(s, "ball", Vector3(0.5f, 0, 0), 0.5f);
    });
    r.Step(5, kStep);
    zone->gameObject().GetComponent<BoxCollider>()->isTrigger = false;
    r.Step(3, kStep);
    EXPECT_EQ(zone->heard, (std::vector<std::string>{"E ball", "X ball"}));
    EXPECT_EQ(zone->stays, 4);
    zone->gameObject().GetComponent<BoxCollider>()->isTrigger = true;
    r.Step(1, kStep);
    EXPECT_EQ(zone->heard.back(), "E ball");
}

TEST(Broadphase, ContactsArriveInRegistrationOrderWhereverTheCollidersLie) {
    HeadlessRunner r;
    std::vector<std::string> order;
    struct Recorder : Component {
        // Shared by all recorders of the test, so the order of callbacks across different objects
        // shows too. It must be set before the first contact, as the callback uses it unchecked.
        std::vector<std::string>* order = nullptr;
        void OnTriggerEnter(Collider& o) override {
            order->push_back(gameObject().name() + "<" + o.gameObject().name());
        }
    };
    GameObject* visitor = nullptr;
    r.Load([&](Scene& s) {
        // Registered c, a, b, but laid out a, b, c from west to east over different cells.
        const char* names[] = {"c", "a", "b"};
        const float xs[] = {3.5f, -3.5f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            GameObject& z = s.CreateObject(names[i]);
            z.transform().setPosition(Vector3(xs[i], 0, 0));
            auto* b = z.AddComponent<BoxCollider>();
            b->isTrigger = true;
            b->size = Vector3(3, 1, 1);
            z.AddComponent<Recorder>()->order = &order;
        }
        visitor = &s.CreateObject("v");
        visitor->transform().setPosition(Vector3(0, 0, 10));
        // Twelve wide, it covers x -6 to 6 and so meets all three zones in a single step once
        // moved to the origin. The zones have gaps of 0.5 between them and add no contacts of
        // their own.
        visitor->AddComponent<BoxCollider>()->size = Vector3(12, 1, 1);
        visitor->AddComponent<Recorder>()->order = &order;
    });
    r.Step(2, kStep);
    ASSERT_TRUE(order.empty());
    visitor->transform().setPosition(Vector3(0));
    r.Step(1, kStep);
    // Pairs follow the order in which the zones were created, and within a pair the one created
    // earlier hears first.
    EXPECT_EQ(order, (std::vector<std::string>{"c<v", "v<c", "a<v", "v<a", "b<v", "v<b"}));
}

TEST(Broadphase, HugeFarAndNonFiniteCollidersAreHandled) {
    HeadlessRunner r;
    Ear* floor = nullptr;
    Ear* far = nullptr;
    Ear* lost = nullptr;
    std::vector<Ear*> walkers;
    r.Load([&](Scene& s) {
        // Spans thousands of cells.
        floor = &box(s, "floor", Vector3(0), Vector3(400, 1, 400));
        // Floats near 3e7 are 2 apart, so an offset of half a unit would be lost; the visitor
        // shares this exact centre, and the overlap does not hang on rounding.
        far = &box(s, "far", Vector3(3e7f, 0, -3e7f), Vector3(1));
        sphere(s, "far visitor", Vector3(3e7f, 0, -3e7f), 0.5f);
        // Comparisons with NaN are false and converting it to an integer is undefined in C++, so a
        // cell index cannot simply be computed from this position. The box must hear nothing and
        // leave the other contacts undisturbed.
        lost = &box(s, "lost", Vector3(std::numeric_limits<float>::quiet_NaN()), Vector3(1));
        for (int i = 0; i < 4; ++i)
            walkers.push_back(
                &sphere(s, "w" + std::to_string(i), Vector3(-150.0f + 100.0f * i, 0, 150), 0.5f));
    });
    for (int i = 0; i < 10; ++i) {
        for (Ear* w : walkers)
            w->transform().Translate(Vector3(0, 0, -3.0f));
        r.Step(1, kStep);
    }
    EXPECT_EQ(floor->heard, (std::vector<std::string>{"E w0", "E w1", "E w2", "E w3"}));
    // The walkers go from z = 150 to 120, well inside the floor's edge at 200, so each of the four
    // has one enter and nine stays.
    EXPECT_EQ(floor->stays, 4 * 9);
    EXPECT_EQ(far->heard, std::vector<std::string>{"E far visitor"});
    EXPECT_TRUE(lost->heard.empty());
    // The huge one moving still meets what rests.
    for (Ear* w : walkers)
        w->gameObject().SetActive(false);
    floor->transform().setPosition(Vector3(0, 0, 10000));
    r.Step(1, kStep);
    floor->transform().setPosition(Vector3(3e7f, 0, -3e7f));
    r.Step(1, kStep);
    // The floor overlaps both far objects here; the visitor was created after the far box, so its
    // enter comes last.
    EXPECT_EQ(floor->heard.back(), "E far visitor");
}

// Move is called with no step after the wall's transform changed, so it has to use the wall's
// current place, not the one from the last step. The return value tells whether something was hit:
// the first move asks for 0.5 and is cut to 0.2, the second goes the full 1.0 from there.
TEST(Broadphase, CharacterControllerMeetsAnObstacleMovedIntoItsWayThisFrame) {
    HeadlessRunner r;
    CharacterController* cc = nullptr;
    GameObject* wall = nullptr;
    r.Load([&](Scene& s) {
        wall = &s.CreateObject("wall");
        wall->transform().setPosition(Vector3(100, 1, 100));
        wall->AddComponent<BoxCollider>()->size = Vector3(10, 2, 1);
        GameObject& p = s.CreateObject("player");
        cc = p.AddComponent<CharacterController>();
        cc->radius = 0.5f;
        cc->center = Vector3(0, 1, 0);
    });
    r.Step(3, kStep);
    // Between two physics steps the wall is put in front of the player, who walks into it.
    wall->transform().setPosition(Vector3(0, 1, 1.2f));
    EXPECT_TRUE(cc->Move(Vector3(0, 0, 0.5f)));
    EXPECT_NEAR(cc->transform().position().z, 0.2f, 1e-4f); // wall face at 0.7 minus the radius
    // Moved away again, it no longer blocks.
    wall->transform().setPosition(Vector3(100, 1, 100));
    EXPECT_FALSE(cc->Move(Vector3(0, 0, 1)));
    EXPECT_NEAR(cc->transform().position().z, 1.2f, 1e-4f);
}
