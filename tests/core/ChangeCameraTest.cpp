/*
 * Tests a service that shows places one at a time by switching from a follow camera to a visit
 * camera, with a sound and a pointer arrow for each visit. Requests only join a queue, and a step
 * has to run before a visit begins. The fixture counts visits by their sounds, since a voice that
 * has started stays busy for the rest of the test. The later tests cover the limits on supply
 * points, places destroyed while queued or shown, and the arrow's motion and removal.
 */
#include "core/ChangeCamera.h"
#include "core/AudioManager.h"
#include "core/PointerArrow.h"

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

Prefab ArrowTemplate() {
    // The return type has to be spelled out: a lambda without it would return the object by value
    // instead of a reference to the one in the scene.
    return Prefab{"PointerArrow", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("PointerArrow(Clone)");
                      auto* box = o.AddComponent<BoxCollider>();
                      box->isTrigger = true;
                      box->size = Vector3(1, 1, 1);
                      o.AddComponent<PointerArrow>();
                      return o;
                  }};
}

// The visit service with its two rig cameras, an effect service whose "notif" clip outlasts every
// test (so busy voices count the visits), and a few places.
class Visits : public ::testing::Test {
protected:
    void SetUp() override {
        // One test calls SetUp again to rebuild the scene. Without this, place(0) would still
        // point at an object of the previous scene.
        places.clear();
        r.Load([this](Scene& s) {
            GameObject& sound = s.CreateObject("AudioManager");
            audio = sound.AddComponent<AudioManager>();
            // 100 * 100 samples at 100 a second last 100 s. A test that simulated more than that
            // in one scene would see voices come back and notifs() fall.
            audio->listFx = {AudioClip::Create("notif", std::vector<float>(100 * 100, 0.0f), 100)};

            GameObject& follow = s.CreateObject("Camera1");
            follow.AddComponent<VirtualCamera>()->priority = 10;
            GameObject& visit = s.CreateObject("Camera2");
            visitRig = visit.AddComponent<VirtualCamera>();
            visitRig->priority = 11;
            // The visit rig has the higher priority, so it must start inactive for the follow
            // camera to have the view.
            visit.SetActive(false);

            cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            cam->camera1 = &follow;
            cam->camera2 = &visit;
            cam->visitCamera = visitRig;
            cam->pointerArrow = ArrowTemplate();
            cam->audioManager = audio;

            for (int i = 0; i < 4; ++i) {
                GameObject& p = s.CreateObject("Place" + std::to_string(i));
                // The places stand at x = 10, 20, 30 and 40, so an arrow's x tells which place it
                // marks.
                p.transform().setPosition(Vector3(10.0f * static_cast<float>(i + 1), 0.5f, 3));
                places.push_back(&p);
            }
            // Two of the ordinary places double as supply points, so a test can queue one directly
            // and then ask for it again through the supply call.
            cam->tempatKopi = places[2];
            cam->tempatCola = places[3];
        });
        r.Step();
    }
    Transform& place(int i) { return places[static_cast<size_t>(i)]->transform(); }
    int notifs() { return AudioManager::kFxVoices - audio->idleFxVoices(); }
    std::vector<PointerArrow*> arrows() { return r.scene().FindObjectsOfType<PointerArrow>(); }
    bool visiting() { return cam->changeCamera; }
    Transform* shown() { return visitRig->follow(); }

    HeadlessRunner r;
    AudioManager* audio = nullptr;
    ChangeCamera* cam = nullptr;
    VirtualCamera* visitRig = nullptr;
    std::vector<GameObject*> places;
};

