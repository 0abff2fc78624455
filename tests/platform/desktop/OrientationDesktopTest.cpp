// Both layouts of the game scene drawn offscreen: the window turns with the chosen orientation and
// the HUD sits where each layout puts it. The pictures are kept in the test's folder while it runs.
#include "GameWindowTest.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "platform/TempFolder.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"
#include "services/SettingGame.h"

#include "platform/Device.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr glm::ivec2 kLandscape(960, 540);
constexpr glm::ivec2 kPortrait(540, 960);

class OrientationDesktop : public GameWindowTest {
protected:
    // A fatal failure inside OpenGame only returns from OpenGame, so this has to ask for it before
    // it searches a scene that may not be there. The two pointers found here are used unchecked by
    // the helpers and tests below, which is why a missing one stops the test in set-up.
    void SetUp() override {
        OpenGame(kLandscape);
        if (HasFatalFailure()) return;
        setting = FindObjectOfType<SettingGame>();
        nav = FindObjectOfType<BottomNavigation>();
        ASSERT_NE(setting, nullptr);
        ASSERT_NE(nav, nullptr);
    }
    // The object must carry a RectTransform, as the pointer is used unchecked. The result is in
    // screen pixels with y up: a bar on the bottom edge has y near 0.
    Rect ScreenRectOf(GameObject& o) { return o.GetComponent<RectTransform>()->screenRect(); }
    // Active or not.
    GameObject& Named(const char* name) {
        for (const auto& o : (*runner.scene()).objects())
            if (o->alive() && o->name() == name) return *o;
        // The failure is recorded without stopping, and the function still has to return a
        // reference. It hands back the scene's first object so the caller can run on in a test
        // that has already failed.
        ADD_FAILURE() << "no object " << name;
        return *(*runner.scene()).objects().front();
    }
    // Half a pixel of slack on each side lets a rectangle that exactly fills the screen pass
    // despite rounding in the canvas scale.
    bool Inside(const Rect& r, glm::ivec2 screen) {
        return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.x + 0.5f && r.yMax() <= screen.y + 0.5f;
    }
    // The HUD as each layout places it, and the picture written out.
    void ExpectHudPlaced(glm::ivec2 screen, float barScale, const char* picture) {
        // The fatal checks in this helper leave only the helper; the calling test carries on after
        // it.
        ASSERT_EQ(runner.viewport(), screen);
        const std::string png = (folder / picture).string();
        ASSERT_TRUE(runner.Capture(png));
        FrameImage shot;
        ASSERT_TRUE(shot.load(png));
        EXPECT_EQ(shot.size(), screen);
        EXPECT_GT(shot.distinctColours(), 50) << "not blank";

        Canvas& hud = *nav->GetComponent<RectTransform>()->canvas();
        // Pixels per canvas unit. The expected sizes are in canvas units: in landscape the bar is
        // 900 * 0.5 = 450 units wide, then multiplied by px.
        const float px = hud.scaleFactor();
        const Rect bar = ScreenRectOf(Named("BottomBar"));
        EXPECT_NEAR(bar.y, 0.0f, 1.0f) << "on the bottom edge";
        EXPECT_NEAR(bar.center().x, screen.x * 0.5f, 1.0f) << "centred";
        EXPECT_NEAR(bar.width, 900.0f * barScale * px, 1.0f);
        // The height is not one number scaled: landscape expects 112.6 * 0.5 = 56.3 units,
        // portrait the full 141.1609.
        EXPECT_NEAR(bar.height, (barScale < 1 ? 112.6f : 141.1609f) * barScale * px, 1.0f);
        EXPECT_TRUE(Inside(bar, screen));
        // The bar's back shows between and under its tabs' captions.
        EXPECT_GT(shot.count(bar, [](glm::ivec3 c) { return c.r < 60 && c.g < 60 && c.b < 80; }), 0);

        // The money counter's coin icon, its first child.
        GameObject& counter = GameVariable::Instance->textCoin->transform().parent()->gameObject();
        const Rect coin = ScreenRectOf(counter.transform().GetChild(0)->gameObject());
        EXPECT_LT(coin.x, screen.x * 0.25f) << "top left";
        EXPECT_GT(coin.y, screen.y * 0.8f);
        EXPECT_LE(ColourDistance(shot.at(coin.center()), glm::ivec3(255, 204, 38)), 2) << "gold coin";

        // Each tab window fits the screen when opened.
        for (int tab : {1, 2}) {
            SCOPED_TRACE(tab);
            // The tab number is also the index into listPanelNav. A frame runs before measuring,
            // so the rectangle read is that of the opened window.
            nav->ChangeNavigasi(tab);
            Frame();
            EXPECT_TRUE(Inside(ScreenRectOf(*nav->listPanelNav[static_cast<size_t>(tab)]), screen));
        }
        // Going back to tab 0 closes the loop where it began, so the next layout is not measured
        // with a tab window left open.
        nav->ChangeNavigasi(0);
        Frame();
    }

