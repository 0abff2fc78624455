#include "platform/desktop/Camera.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Screen.h"
#include "platform/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

const glm::vec2 kViewport(400, 200);

TEST(CameraTest, ProjectsInTheEnginesAxes) {
    Camera cam; // at the origin looking down +z
    struct Case {
        glm::vec3 world;
        bool right, left, above, below;
    };
    const Case cases[] = {
        {{0, 0, 5}, false, false, false, false}, {{1, 0, 5}, true, false, false, false},
        {{-1, 0, 5}, false, true, false, false}, {{0, 1, 5}, false, false, true, false},
        {{0, -1, 5}, false, false, false, true},
    };
    for (const Case& c : cases) {
        ScreenPoint p = cam.worldToScreen(c.world, kViewport);
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        EXPECT_TRUE(p.inFront());
        EXPECT_NEAR(p.depth, c.world.z, 1e-4f);
        EXPECT_EQ(p.pixel.x > 200.5f, c.right);
        EXPECT_EQ(p.pixel.x < 199.5f, c.left);
        EXPECT_EQ(p.pixel.y > 100.5f, c.above); // screen y grows upwards, as in the UI
        EXPECT_EQ(p.pixel.y < 99.5f, c.below);
    }
    EXPECT_FALSE(cam.worldToScreen({0, 0, -5}, kViewport).inFront());
}

TEST(CameraTest, FollowsPoseAndFieldOfView) {
    Camera cam;
    cam.position = {10, 2, 3};
    cam.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)); // yaw right: forward is +x
    cam.fieldOfView = 90;
    ScreenPoint ahead = cam.worldToScreen({14, 2, 3}, kViewport);
    EXPECT_NEAR(ahead.pixel.x, 200, 1e-3f);
    EXPECT_NEAR(ahead.pixel.y, 100, 1e-3f);
    EXPECT_NEAR(ahead.depth, 4, 1e-4f);

    // With a 90 degree field, a point one unit up at depth 1 sits on the top edge.
    ScreenPoint edge = cam.worldToScreen({11, 3, 3}, kViewport);
    EXPECT_NEAR(edge.pixel.y, 200, 1e-2f);
    // The camera's right is world -z once it faces +x.
    EXPECT_GT(cam.worldToScreen({14, 2, 2}, kViewport).pixel.x, 200);
    EXPECT_NEAR(cam.pixelsPerUnit({14, 2, 3}, kViewport), 100.0f / 4.0f, 1e-3f);
    EXPECT_EQ(cam.pixelsPerUnit({6, 2, 3}, kViewport), 0);
}

// The engine projects world-space UI and pointer hits itself; the picture must agree with it.
TEST(CameraTest, AgreesWithTheEnginesProjection) {
    HeadlessRunner runner; // the engine's screen size lives in its World
    Screen::SetSize(static_cast<int>(kViewport.x), static_cast<int>(kViewport.y));
    struct Pose {
        glm::vec3 position;
        glm::vec3 euler; // degrees
        float fieldOfView;
    };
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60}, {{0, 14, -14}, {45, 0, 0}, 60}, {{3, 9, 2}, {50, -130, 0}, 40}};
    const glm::vec3 points[] = {{0, 0, 8}, {1, 2, 3}, {-4, 0.5f, 6}, {2, -1, 12}};
    for (const Pose& pose : poses) {
        Camera cam;
        cam.position = pose.position;
        // Yaw about y, then pitch about x, as the engine composes Euler angles.
        cam.rotation = glm::angleAxis(glm::radians(pose.euler.y), glm::vec3(0, 1, 0)) *
                       glm::angleAxis(glm::radians(pose.euler.x), glm::vec3(1, 0, 0));
        cam.fieldOfView = pose.fieldOfView;
        for (glm::vec3 world : points) {
            glm::vec3 expected = SceneCamera::Project(cam.position, cam.rotation, cam.fieldOfView, world);
            ScreenPoint got = cam.worldToScreen(world, kViewport);
            if (expected.z <= 0.01f) continue;
            EXPECT_NEAR(got.pixel.x, expected.x, 1e-2f);
            EXPECT_NEAR(got.pixel.y, expected.y, 1e-2f);
            EXPECT_NEAR(got.depth, expected.z, 1e-3f);
        }
    }
}

} // namespace
} // namespace engine