TEST_F(Visits, QueuedPlacesAreShownOneAfterAnotherForTwoSecondsEach) {
    EXPECT_EQ(ChangeCamera::Instace.get(), cam);
    cam->Change(place(0));
    cam->Change(place(1));
    cam->Change(place(2));
    EXPECT_FALSE(visiting());

    r.Step();
    // Each pass runs 1.95 s + 0.1 s = 2.05 s, so the next pass begins shortly after the next visit
    // has.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(visiting()) << i;
        EXPECT_EQ(shown(), &place(i));
        EXPECT_FALSE(cam->camera1->activeSelf());
        EXPECT_TRUE(cam->camera2->activeSelf());
        EXPECT_EQ(notifs(), i + 1);
        // Arrows outlive their visits, so they add up: one in the first pass, three in the last.
        ASSERT_EQ(arrows().size(), static_cast<size_t>(i + 1));
        // Relies on the search listing the newest arrow last.
        const Vector3 at = arrows().back()->transform().position();
        EXPECT_FLOAT_EQ(at.x, place(i).position().x);
        EXPECT_FLOAT_EQ(at.z, place(i).position().z);
        r.Run(1.95f);
        EXPECT_EQ(shown(), &place(i)) << "a visit lasts 2 s";
        EXPECT_EQ(notifs(), i + 1);
        r.Run(0.1f);
    }
    EXPECT_FALSE(visiting());
    EXPECT_TRUE(cam->camera1->activeSelf());
    EXPECT_FALSE(cam->camera2->activeSelf());
    r.Run(1.0f);
    EXPECT_EQ(notifs(), 3);
}

TEST_F(Visits, ThePlaceQueuedLastIsNotQueuedAgain) {
    struct Case {
        const char* name;
        std::vector<int> requests;
        float pauseAfterFirst;
        int visits;
    };
    const Case cases[] = {
        {"twice in a row", {0, 0}, 0.0f, 1},
        {"again long after its visit", {0, 0}, 10.0f, 1},
        {"with another in between", {0, 1, 0}, 0.0f, 3},
    };
    for (const Case& c : cases) {
        // Every case needs a fresh scene, because the service remembers the last queued place and
        // the voices of earlier visits stay busy.
        SetUp();
        for (size_t i = 0; i < c.requests.size(); ++i) {
            cam->Change(place(c.requests[i]));
            // A pause of 10 s lets the first visit end long before the repeat, which shows that
            // the last queued place is still remembered after its visit. With 0, 1, 0 the
            // remembered place is 1 when 0 returns, so all three are shown.
            if (i == 0 && c.pauseAfterFirst > 0) r.Run(c.pauseAfterFirst);
        }
        r.Run(20.0f);
        EXPECT_EQ(notifs(), c.visits) << c.name;
    }
}

TEST_F(Visits, APlaceGoneBeforeItsTurnIsSkippedAndOneGoneDuringItsVisitEndsIt) {
    cam->Change(place(0));
    cam->Change(place(1));
    cam->Change(place(2));
    r.Step();
    ASSERT_EQ(shown(), &place(0));
    // Place 1 is still waiting behind place 0 here, so the service meets a dead entry when it
    // takes the next one.
    Destroy(places[1]);
    r.Run(2.1f);
    ASSERT_TRUE(visiting());
    EXPECT_EQ(shown(), &place(2)) << "the destroyed place is skipped";
    Destroy(places[2]);
    // Two steps are far less than the 2 s of a visit, so only the loss of the place can have ended
    // it.
    r.Step(2);
    EXPECT_FALSE(visiting());
    EXPECT_TRUE(cam->camera1->activeSelf());
    EXPECT_FALSE(cam->camera2->activeSelf());
    // The queue keeps working afterwards.
    cam->Change(place(3));
    r.Step();
    EXPECT_TRUE(visiting());
    EXPECT_EQ(shown(), &place(3));
}

TEST_F(Visits, TheServiceGoingAwayMidVisitHandsTheViewBack) {
    cam->Change(place(0));
    r.Step();
    ASSERT_TRUE(visiting());
    // No step follows, so the cameras must be swapped back during the deactivation itself. The
    // service can't be counted on to update afterwards.
    cam->gameObject().SetActive(false);
    EXPECT_TRUE(cam->camera1->activeSelf());
    EXPECT_FALSE(cam->camera2->activeSelf());
}

