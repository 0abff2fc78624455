// What the scene pass draws for figures and highlights, read back from offscreen frames.
#include "FrameImage.h"
#include "platform/desktop/DesktopRunner.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace engine {
namespace {

constexpr glm::ivec2 kSize(640, 360);
const glm::ivec3 kClear(41, 43, 51); // the runner's clear colour

// Does not clamp, so it expects channels from 0 to 1.
glm::ivec3 to255(const Color& c) {
    return glm::ivec3(glm::round(glm::vec3(c.r, c.g, c.b) * 255.0f));
}

// The runner is a plain member, so each test opens its own window and scene and nothing carries
// over from one to the next.
class SceneViewTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowConfig config;
        config.width = kSize.x;
        config.height = kSize.y;
        config.targetFrameRate = 0;
        ASSERT_TRUE(runner.open(config)) << runner.error();
    }
    // Reads the picture straight after the step. Changes made to objects show in image only after
    // another call.
    void Frame() {
        runner.Step(1.0f / 60.0f);
        image.read(runner.viewport());
    }
    // Gives the screen point for a place in the world, ready to pass to image.at. The depth must
    // be positive, because a point behind the camera can still project to a believable x and y.
    Vector2 Projected(Vector3 world) {
        const Vector3 p = runner.scene()->GetSystem<CameraBrain>().WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0) << "in front of the camera";
        return {p.x, p.y};
    }
    // Looking straight down from `height` above the origin, +z up the screen.
    static void TopCamera(Scene& s, float height) {
        GameObject& cam = s.CreateObject("Main Camera");
        cam.transform().setPosition({0, height, 0});
        // A quarter turn about x tips the forward direction down to the floor.
        cam.transform().setRotation(Quat::Euler(90, 0, 0));
        cam.AddComponent<SceneCamera>();
    }

    DesktopRunner runner;
    FrameImage image;
};

TEST_F(SceneViewTest, AnOutlineRimsItsObjectAndGoesWhenSwitchedOff) {
    Visual* box = nullptr;
    runner.Load([&](Scene& s) {
        TopCamera(s, 4);
        box = s.CreateObject("Trash").AddComponent<Visual>();
        // The box is 0.4 high and centred at 0.2, so it stands on the floor with its top at y 0.4.
        // Its sides are at x 0.5 and z 0.3 from the middle, which the sample points below build
        // on.
        box->AddPart(PrimitiveKind::Box, {1, 0.4f, 0.6f}, Color(0.3f, 0.5f, 0.3f), {0, 0.2f, 0});
        box->outline = true;
    });
    Frame(); // the camera takes its place
    // Half the outline's width past an edge lands in the middle of the rim, as far as possible
    // from both of its borders.
    const float rim = SceneView::kOutlineWidth * 0.5f;
    // Just past each side of the box, and its middle.
    const Vector2 outside[] = {Projected({0.5f + rim, 0.4f, 0}), Projected({-0.5f - rim, 0.4f, 0}),
                               Projected({0, 0.4f, 0.3f + rim}), Projected({0, 0.4f, -0.3f - rim})};
    const Vector2 middle = Projected({0, 0.4f, 0});
    const Vector2 beyond = Projected({0.5f + 3 * SceneView::kOutlineWidth, 0.4f, 0});

    const glm::ivec3 boxColour = image.at(middle);
    // An outline that covered the object instead of surrounding it would fail here.
    EXPECT_GT(ColourDistance(boxColour, to255(box->outlineColor)), 40) << "the top is the box's own";
    for (const Vector2& p : outside)
        EXPECT_LE(ColourDistance(image.at(p), to255(box->outlineColor)), 2) << p.x << "," << p.y;
    EXPECT_EQ(image.at(beyond), kClear) << "a thin rim";
    EXPECT_EQ(runner.sceneView().stats().outlines, 1);

    box->outline = false;
    Frame();
    // Exact equality: switching the outline off must leave the box's own pixels untouched.
    EXPECT_EQ(image.at(middle), boxColour);
    for (const Vector2& p : outside)
        EXPECT_EQ(image.at(p), kClear);
    EXPECT_EQ(runner.sceneView().stats().outlines, 0);

    box->outline = true;
    // The colour is changed on the component while the scene runs, and the next frame must follow
    // it.
    box->outlineColor = Color(0.2f, 0.9f, 1.0f);
    Frame();
    EXPECT_LE(ColourDistance(image.at(outside[0]), to255(box->outlineColor)), 2) << "its own colour";
}

