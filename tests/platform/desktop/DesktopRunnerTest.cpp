/*
 * Runs a DesktopRunner on SDL's offscreen video driver and checks the pixels, clicks, text and
 * sound that come out of it. A test loads a small scene, steps frames through Frame, which also
 * reads the picture back, and compares pixels at places worked out from the camera or the UI
 * layout. Input is pushed into SDL's event queue, so it takes effect only in the next Step. At
 * least one frame has to run before element rectangles or projected points are asked for. Screen
 * positions count y from the bottom of the window.
 */
#include "platform/desktop/DesktopRunner.h"
#include "FrameImage.h"
#include "SyntheticMouse.h"
#include "platform/ScopedEnv.h"

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Render.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// The window size in pixels. Canvases with a 640 x 360 reference map one unit to one pixel, and
// the expected coordinates in the tests rest on this size.
constexpr glm::ivec2 kSize(640, 360);
// UI images are drawn unlit, so this shows up as 230, 26, 26 (0.9 * 255 = 229.5). Boxes in the
// scene are shaded, which is why their expected colour goes through Lit instead.
const Color kRed{0.9f, 0.1f, 0.1f};
const Color kBlue{0.1f, 0.2f, 0.9f};
// From 0.16 * 255 = 40.8, 0.17 * 255 = 43.35 and 0.2 * 255 = 51. Tests compare with it exactly to
// show that nothing was drawn at a pixel.
const glm::ivec3 kClear(41, 43, 51); // the runner's clear colour, 0.16 0.17 0.2

class DesktopRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to be set before open, since SDL chooses its video driver when it starts up. If open
        // fails, the ASSERT keeps the test body from running.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowConfig config;
        config.width = kSize.x;
        config.height = kSize.y;
        config.targetFrameRate = 0;
        ASSERT_TRUE(runner.open(config)) << runner.error();
    }
    // Steps a fixed 1/60 s, whatever time really passes. The image is read once, after the last
    // step, so it shows only the final frame and stays unchanged until the next call.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runner.Step(1.0f / 60.0f);
        image.read(runner.viewport());
    }
    // Through the engine's own camera projection, not the renderer's.
    Vector2 Projected(Vector3 world) {
        // The camera system may be absent, so a scene without a camera fails the test here and
        // gets the origin back instead of a null dereference.
        const CameraBrain* brain = runner.scene()->FindSystem<CameraBrain>();
        EXPECT_NE(brain, nullptr);
        if (!brain) return Vector2(0);
        const Vector3 p = brain->WorldToScreenPoint(world);
        // A point behind the camera can still yield plausible x and y, so depth is checked before
        // they are used.
        EXPECT_GT(p.z, 0) << "in front of the camera";
        return {p.x, p.y};
    }
    void PushMouse(Uint32 type, Vector2 screen) {
        SDL_Event e = SyntheticMouse(runner, type, screen);
        // SDL returns 1 only when the event was queued; 0 means that a filter dropped it. The
        // ASSERT leaves just this helper, not the calling test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static Visual& Box(Scene& s, const char* name, Vector3 at, Vector3 size, Color c,
                       Transform* parent = nullptr) {
        GameObject& o = s.CreateObject(name, parent);
        o.transform().setLocalPosition(at);
        Visual& v = *o.AddComponent<Visual>();
        // The box is centred on the object's position, so its top face lies half its height above
        // that.
        v.AddPart(PrimitiveKind::Box, size, c);
        return v;
    }
    // A camera looking straight down from 10 above the origin, +z up the screen.
    static void TopCamera(Scene& s) {
        GameObject& cam = s.CreateObject("Main Camera");
        cam.transform().setPosition({0, 10, 0});
        // A quarter turn about x, pointing the view along -y.
        cam.transform().setRotation(Quat::Euler(90, 0, 0));
        cam.AddComponent<SceneCamera>();
    }
    static Canvas& ScreenCanvas(Scene& s, Vector2 reference) {
        Canvas& c = *s.CreateObject("Canvas").AddComponent<Canvas>();
        c.referenceResolution = reference;
        // Matches the width alone: the scale is window width / reference width, for example 640 /
        // 1280 = 0.5.
        c.matchWidthOrHeight = 0;
        return c;
    }
    static GameObject& UiObject(Scene& s, Transform& parent, const char* name, Vector2 at, Vector2 size) {
        GameObject& o = s.CreateObject(name, &parent);
        RectTransform& r = *o.AddComponent<RectTransform>();
        // With anchors and pivot all at zero, the position is the element's lower left corner
        // measured from the parent's lower left corner.
        r.anchorMin = r.anchorMax = r.pivot = Vector2(0, 0);
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
    // Looks in the elements of the UI system's layout, so a frame must have run since the object
    // was made. An element may have no rect, hence the null test. Callers check the pointer or
    // copy the rectangle out at once.
    const UISystem::Element* ElementOf(const GameObject& o) {
        for (const UISystem::Element& e : runner.scene()->GetSystem<UISystem>().elements())
            if (e.rect && &e.rect->gameObject() == &o) return &e;
        ADD_FAILURE() << "no element for " << o.name();
        return nullptr;
    }

    DesktopRunner runner;
    FrameImage image;
};

