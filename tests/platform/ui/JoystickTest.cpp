/*
 * Checks an on-screen joystick: how a drag becomes axis values, when a press starts it, and what
 * stops it. Tests load a canvas with the joystick and usually a button, then press, move and
 * release a simulated pointer and read the axes. The press point becomes the centre, and the
 * values are the drag from there divided by the radius. Releasing the pointer or hiding the object
 * brings the values back to zero.
 */
#include "UiScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace uitest;

namespace {

struct JoystickScene : testing::Test {
    HeadlessRunner runner;
    Pointer pointer{runner};
    Joystick* joystick = nullptr;
    int clicks = 0;

    // A canvas made for 800 x 600 on a screen of the given size, a joystick over all of it and
    // a button in the top-right corner.
    void load(int w, int h) {
        // The canvas is made for 800 x 600, so a 400 x 300 screen shows it at half size and the
        // radius of 100 units becomes 50 pixels.
        Screen::SetSize(w, h);
        runner.Load([&](Scene& s) {
            EventSystem::Create(s);
            Transform& canvas = makeCanvas(s, {800, 600}).transform();
            joystick = s.CreateObject("Joystick", &canvas).AddComponent<Joystick>();
            joystick->radius = 100;
            // Hung from the top-right corner with a gap of 20: on an 800 x 600 screen it covers x
            // 680 to 780 and y 480 to 580.
            makeButton(s, canvas, {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100}}, clicks);
        });
        runner.Step();
    }
};

} // namespace

TEST_F(JoystickScene, ValuesAreTheDragOverTheRadiusClampedToTheUnitCircle) {
    // Both parts of a diagonal of length 1, about 0.707. A drag of (200, 200) is longer than the
    // radius and is shortened to this, keeping its direction, while (60, 80) is exactly 100 long
    // and passes unchanged.
    const float d = std::sqrt(0.5f);
    struct Case {
        int w, h;       // screen; the radius is 100 canvas units
        Vector2 offset; // drag from the press point, pixels
        float x, y;
    } cases[] = {
        {800, 600, {0, 0}, 0, 0},        {800, 600, {100, 0}, 1, 0},       {800, 600, {-50, 0}, -0.5f, 0},
        {800, 600, {0, -25}, 0, -0.25f}, {800, 600, {300, 0}, 1, 0},       {800, 600, {0, 150}, 0, 1},
        {800, 600, {200, 200}, d, d},    {800, 600, {60, 80}, 0.6f, 0.8f}, {400, 300, {50, 0}, 1, 0},
        {400, 300, {-25, 0}, -0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " drag " << c.offset.x << "," << c.offset.y);
        // Loads a new scene for the row's screen size, which also replaces the joystick pointer.
        load(c.w, c.h);
        const Vector2 start(c.w * 0.3f, c.h * 0.4f);
        pointer.press(start);
        EXPECT_TRUE(joystick->isHeld());
        EXPECT_EQ(joystick->center(), start);
        pointer.move(start + c.offset);
        EXPECT_NEAR(joystick->Horizontal(), c.x, 1e-5f);
        EXPECT_NEAR(joystick->Vertical(), c.y, 1e-5f);
        // Built from the clamped values, so a drag of 300 pixels leaves the handle 100 pixels from
        // the centre.
        const Vector2 handle = start + Vector2(c.x, c.y) * joystick->radiusPixels();
        EXPECT_NEAR(joystick->handlePosition().x, handle.x, 1e-3f);
        EXPECT_NEAR(joystick->handlePosition().y, handle.y, 1e-3f);
        pointer.release(start + c.offset);
        EXPECT_FALSE(joystick->isHeld());
        EXPECT_EQ(joystick->Horizontal(), 0.0f);
        EXPECT_EQ(joystick->Vertical(), 0.0f);
    }
}

TEST_F(JoystickScene, PressOnAButtonDoesNotStartIt) {
    load(800, 600);
    // The middle of the button. The press belongs to the button until it's released, so moving off
    // it doesn't hand it to the joystick, and coming back before the release still clicks.
    pointer.press({730, 530});
    EXPECT_FALSE(joystick->isHeld());
    pointer.move({300, 300});
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_EQ(joystick->Vertical(), 0.0f);
    pointer.move({730, 530});
    pointer.release({730, 530});
    EXPECT_EQ(clicks, 1);

    // Started on empty space, it keeps going over the button, and releasing there clicks nothing.
    pointer.press({400, 300});
    pointer.move({730, 530});
    EXPECT_TRUE(joystick->isHeld());
    EXPECT_GT(joystick->Horizontal(), 0.0f);
    pointer.release({730, 530});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
}

TEST_F(JoystickScene, StartsOnlyInsideItsOwnRectangleAndStopsWhenHidden) {
    load(800, 600);
    // Only the left half of the screen.
    auto* area = joystick->gameObject().AddComponent<RectTransform>();
    area->anchorMin = {0, 0};
    area->anchorMax = {0.5f, 1};
    area->sizeDelta = {0, 0};
    pointer.press({600, 300});
    EXPECT_FALSE(joystick->isHeld());
    pointer.release({600, 300});
    pointer.press({200, 300});
    pointer.move({300, 300});
    EXPECT_EQ(joystick->Horizontal(), 1.0f);
    // Hidden while still held, with no release and no frame in between: the value must drop to
    // zero at once.
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_FALSE(joystick->isHeld());
}

namespace {
// Copies the axis in Update, so what it holds is what game code saw in the last frame.
struct Reader : Component {
    Joystick* joystick = nullptr;
    float seen = 0;
    void Update() override { seen = joystick->Horizontal(); }
};
} // namespace

// Game Update sees the frame's joystick value, wherever it sits in the scene order.
TEST_F(JoystickScene, GameUpdateReadsThisFramesValue) {
    Screen::SetSize(800, 600);
    Reader* reader = nullptr;
    runner.Load([&](Scene& s) {
        // Created before the EventSystem and the joystick, so an update in plain creation order
        // would hand it the value of the frame before.
        reader = s.CreateObject("player").AddComponent<Reader>();
        EventSystem::Create(s);
        Transform& canvas = makeCanvas(s, {800, 600}).transform();
        joystick = s.CreateObject("Joystick", &canvas).AddComponent<Joystick>();
        // Must be set before the first frame, because Update uses the pointer without a check.
        reader->joystick = joystick;
    });
    runner.Step();
    pointer.press({400, 300});
    pointer.move({450, 300});
    // 50 pixels of a radius of 100, read with no extra frame after the move.
    EXPECT_FLOAT_EQ(reader->seen, 0.5f);
    pointer.release({450, 300});
    EXPECT_EQ(reader->seen, 0.0f);
}
