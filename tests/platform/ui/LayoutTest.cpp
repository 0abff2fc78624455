/*
 * Checks where UI rectangles end up, in canvas units and in pixels, and what the UI system puts in
 * its draw list. Each test builds a small scene inside a HeadlessRunner's Load callback, keeps raw
 * pointers to the pieces, and compares their rectangles with values worked out by hand. Rectangles
 * are x, y, width, height with y growing upwards. RectTransform and Canvas are asked directly,
 * while the draw list is read only after Layout() has run.
 */
#include "UiScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace uitest;

namespace {

// Allows a thousandth of a unit per component, since scaled layouts give fractions that are not
// exact in float. The trace adds the rectangle's label to a failure, as rows share this code.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

Rect scaled(const Rect& r, float s) {
    return Rect(r.x * s, r.y * s, r.width * s, r.height * s);
}

// Matches by the rectangle's address, not by name. Null means the rectangle has no entry in the
// draw list, which is a valid answer for inactive objects.
const UISystem::Element* elementOf(const UISystem& ui, const RectTransform& rt) {
    for (const auto& e : ui.elements())
        if (e.rect == &rt) return &e;
    return nullptr;
}

} // namespace

// The width and height ratios are blended as logarithms, so doubling one side and halving the
// other cancel out. At 2160x960 with match 0.5 the ratios are 2 and 0.5, giving scale 1, where a
// plain average would give 1.25.
TEST(CanvasScale, MixesWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1080, 1920, 0.0f, 1.0f},    {540, 960, 0.0f, 0.5f},      {1440, 1920, 0.0f, 1440.0f / 1080.0f},
        {1440, 1920, 1.0f, 1.0f},    {2160, 960, 0.5f, 1.0f},     {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {1920, 1080, 1.0f, 0.5625f}, {1920, 1080, 2.0f, 0.5625f}, // match is clamped to 0..1
    };
    HeadlessRunner r;
    Canvas* canvas = nullptr;
    r.Load([&](Scene& s) { canvas = &makeCanvas(s, {1080, 1920}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // The canvas is the screen divided by the scale: 1440x1920 matched on width has scale 4/3
        // and so measures 1080x1440 units.
        expectRect(canvas->rect(), Rect(0, 0, c.w / c.scale, c.h / c.scale), "canvas rect");
    }
}

// A portrait HUD at the reference aspect and on a wider screen: stretched anchors follow the
// canvas, fixed ones keep their size in canvas units, and pixels are canvas units times the scale.
TEST(RectLayout, AnchoredRectanglesAtTwoScreenSizes) {
    HeadlessRunner r;
    RectTransform *bar = nullptr, *coins = nullptr, *panel = nullptr, *inner = nullptr;
    r.Load([&](Scene& s) {
        Transform& root = makeCanvas(s, {1080, 1920}).transform();
        bar = &makeRect(s, root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 112.6f}}, "bar");
        // Anchor and pivot both sit in the top right corner, so the position is a 20 unit margin:
        // on a 1080x1920 canvas x is 1080 - 20 - 300 = 760 and y is 1920 - 20 - 80 = 1820.
        coins = &makeRect(s, root, {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 80}}, "coins");
        panel = &makeRect(s, root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}}, "panel");
        // With stretched anchors the size is added to the parent's: 600 - 40 by 400 - 40 gives
        // 560x360. Centring leaves 20 on each side and the position lifts it by 10, so it starts
        // at 240 + 20 and 760 + 20 + 10.
        inner =
            &makeRect(s, panel->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-40, -40}}, "inner");
    });
    struct Case {
        int w, h;
        float scale;
        Rect bar, coins, panel, inner; // canvas units
    } cases[] = {
        {540,
         960,
         0.5f,
         {0, 0, 1080, 112.6f},
         {760, 1820, 300, 80},
         {240, 760, 600, 400},
         {260, 790, 560, 360}},
        {1440,
         1920,
         1440.0f / 1080.0f,
         {0, 0, 1080, 112.6f},
         {760, 1340, 300, 80},
         {240, 520, 600, 400},
         {260, 550, 560, 360}},
    };
    UISystem& ui = r.scene().GetSystem<UISystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        // The draw list has to be laid out again after the screen size changes, before its entries
        // are compared.
        ui.Layout();
        const std::pair<RectTransform*, Rect> rows[] = {
            {bar, c.bar}, {coins, c.coins}, {panel, c.panel}, {inner, c.inner}};
        for (const auto& [rt, want] : rows) {
            const char* name = rt->gameObject().name().c_str();
            // The same rectangle is checked three ways: in canvas units, in pixels, and as stored
            // in the draw list, so a disagreement between them shows up here.
            expectRect(rt->rect(), want, name);
            expectRect(rt->screenRect(), scaled(want, c.scale), name);
            const UISystem::Element* e = elementOf(ui, *rt);
            ASSERT_NE(e, nullptr);
            expectRect(e->screenRect, scaled(want, c.scale), name);
            EXPECT_FLOAT_EQ(e->scale, c.scale);
        }
    }
}

