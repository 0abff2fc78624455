/*
 * Steps a headless scene frame by frame and checks which virtual camera the brain shows, how it
 * blends between them and where the main camera ends up. The fixture loads one main and two
 * virtual cameras; a test then changes priorities, active states or targets and calls Step before
 * it looks, since the brain reacts during a frame. The projection tests compare world points with
 * pixels computed by hand.
 */
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

void ExpectVec(const Vector3& got, const Vector3& want, float eps, const std::string& what = "") {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

// A main camera and two fixed virtual cameras (no targets: each keeps the pose it was placed at).
class Cameras : public ::testing::Test {
protected:
    // Also called from inside a test to load a fresh scene, which points main, a and b at new
    // components.
    void SetUp() override {
        r.Load([this](Scene& s) {
            main = s.CreateObject("Main Camera").AddComponent<SceneCamera>();
            a = place(s, "camA", {0, 10, -10}, 10);
            b = place(s, "camB", {20, 10, -10}, 5);
        });
        Step(1);
    }
    static VirtualCamera* place(Scene& s, const char* name, const Vector3& at, int priority) {
        GameObject& o = s.CreateObject(name);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({45, 0, 0});
        VirtualCamera* c = o.AddComponent<VirtualCamera>();
        c->priority = priority;
        return c;
    }
    // A step of 1/64 s is exact in binary, so 64 of them add up to one second with no rounding
    // error.
    void Step(int frames) { r.Step(frames, 1.0f / 64); }
    CameraBrain& brain() { return r.scene().GetSystem<CameraBrain>(); }

    HeadlessRunner r;
    SceneCamera* main = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

} // namespace

TEST_F(Cameras, HighestPriorityActiveCameraIsShownAtOnceAtStart) {
    // Priority 10 beats 5, and the first choice is a cut, with no blend.
    EXPECT_EQ(brain().liveCamera(), a);
    EXPECT_FALSE(brain().isBlending());
    ExpectVec(main->transform().position(), {0, 10, -10}, 1e-5f);
    EXPECT_EQ(SceneCamera::main(), main);
    EXPECT_EQ(brain().fieldOfView(), main->fieldOfView);
}

TEST_F(Cameras, PrioritySwapBlendsOverOneSecond) {
    std::swap(a->priority, b->priority);
    Step(1);
    EXPECT_EQ(brain().liveCamera(), b);
    EXPECT_TRUE(brain().isBlending());
    // With the step above this makes 32 frames, 32 / 64 = 0.5 s, so x is half way from 0 to 20.
    Step(31); // 0.5 s since the swap
    ExpectVec(brain().position(), {10, 10, -10}, 1e-4f, "halfway");
    ExpectVec(main->transform().position(), brain().position(), 1e-6f);
    EXPECT_TRUE(brain().isBlending());
    // Completes 64 frames, the full second, so the blend must be over at exactly this step.
    Step(32);
    ExpectVec(main->transform().position(), {20, 10, -10}, 1e-5f, "arrived");
    EXPECT_FALSE(brain().isBlending());
}

TEST_F(Cameras, LosingTheLiveCameraFallsBackToTheNextOne) {
    const char* ways[] = {"deactivate object", "disable component", "destroy object"};
    for (const char* way : ways) {
        SetUp(); // fresh scene
        // Read after SetUp, which has just replaced a.
        GameObject& obj = a->gameObject();
        std::string w = way;
        if (w == "deactivate object")
            obj.SetActive(false);
        else if (w == "disable component")
            a->setEnabled(false);
        else
            Destroy(&obj);
        Step(1);
        EXPECT_EQ(brain().liveCamera(), b) << way;
        EXPECT_TRUE(brain().isBlending()) << way;
        Step(64);
        ExpectVec(main->transform().position(), {20, 10, -10}, 1e-5f, way);
    }
}

TEST_F(Cameras, EqualPrioritiesShowTheOneActivatedLast) {
    // The camera visit: the player camera goes off, the visit camera on, and back.
    b->priority = a->priority;
    // Both go off first so that b is the one activated last; the order of activation settles the
    // tie.
    a->gameObject().SetActive(false);
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(brain().liveCamera(), b);
    // Switched on while b is still on, which makes a the latest.
    a->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
    Step(1);
    EXPECT_EQ(brain().liveCamera(), a);
    EXPECT_TRUE(brain().isBlending()) << "blends back from where the first blend had got to";
    // The blend towards b ran for one frame. Even at an even pace that moves x by only 20 / 64 =
    // 0.31.
    EXPECT_LT(main->transform().position().x, 1.0f);
}

TEST_F(Cameras, FollowCameraSitsBehindAndAboveItsTargetAndLooksAtIt) {
    GameObject& player = r.scene().CreateObject("player");
    player.transform().setPosition({3, 0, 4});
    // At distance 10 a tilt of 30 lifts the camera 10 * sin 30 = 5 and sets it 10 * cos 30 = 8.66
    // back along -z. Yaw turns that offset about y, so 90 puts it on the -x side and 180 on the +z
    // side.
    const struct {
        float distance, tilt, yaw;
        Vector3 offset;
    } cases[] = {
        {10, 30, 0, {0, 5, -8.660254f}},
        {15, 90, 0, {0, 15, 0}},
        {10, 0, 90, {-10, 0, 0}},
        {10, 30, 180, {0, 5, 8.660254f}},
    };
    for (auto c : cases) {
        a->setFollow(&player.transform());
        a->cameraDistance = c.distance;
        a->tilt = c.tilt;
        a->yaw = c.yaw;
        Step(1);
        std::string what = "distance " + std::to_string(c.distance) + " tilt " + std::to_string(c.tilt) +
                           " yaw " + std::to_string(c.yaw);
        ExpectVec(a->transform().position(), Vector3(3, 0, 4) + c.offset, 1e-4f, what);
        ExpectVec(a->transform().forward(), -glm::normalize(c.offset), 1e-4f, what);
    }
    // Follow and look at apart, and the target moving.
    GameObject& sign = r.scene().CreateObject("sign");
    sign.transform().setPosition({3, 0, 20});
    a->tilt = 30;
    a->yaw = 0;
    // From here the position still comes from the followed player, but the direction comes from
    // the sign.
    a->setLookAt(&sign.transform());
    player.transform().setPosition({0, 0, 0});
    Step(1);
    ExpectVec(main->transform().position(), {0, 5, -8.660254f}, 1e-4f);
    // The sign at (3, 0, 20) minus the camera at (0, 5, -8.66) gives this direction.
    ExpectVec(main->transform().forward(), glm::normalize(Vector3(3, -5, 28.660254f)), 1e-4f);
    // A destroyed target leaves the camera where it was.
    Destroy(&player);
    Destroy(&sign);
    Step(2);
    EXPECT_EQ(a->follow(), nullptr);
    ExpectVec(main->transform().position(), {0, 5, -8.660254f}, 1e-4f);
}

TEST_F(Cameras, WorldToScreenMapsTheViewOntoPixelsFromTheBottomLeft) {
    Screen::SetSize(1280, 720);
    main->fieldOfView = 60;
    // Camera at the origin looking along +z.
    a->transform().setPosition({0, 0, 0});
    a->transform().setRotation(Quat::Identity());
    Step(1);
    // The field of view is vertical: half of 60 degrees gives tan 30 = 0.577, so at depth 5 the
    // top edge of the view lies 2.89 units up.
    const float halfHeight = std::tan(30 * Mathf::Deg2Rad); // at distance 1
    const float aspect = 1280.0f / 720.0f;
    // Each screen z is the depth in front of the camera. In the last row one unit at depth 10 is
    // 360 / 5.77 = 62.4 pixels, on both axes, which gives about (702.4, 422.4).
    const struct {
        const char* name;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {"centre", {0, 0, 10}, {640, 360, 10}},
        {"top edge", {0, 5 * halfHeight, 5}, {640, 720, 5}},
        {"bottom-left corner", {-2 * halfHeight * aspect, -2 * halfHeight, 2}, {0, 0, 2}},
        {"up and right",
         {1, 1, 10},
         {640 + 640 / (10 * halfHeight * aspect), 360 + 360 / (10 * halfHeight), 10}},
    };
    for (auto c : cases) {
        ExpectVec(brain().WorldToScreenPoint(c.world), c.screen, 0.01f, c.name);
        ExpectVec(main->WorldToScreenPoint(c.world), c.screen, 0.01f, c.name);
    }
    EXPECT_LT(brain().WorldToScreenPoint({0, 0, -3}).z, 0.0f) << "behind the camera";
    // The point lies at depth 0, where a plain perspective division would divide by zero; the
    // pixel must still be finite.
    Vector3 onPlane = brain().WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
}

TEST_F(Cameras, ProjectionFollowsTheBlendedPose) {
    // A point ahead of where the brain is looking lands inside the screen from any pose in between.
    a->transform().setPosition({0, 10, -10});
    // Outranks a, so the 64 steps below cover the whole blend from its first frame to its last.
    b->priority = 50;
    for (int i = 0; i < 64; ++i) {
        Step(1);
        // The rotation turns +z into the view direction, so the point is 12 units straight ahead
        // and must land on the centre pixel at depth 12.
        Vector3 ahead = brain().position() + brain().rotation() * Vector3(0, 0, 12);
        Vector3 s = brain().WorldToScreenPoint(ahead);
        EXPECT_NEAR(s.x, Screen::width() / 2.0f, 0.01f);
        EXPECT_NEAR(s.y, Screen::height() / 2.0f, 0.01f);
        EXPECT_NEAR(s.z, 12.0f, 1e-3f);
    }
}