TEST(DesktopRunnerOpen, NoDisplayFailsAtOnceInOneLine) {
    // A plain TEST, because the fixture would select the offscreen driver and open a window. The
    // video driver and both display variables are taken out together, as any one of them could
    // give SDL somewhere to open.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr),
        wayland("WAYLAND_DISPLAY", nullptr);
    DesktopRunner runner;
    EXPECT_FALSE(runner.open(WindowConfig{}));
    EXPECT_NE(runner.error().find("no display"), std::string::npos) << runner.error();
    EXPECT_EQ(runner.error().find('\n'), std::string::npos);
    EXPECT_FALSE(runner.window().isOpen());
    // Stepping a runner that never opened draws nothing and does not fail.
    runner.Load([](Scene&) {});
    // The scene is loaded and stepped without a window, so Step must cope with having nothing to
    // draw to.
    runner.Step(0.01f);
}

TEST_F(DesktopRunnerTest, SceneWithoutACameraIsSeenFromTheDefaultView) {
    runner.Load([](Scene& s) { Box(s, "Box", {0, 0, 0}, Vector3(2), kRed); });
    Frame();
    const Camera c = SceneView::DefaultCamera();
    EXPECT_GT(c.position.y, 5.0f) << "from above";
    // The centre of the top face of a 2 x 2 x 2 box around the origin. The pixel is used only
    // after inFront has been asserted.
    const ScreenPoint centre = c.worldToScreen({0, 1, 0}, glm::vec2(kSize));
    ASSERT_TRUE(centre.inFront());
    EXPECT_LE(ColourDistance(image.at(centre.pixel), Lit({0.9f, 0.1f, 0.1f}, {0, 1, 0}, runner.lighting())),
              3);
    // A pixel near a corner of the window, which the box does not reach, keeps the background.
    EXPECT_EQ(image.at({5, 5}), kClear);
}

TEST_F(DesktopRunnerTest, VisualsDrawWhereTheirTransformsPutThem) {
    GameObject* parent = nullptr;
    Visual* hidden = nullptr;
    runner.Load([&](Scene& s) {
        // The pointers are captured by reference, so they are set once Load has run the lambda and
        // can be used after it.
        TopCamera(s);
        // A turned, scaled parent: the child sits 2 along the parent's x, which points along -z.
        parent = &s.CreateObject("Parent");
        parent->transform().setPosition({1, 0, 0});
        parent->transform().setRotation(Quat::Euler(0, 90, 0));
        parent->transform().setLocalScale(Vector3(1.5f));
        // Worked out: 2 along the parent's x, scaled by 1.5, is 3; turned to -z and moved by the
        // parent's position it is (1, 0, -3).
        Box(s, "Child", {2, 0, 0}, Vector3(1), kRed, &parent->transform());
        hidden = &Box(s, "Hidden", {-3, 0, 2}, Vector3(1), kBlue);
    });
    Frame();
    const Vector3 child = parent->transform().TransformPoint({2, 0, 0});
    EXPECT_NEAR(child.z, -3.0f, 1e-4f);
    const glm::ivec3 red = Lit({0.9f, 0.1f, 0.1f}, {0, 1, 0}, runner.lighting());
    // The child is 1.5 high in the world, so 0.75 above its centre is its top face, the one the
    // camera sees.
    EXPECT_LE(ColourDistance(image.at(Projected(child + Vector3(0, 0.75f, 0))), red), 3);
    // Scaled with its parent: 1.5 across, so 0.6 off centre is still the box.
    EXPECT_LE(ColourDistance(image.at(Projected(child + Vector3(0.6f, 0.75f, 0.6f))), red), 3);
    // The box must be seen first, or the three checks for background below would pass without
    // proving anything. The point is kept because the camera does not move.
    const Vector2 hiddenAt = Projected({-3, 0.5f, 2});
    EXPECT_NE(image.at(hiddenAt), kClear);

    // Three separate ways of not being drawn. Each is undone before the next is tried, so that
    // only one is in force at a time.
    hidden->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(image.at(hiddenAt), kClear) << "inactive object";
    hidden->gameObject().SetActive(true);
    hidden->setEnabled(false);
    Frame();
    EXPECT_EQ(image.at(hiddenAt), kClear) << "disabled visual";
    hidden->setEnabled(true);
    hidden->parts.front().color.a = 0;
    Frame();
    EXPECT_EQ(image.at(hiddenAt), kClear) << "invisible part";
}