TEST_F(Visits, ASupplyPointIsOfferedOnlyTheFirstTwoTimes) {
    // Coffee orders without a barista, each from a new customer: the customer, then the coffee point.
    const int expected[] = {2, 4, 5, 6};
    for (int order = 0; order < 4; ++order) {
        GameObject& customer = r.scene().CreateObject("Customer" + std::to_string(order));
        cam->Change(customer.transform());
        cam->ShowTempatKopi();
        r.Run(5.0f);
        EXPECT_EQ(notifs(), expected[order]) << order;
    }
    EXPECT_EQ(cam->jumlahTempatKopi, 2);
}

TEST_F(Visits, TheColaCustomerIsShownOnlyWithTheFirstOrder) {
    GameObject& first = r.scene().CreateObject("First");
    GameObject& second = r.scene().CreateObject("Second");
    GameObject& third = r.scene().CreateObject("Third");
    // Visits per order, not totals: cola point and customer, then the cola point alone, then
    // nothing.
    const std::vector<int> expected = {2, 1, 0};
    GameObject* customers[] = {&first, &second, &third};
    for (int order = 0; order < 3; ++order) {
        // Taken anew in each pass, so that the visit to place 0 at the end of the previous pass is
        // not counted.
        const int before = notifs();
        cam->ShowTempatCola();
        cam->ShowPelangganCola(customers[order]->transform());
        r.Run(5.0f);
        EXPECT_EQ(notifs() - before, expected[static_cast<size_t>(order)]) << order;
        // Another place in between, so the cola point counts as new each time.
        cam->Change(place(0));
        r.Run(3.0f);
    }
    EXPECT_EQ(cam->jumlahTempatCola, 2);
}

TEST_F(Visits, TheCounterRisesEvenWhenTheVisitIsDroppedAsARepeat) {
    cam->Change(place(2)); // the coffee point itself
    cam->ShowTempatKopi();
    r.Run(5.0f);
    EXPECT_EQ(notifs(), 1);
    EXPECT_EQ(cam->jumlahTempatKopi, 1);
}

TEST_F(Visits, TheArrowBobsBetweenFourAndThreeAndGoesAfterTwentySeconds) {
    cam->Change(place(0));
    r.Step();
    ASSERT_EQ(arrows().size(), 1u);
    Transform& arrow = arrows()[0]->transform();
    EXPECT_FLOAT_EQ(arrow.position().y, 4.0f) << "absolute height, not above the place";
    // Both start outside the arrow's range, so the first sample replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 240; ++i) {
        r.Step();
        low = std::min(low, arrow.position().y);
        high = std::max(high, arrow.position().y);
    }
    // Back-out easing overshoots a little past 3 on the way down.
    EXPECT_NEAR(high, 4.0f, 0.05f);
    EXPECT_LT(low, 3.05f);
    EXPECT_GT(low, 2.7f);
    // The arrow has lived about 4 s after the 240 frames. This brings it to 19.5 s, just short of
    // its end, and the next 0.6 s takes it past 20 s.
    r.Run(15.5f);
    EXPECT_EQ(arrows().size(), 1u);
    r.Run(0.6f);
    EXPECT_TRUE(arrows().empty());
}

TEST_F(Visits, ThePlayerWalkingIntoTheArrowRemovesIt) {
    cam->Change(place(0));
    r.Step();
    ASSERT_EQ(arrows().size(), 1u);
    GameObject& other = r.scene().CreateObject("Npc");
    other.AddComponent<SphereCollider>()->center = Vector3(0);
    // Place 0's x and z at the top of the arrow's path, so the object is inside the trigger. The
    // player is put at the same point below, which leaves the tag to make the difference.
    other.transform().setPosition(Vector3(10, 4, 3));
    r.Step(5);
    EXPECT_EQ(arrows().size(), 1u) << "only the player";
    GameObject& player = r.scene().CreateObject("Player");
    player.setTag("Player");
    player.AddComponent<SphereCollider>();
    player.transform().setPosition(Vector3(10, 4, 3));
    r.Step(3);
    EXPECT_TRUE(arrows().empty());
}

} // namespace