TEST(OutlineMatrix, GrowsEveryFaceByTheSameWidthWhateverTheScale) {
    // A part 2 x 0.5 x 1, turned and placed.
    const glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1), glm::vec3(3, 1, 0)),
                                                   glm::radians(30.0f), glm::vec3(0, 1, 0)),
                                       glm::vec3(2, 0.5f, 1));
    const glm::vec3 half(0.5f);
    // Growth has to be worked out per axis. The half sizes here are 1, 0.25 and 0.5, so adding the
    // same width takes a larger factor on the thin axis than on the long one; one common factor
    // would give uneven rims.
    const glm::mat4 grown = SceneView::OutlineMatrix(model, half);
    const float w = SceneView::kOutlineWidth;
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // The 1 in w makes this a point, so the model's translation applies to it; the centre is
        // subtracted again before measuring, which leaves the face's distance alone.
        glm::vec4 face(0, 0, 0, 1);
        face[axis] = 0.5f;
        const glm::vec3 centre(model[3]);
        const float before = glm::length(glm::vec3(model * face) - centre);
        const float after = glm::length(glm::vec3(grown * face) - centre);
        EXPECT_NEAR(after - before, w, 1e-5f);
    }
    // A flat plane grows only across.
    const glm::mat4 plane =
        SceneView::OutlineMatrix(glm::mat4(1), SceneView::HalfExtent(PrimitiveKind::Plane));
    // The plane has no height, so its y scale must stay 1; dividing the width by a zero half
    // extent would not give a usable matrix.
    EXPECT_NEAR(plane[1][1], 1.0f, 1e-6f);
    // The plane reaches 5 from its middle, so growing it by w takes a factor of 1 + w / 5.
    EXPECT_NEAR(plane[0][0], 1.0f + w / 5.0f, 1e-6f);
}

// Seen from above, a customer shows its hat or hair, shoulders and shirt; two that chose
// differently must not look alike.
TEST_F(SceneViewTest, CustomersWithOtherChoicesLookDifferent) {
    Visual *a = nullptr, *b = nullptr;
    runner.Load([&](Scene& s) {
        TopCamera(s, 5);
        // Walks over the two pointers themselves, so the loop can fill them in and also tell by
        // address which side each figure goes on.
        for (Visual** v : {&a, &b}) {
            GameObject& o = s.CreateObject("Customer");
            o.transform().setPosition({v == &a ? -0.8f : 0.8f, 0, 0});
            *v = o.AddComponent<Visual>();
            // The hat slot is emptied straight afterwards, so that the crown shows hair in the
            // first two comparisons.
            CharacterLook().AddCustomerTo(**v);
            (*v)->FindSlot("hat")->shown = BodySlot::kEmpty;
        }
    });
    // Crown of the head and the shoulder on the side facing the camera (so both are seen alike).
    const auto crown = [&](Visual* v) {
        return Projected(v->transform().position() + Vector3(0, 1.8f, -0.02f));
    };
    const auto shoulder = [&](Visual* v) {
        // The figures stand at x -0.8 and 0.8 with the camera between them, so the samples sit at
        // -0.58 and 0.58, mirrored about the middle of the view.
        const float inward = v->transform().position().x < 0 ? 0.22f : -0.22f;
        return Projected(v->transform().position() + Vector3(inward, 1.4f, -0.05f));
    };
    Frame();
    // The baseline for what follows: both start alike, so a later difference comes from the slots
    // changed on b.
    EXPECT_LE(ColourDistance(image.at(crown(a)), image.at(crown(b))), 2) << "same choices, same look";
    EXPECT_LE(ColourDistance(image.at(shoulder(a)), image.at(shoulder(b))), 2);

    b->FindSlot("hair")->shown = 10; // another style and colour
    b->FindSlot("shirt")->shown = 5;
    Frame();
    EXPECT_GT(ColourDistance(image.at(crown(a)), image.at(crown(b))), 60) << "hair";
    EXPECT_GT(ColourDistance(image.at(shoulder(a)), image.at(shoulder(b))), 60) << "shirt";

    b->FindSlot("hair")->shown = BodySlot::kEmpty;
    b->FindSlot("hat")->shown = 0;
    Frame();
    // Compared with the first part of the chosen hat. The wide allowance leaves room for shading,
    // which makes the drawn colour differ from the part's own.
    EXPECT_LE(ColourDistance(image.at(crown(b)), to255(b->FindSlot("hat")->variants[0].front().color)), 80)
        << "the hat on top";
}

} // namespace
} // namespace engine