TEST_F(DesktopRunnerTest, PartsOutOfViewAreLeftOutButNotPartsReachingIn) {
    runner.Load([](Scene& s) {
        TopCamera(s);
        Box(s, "Seen", {0, 0, 0}, Vector3(1), kRed);
        // Twice as high as the camera, which looks down from y = 10, so this box lies behind it.
        Box(s, "Behind", {0, 20, 0}, Vector3(1), kRed);
        Box(s, "FarLeft", {-40, 0, 0}, Vector3(1), kRed);
        // Centre far off to the right, but long enough to cross the middle of the view.
        Box(s, "Long", {30, 0, 2}, {62, 0.2f, 0.5f}, kBlue);
    });
    Frame();
    // Visuals counts all four boxes, including those left out; parts counts what is drawn (Seen
    // and Long) and culled what is not (Behind and FarLeft).
    EXPECT_EQ(runner.sceneView().stats().visuals, 4);
    EXPECT_EQ(runner.sceneView().stats().parts, 2);
    EXPECT_EQ(runner.sceneView().stats().culled, 2);
    // Long is centred at x = 30 and 62 long, so it runs from x = -1 to 61 and covers x = 0.
    // Culling by the centre alone would lose it.
    EXPECT_NE(image.at(Projected({0, 0.1f, 2})), kClear) << "the long box crosses the view";
}