    SettingGame* setting = nullptr;
    BottomNavigation* nav = nullptr;
};

TEST_F(OrientationDesktop, TheWindowAndTheHudTurnWithTheChosenLayout) {
    // A new game opens in landscape.
    EXPECT_EQ(Device::current().orientation(), ScreenOrientation::LandscapeLeft);
    ExpectHudPlaced(kLandscape, 0.5f, "landscape.png");
    EXPECT_TRUE(Named("PengaturanCameraView").activeSelf());

    // Portrait at once: the window stands up.
    setting->dropdownOrientation->setValue(0);
    // The window's own size and the runner's viewport are checked apart: the first here, the
    // second at the start of ExpectHudPlaced.
    Frame(2);
    EXPECT_EQ(runner.window().size(), kPortrait);
    ExpectHudPlaced(kPortrait, 1.0f, "portrait.png");
    EXPECT_FALSE(Named("PengaturanCameraView").activeSelf());

    // Landscape after the warning's confirm.
    setting->dropdownOrientation->setValue(1);
    Frame();
    EXPECT_EQ(runner.viewport(), kPortrait) << "nothing turns before the player confirms";
    GameObject& warning = Named("PanelPeringatanOrientasi");
    ASSERT_TRUE(warning.activeInHierarchy());
    // The first child is measured against portrait because the screen has not turned yet at this
    // point.
    EXPECT_TRUE(Inside(ScreenRectOf(warning.transform().GetChild(0)->gameObject()), kPortrait));
    // Fires the button's event directly, so this covers what confirming does and not whether a
    // pointer can hit the button.
    Named("ButtonOrientation").GetComponent<Button>()->onClick.Invoke();
    Frame(2);
    EXPECT_FALSE(warning.activeSelf());
    ExpectHudPlaced(kLandscape, 0.5f, "landscape-again.png");
}

TEST_F(OrientationDesktop, LowQualityDrawsTheCafeAtAThirdOfTheScreenWithCoarserShapes) {
    // Kept as a copy, because the next Frame replaces image and the two are compared below.
    const FrameImage high = image;
    EXPECT_EQ(runner.renderer().sceneSize(), kLandscape);
    EXPECT_EQ(runner.renderer().detail(), 2);

    setting->dropdownQuality->setValue(0);
    Frame();
    // 0.3 of each side: 960 * 0.3 = 288 and 540 * 0.3 = 162. The middle quality further down uses
    // 0.6, giving 576 by 324.
    EXPECT_EQ(runner.renderer().sceneSize(), glm::ivec2(288, 162));
    EXPECT_EQ(runner.renderer().detail(), 0);
    int changed = 0;
    // Samples every fourth pixel both ways, 240 * 135 = 32400 points, of which more than 100 must
    // differ.
    for (int y = 0; y < kLandscape.y; y += 4)
        for (int x = 0; x < kLandscape.x; x += 4)
            changed += high.at(Vector2(x, y)) != image.at(Vector2(x, y));
    EXPECT_GT(changed, 100) << "the café looks different";

    setting->dropdownQuality->setValue(1);
    Frame();
    EXPECT_EQ(runner.renderer().sceneSize(), glm::ivec2(576, 324));
    EXPECT_EQ(runner.renderer().detail(), 1);
}

} // namespace
} // namespace engine