// Transform scale shrinks a rectangle about its pivot and carries its children along.
TEST(RectLayout, LocalScaleActsAboutThePivotAndOnChildren) {
    HeadlessRunner r;
    Screen::SetSize(1080, 1920);
    RectTransform *bar = nullptr, *tab = nullptr;
    r.Load([&](Scene& s) {
        Transform& root = makeCanvas(s, {1080, 1920}).transform();
        bar = &makeRect(s, root, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}}, "bar");
        tab = &makeRect(s, bar->transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, 0}}, "tab");
    });
    bar->transform().setLocalScale(Vector3(0.5f, 0.5f, 1));
    // Unscaled, the bar is 1080x200 with its pivot at the middle of the bottom edge, x = 540.
    // Halved about that point it is 540x100 and starts at 540 - 270 = 270, still resting on y = 0.
    expectRect(bar->rect(), Rect(270, 0, 540, 100), "bar");
    // The tab has no scale of its own; it inherits the half from the bar, so 100x200 becomes
    // 50x100, and it stays on the bar's moved left edge.
    expectRect(tab->rect(), Rect(270, 0, 50, 100), "tab");
    r.scene().GetSystem<UISystem>().Layout();
    expectRect(elementOf(r.scene().GetSystem<UISystem>(), *tab)->screenRect, Rect(270, 0, 50, 100),
               "tab drawn");
    // Text on a scaled rectangle is drawn at the scaled size.
    EXPECT_FLOAT_EQ(elementOf(r.scene().GetSystem<UISystem>(), *tab)->scale, 0.5f);
    EXPECT_FLOAT_EQ(elementOf(r.scene().GetSystem<UISystem>(), *bar)->scale, 0.5f);
}

// A world-space label reaches the screen through the projection hook; behind the camera it is hidden.
TEST(RectLayout, WorldSpaceCanvasProjectsThroughTheHook) {
    HeadlessRunner r;
    Canvas* canvas = nullptr;
    RectTransform* label = nullptr;
    r.Load([&](Scene& s) {
        canvas = s.CreateObject("Label").AddComponent<Canvas>();
        canvas->renderMode = Canvas::RenderMode::WorldSpace;
        auto* rt = canvas->gameObject().AddComponent<RectTransform>();
        rt->sizeDelta = {200, 100};
        canvas->transform().setPosition(Vector3(1, 2, 0));
        // At 0.01 the 200x100 canvas covers 2x1 world units, so around (1, 2) it spans x 0 to 2
        // and y 1.5 to 2.5.
        canvas->transform().setLocalScale(Vector3(0.01f));
        label = &makeRect(s, canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        label->gameObject().AddComponent<Text>()->text = "$ 10";
    });
    UISystem& ui = r.scene().GetSystem<UISystem>();
    // A camera at z = -10 looking along +z, 100 pixels per world unit.
    ui.setDefaultWorldToScreen([](const Vector3& w) { return Vector3(w.x * 100, w.y * 100, w.z + 10); });
    ui.Layout();
    expectRect(label->rect(), Rect(-100, -50, 200, 100), "canvas units");
    // The world span times 100 pixels per unit: 0 to 200 across and 150 to 250 up.
    expectRect(label->screenRect(), Rect(0, 150, 200, 100), "pixels");
    const UISystem::Element* e = elementOf(ui, *label);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->visible);
    expectRect(e->screenRect, Rect(0, 150, 200, 100), "drawn");
    // Display only: it never catches the pointer.
    EXPECT_EQ(ui.Raycast(Vector2(100, 200)), nullptr);

    // The canvas's own hook wins over the scene's default.
    canvas->setWorldToScreen([](const Vector3& w) { return Vector3(w.x * 50, w.y * 50, 1); });
    expectRect(label->screenRect(), Rect(0, 75, 100, 50), "own hook");

    // Clearing the canvas's hook brings the default back. It must go first, because it reports a
    // depth of 1 everywhere and the label would never count as behind the camera. At z = -20 the
    // default gives -20 + 10 = -10.
    canvas->setWorldToScreen(nullptr);
    canvas->transform().setPosition(Vector3(1, 2, -20));
    ui.Layout();
    EXPECT_FALSE(elementOf(ui, *label)->visible);
    EXPECT_EQ(label->screenRect(), Rect());
}

// Group alpha multiplies down the hierarchy; inactive objects are left out of the draw list.
TEST(RectLayout, DrawListCarriesGroupAlphaAndSkipsInactiveObjects) {
    HeadlessRunner r;
    // Screen and reference resolution are equal, so the scale is 1 and box() can take pixels.
    Screen::SetSize(800, 600);
    RectTransform *outer = nullptr, *inner = nullptr, *hidden = nullptr;
    r.Load([&](Scene& s) {
        Transform& root = makeCanvas(s, {800, 600}).transform();
        outer = &makeRect(s, root, box({400, 300}, {400, 400}), "outer");
        outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
        inner = &makeRect(s, outer->transform(), box({0, 0}, {100, 100}), "inner");
        inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.4f;
        hidden = &makeRect(s, outer->transform(), box({0, 0}, {100, 100}), "hidden");
        makeRect(s, hidden->transform(), box({0, 0}, {10, 10}), "under hidden");
        hidden->gameObject().SetActive(false);
    });
    UISystem& ui = r.scene().GetSystem<UISystem>();
    ui.Layout();
    // "hidden" is inactive itself and "under hidden" only through its parent, yet both are left
    // out.
    ASSERT_EQ(ui.elements().size(), 3u); // canvas, outer, inner
    EXPECT_FLOAT_EQ(elementOf(ui, *outer)->alpha, 0.5f);
    // The inner group's own 0.4 times the outer group's 0.5.
    EXPECT_FLOAT_EQ(elementOf(ui, *inner)->alpha, 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->gameObject()), 0.2f);
    EXPECT_EQ(elementOf(ui, *hidden), nullptr);
}