TEST_F(DesktopRunnerTest, ScreenCanvasesScaleToTheirReferenceResolution) {
    GameObject *plain = nullptr, *faded = nullptr, *round = nullptr, *half = nullptr, *label = nullptr;
    runner.Load([&](Scene& s) {
        // 1280 wide on a 640 window: every canvas unit is half a pixel.
        Transform& canvas = ScreenCanvas(s, {1280, 720}).transform();
        // In pixels, after halving: Plain starts at x = 20, Faded at 150, Round at 280 and Half at
        // 400, all with their lower edge at y = 20. Each is 100 wide, so none overlaps the next.
        plain = &UiObject(s, canvas, "Plain", {40, 40}, {200, 100});
        Image& a = *plain->AddComponent<Image>();
        a.sprite = "bar";
        a.color = kRed;
        faded = &UiObject(s, canvas, "Faded", {300, 40}, {200, 100});
        // The alpha belongs to the group and the image itself is opaque white, so any see-through
        // effect must come from the group.
        faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
        faded->AddComponent<Image>()->color = Color(1, 1, 1);
        round = &UiObject(s, canvas, "Round", {560, 40}, {200, 200});
        Image& c = *round->AddComponent<Image>();
        c.sprite = "circle";
        c.color = kBlue;
        half = &UiObject(s, canvas, "Half", {800, 40}, {200, 100});
        Image& h = *half->AddComponent<Image>();
        h.color = kRed;
        h.fillMethod = Image::FillMethod::Horizontal;
        h.setFillAmount(0.5f);
        label = &UiObject(s, canvas, "Label", {40, 400}, {600, 120});
        Text& t = *label->AddComponent<Text>();
        t.text = "MMMM";
        t.fontSize = 80;
        t.alignment = TextAnchor::MiddleLeft;
    });
    Frame();
    const UISystem::Element* e = ElementOf(*plain);
    ASSERT_NE(e, nullptr);
    // {40, 40} and {200, 100} in canvas units, halved.
    EXPECT_EQ(e->screenRect, Rect(20, 20, 100, 50));
    const glm::ivec3 red(230, 26, 26);
    EXPECT_LE(ColourDistance(image.at({70, 45}), red), 1);
    // A bar is a plain rectangle, corners included; a circle leaves its corners.
    EXPECT_LE(ColourDistance(image.at({21, 21}), red), 1);
    // The rectangle covers x from 20 up to 120, so 119 is its last column.
    EXPECT_EQ(image.at({119, 21}), image.at({70, 45}));
    // Round's box starts at (280, 20), and the circle does not reach two pixels in from that
    // corner. The next line reads its centre.
    EXPECT_EQ(image.at({282, 22}), kClear) << "circle corner";
    EXPECT_LE(ColourDistance(image.at({330, 70}), glm::ivec3(26, 51, 230)), 1);
    // Group alpha blends half of white over the clear colour.
    EXPECT_LE(ColourDistance(image.at({200, 45}), (kClear + glm::ivec3(255)) / 2), 2);
    // Half filled from the left.
    EXPECT_LE(ColourDistance(image.at({410, 45}), red), 1);
    // Half spans x = 400 to 500 and is filled up to 450, so 410 is inside the filled half and 490
    // beyond it.
    EXPECT_EQ(image.at({490, 45}), kClear);
    // Text: 80 canvas units, so glyphs about 40 pixels tall, white, inside its rectangle.
    const Rect textRect = ElementOf(*label)->screenRect;
    // Counts near-white pixels rather than comparing glyph shapes, so the test does not depend on
    // the font that is installed.
    const int lit = image.count(textRect, [](glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    EXPECT_GT(lit, 800);
    // The 40 pixel strip directly above the label must stay free of bright pixels, which would
    // mean that the text spills out of its rectangle.
    EXPECT_EQ(image.count(Rect(textRect.x, textRect.yMax(), 300, 40),
                          [](glm::ivec3 c) { return c.r > 200 && c.g > 200; }),
              0);
}

TEST_F(DesktopRunnerTest, WorldCanvasesFollowTheCamera) {
    GameObject* tag = nullptr;
    runner.Load([&](Scene& s) {
        TopCamera(s);
        GameObject& canvasObject = s.CreateObject("Label");
        canvasObject.transform().setPosition({2, 1, 1});
        // Facing up toward the camera, 0.01 world units per canvas unit.
        canvasObject.transform().setRotation(Quat::Euler(90, 0, 0));
        canvasObject.transform().setLocalScale(Vector3(0.01f));
        canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        // 100 canvas units at a scale of 0.01 make the canvas one world unit wide and high.
        canvasObject.AddComponent<RectTransform>()->sizeDelta = {100, 100};
        tag = &s.CreateObject("Tag", &canvasObject.transform());
        RectTransform& r = *tag->AddComponent<RectTransform>();
        r.anchorMin = Vector2(0, 0);
        r.anchorMax = Vector2(1, 1);
        // Anchors from corner to corner with no extra size: the tag fills the canvas.
        r.sizeDelta = Vector2(0, 0);
        tag->AddComponent<Image>()->color = kRed;
    });
    Frame();
    const Vector2 at = Projected({2, 1, 1});
    // Compared with the plain red rather than a Lit one, as the scene's lighting does not apply to
    // canvases in the world.
    EXPECT_LE(ColourDistance(image.at(at), glm::ivec3(230, 26, 26)), 1);
    const UISystem::Element* e = ElementOf(*tag);
    ASSERT_NE(e, nullptr);
    // One world unit across, seen from 9 above.
    const float expected = Projected({2.5f, 1, 1}).x - Projected({1.5f, 1, 1}).x;
    // The layout's rectangle must agree with the camera's projection of the same world unit,
    // otherwise clicks and pixels would fall in different places.
    EXPECT_NEAR(e->screenRect.width, expected, 0.5f);
    EXPECT_NEAR(e->screenRect.center().x, at.x, 0.5f);
}

TEST_F(DesktopRunnerTest, AClickThroughTheWindowFiresTheButtonUnderIt) {
    GameObject* buttonObject = nullptr;
    int clicks = 0;
    runner.Load([&](Scene& s) {
        // The input tests in this group create an event system in the scene before they push any
        // events.
        EventSystem::Create(s);
        // Near the top left: a pointer not flipped to the bottom-left origin misses it.
        Transform& canvas = ScreenCanvas(s, {640, 360}).transform();
        // At one pixel per unit this covers y = 260 to 320 of 360, so its centre is (80, 290).
        buttonObject = &UiObject(s, canvas, "Button", {20, 260}, {120, 60});
        buttonObject->AddComponent<Image>()->sprite = "button";
        buttonObject->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    });
    Frame();
    const Rect r = ElementOf(*buttonObject)->screenRect;
    PushMouse(SDL_MOUSEMOTION, r.center());
    PushMouse(SDL_MOUSEBUTTONDOWN, r.center());
    Frame();
    EXPECT_EQ(clicks, 0) << "fires on release";
    // Darkened while held.
    const glm::ivec3 pressed = image.at(r.center());
    PushMouse(SDL_MOUSEBUTTONUP, r.center());
    Frame(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(pressed.r, image.at(r.center()).r);

    // A click within one frame's events still clicks.
    PushMouse(SDL_MOUSEBUTTONDOWN, r.center());
    PushMouse(SDL_MOUSEBUTTONUP, r.center());
    Frame(2);
    EXPECT_EQ(clicks, 2);

    // The same place mirrored top to bottom is empty screen.
    const Vector2 mirrored(r.center().x, kSize.y - r.center().y);
    PushMouse(SDL_MOUSEBUTTONDOWN, mirrored);
    PushMouse(SDL_MOUSEBUTTONUP, mirrored);
    Frame(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopRunnerTest, AHeldJoystickShowsUnderThePointer) {
    Joystick* joystick = nullptr;
    runner.Load([&](Scene& s) {
        EventSystem::Create(s);
        Transform& canvas = ScreenCanvas(s, {640, 360}).transform();
        joystick = s.CreateObject("Joystick", &canvas).AddComponent<Joystick>();
        joystick->radius = 50;
    });
    Frame();
    // The drag goes 40 pixels to the right with a radius of 50, which gives 40 / 50 = 0.8 on the
    // horizontal axis.
    const Vector2 press(200, 150), drag(240, 150);
    PushMouse(SDL_MOUSEBUTTONDOWN, press);
    Frame();
    PushMouse(SDL_MOUSEMOTION, drag);
    Frame();
    ASSERT_TRUE(joystick->isHeld());
    EXPECT_NEAR(joystick->Horizontal(), 0.8f, 1e-4f);
    EXPECT_EQ(runner.uiView().stats().joysticks, 1);
    // The background's red is 41, so anything over 120 must have been drawn.
    const auto bright = [](glm::ivec3 c) { return c.r > 120; };
    // Knob at the drag, ring around the press, nothing far away.
    EXPECT_TRUE(bright(image.at(drag)));
    // 45 above the press is just inside the radius of 50, where the ring shows; 80 is beyond it.
    EXPECT_TRUE(bright(image.at(press + Vector2(0, 45))));
    EXPECT_EQ(image.at(press + Vector2(0, 80)), kClear);
    PushMouse(SDL_MOUSEBUTTONUP, drag);
    Frame();
    EXPECT_FALSE(joystick->isHeld());
    // The joystick is drawn only while it is held, so the knob's place returns to the background.
    EXPECT_EQ(image.at(drag), kClear);
}

TEST_F(DesktopRunnerTest, AnOpenDropdownShowsItsRowsOverEverythingAndTakesTheClick) {
    Dropdown* dropdown = nullptr;
    runner.Load([&](Scene& s) {
        EventSystem::Create(s);
        Transform& canvas = ScreenCanvas(s, {640, 360}).transform();
        GameObject& o = UiObject(s, canvas, "Quality", {200, 250}, {160, 40});
        o.AddComponent<Image>()->color = kBlue;
        dropdown = o.AddComponent<Dropdown>();
        dropdown->AddOptions({"Low", "Medium", "High"});
        // Starts on the middle entry, so that the tinted row is neither the first nor the last and
        // a later change to 2 can be told apart.
        dropdown->setValue(1);
    });
    Frame();
    // Copied before the list opens, as the click has to land on the closed field.
    const Rect field = ElementOf(dropdown->gameObject())->screenRect;
    PushMouse(SDL_MOUSEBUTTONDOWN, field.center());
    PushMouse(SDL_MOUSEBUTTONUP, field.center());
    Frame(2);
    ASSERT_TRUE(dropdown->isExpanded());
    const auto near = [](glm::ivec3 c, glm::ivec3 e) { return ColourDistance(c, e) <= 2; };
    for (int i = 0; i < 3; ++i) {
        const Rect row = dropdown->optionScreenRect(i);
        SCOPED_TRACE(i);
        // The chosen row is tinted; every row shows its text in dark letters.
        const glm::ivec3 back = i == 1 ? glm::ivec3(204, 219, 255) : glm::ivec3(247);
        // Read 3 pixels in from the right edge, at mid height, where the row shows its background
        // and no letters.
        EXPECT_TRUE(near(image.at(Vector2(row.xMax() - 3, row.center().y)), back));
        EXPECT_GT(image.count(row, [](glm::ivec3 c) { return c.r < 80 && c.g < 80; }), 30);
    }
    // The list is still open while both rectangles are asked for, since the queued press is not
    // handled until Frame runs.
    PushMouse(SDL_MOUSEBUTTONDOWN, dropdown->optionScreenRect(2).center());
    PushMouse(SDL_MOUSEBUTTONUP, dropdown->optionScreenRect(2).center());
    Frame(2);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(DesktopRunnerTest, TypedTextGoesIntoTheFocusedField) {
    InputField* field = nullptr;
    runner.Load([&](Scene& s) {
        EventSystem::Create(s);
        Transform& canvas = ScreenCanvas(s, {640, 360}).transform();
        GameObject& o = UiObject(s, canvas, "Name", {200, 250}, {200, 40});
        o.AddComponent<Image>();
        field = o.AddComponent<InputField>();
    });
    const auto type = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text event holds a small fixed buffer; snprintf cuts the text to fit and always
        // terminates it.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    const auto backspace = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Only the scancode is filled in, so the key has to be recognised by that and not by its
        // keycode.
        e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    Frame();
    // This text must be dropped, not held back until a field gains focus; the exact comparison
    // after the click would show it.
    type("ignored");
    Frame();
    EXPECT_EQ(field->text(), "") << "nothing focused";
    const Rect r = ElementOf(field->gameObject())->screenRect;
    PushMouse(SDL_MOUSEBUTTONDOWN, r.center());
    PushMouse(SDL_MOUSEBUTTONUP, r.center());
    Frame(2);
    ASSERT_TRUE(field->isFocused());
    type("Caf");
    // The first two bytes are one character in UTF-8. Both events are queued before a single frame
    // and have to be added in order.
    type("\xc3\xa9!");
    Frame();
    EXPECT_EQ(field->text(), "Caf\xc3\xa9!");
    // Two presses remove "!" and the two-byte letter, leaving "Caf". Deleting by bytes would leave
    // a stray \xc3 at the end.
    backspace();
    backspace();
    Frame();
    EXPECT_EQ(field->text(), "Caf") << "whole characters go";
}

TEST_F(DesktopRunnerTest, ClosingTheWindowEndsTheRun) {
    runner.Load([](Scene&) {});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run starts, because Run holds this thread until the loop ends and nothing
    // could push the event later.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    const auto start = std::chrono::steady_clock::now();
    runner.Run();
    EXPECT_TRUE(runner.world().quitRequested);
    // A generous limit: it only shows that the loop ends promptly, not how long a frame takes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(DesktopRunnerTest, TheWorldsSoundReachesTheDevice) {
    ASSERT_TRUE(runner.audio().isOpen()) << runner.audioError();
    // The game's clips were synthesized while the window opened, for the device to play.
    EXPECT_TRUE(runner.world().Service<AudioMixer>().outputAttached());
    for (const AudioClipPtr& clip : runner.world().Service<ClipLibrary>().effects())
        EXPECT_TRUE(clip->ready()) << clip->name();
    AudioSource* source = nullptr;
    // The source has no clip yet, so the first listening pass below covers a world that has
    // nothing to play.
    runner.Load([&](Scene& s) { source = s.CreateObject("Speaker").AddComponent<AudioSource>(); });
    // One second at 48000 samples a second. The sign flips every 24 samples, so a full wave takes
    // 48 and the tone is 1000 Hz, with a peak of 0.5.
    std::vector<float> tone(48000);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i / 24) % 2 ? 0.5f : -0.5f;
    source->setClip(AudioClip::Create("tone", std::move(tone), 48000));
    // Steps the world until a peak other than zero turns up or the limit runs out, and returns the
    // last peak. It really sleeps 10 ms for each 0.01 s step, because the audio device consumes
    // sound in real time.
    const auto heardWithin = [&](std::chrono::milliseconds limit) {
        float peak = 0;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end && peak == 0) {
            runner.Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            peak = runner.TakeAudioPeak();
        }
        return peak;
    };
    EXPECT_EQ(heardWithin(std::chrono::milliseconds(150)), 0.0f) << "silence before anything plays";
    source->Play();
    // The limit is long because the loop ends at the first sound anyway. Asking for 0.3 of the
    // tone's 0.5 leaves room for some loss of level on the way.
    EXPECT_GT(heardWithin(std::chrono::milliseconds(2000)), 0.3f);
}

} // namespace
} // namespace engine
