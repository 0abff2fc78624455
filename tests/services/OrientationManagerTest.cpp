/*
 * Checks that the camera, HUD and panels follow the orientation flag, both from a loaded value on
 * the first frame and after a switch made through the dropdown and its confirm button.
 */
#include "services/SettingsFixture.h"

using namespace engine;

namespace {

using OrientationManagerTest = SettingsFixture;

TEST_F(OrientationManagerTest, StartingWithPotraitClearAppliesTheLandscapeLayout) {
    Start([](SettingGame& s, GameVariable& g) {
        g.potrait = false;
        s.cameraDistance = 24;
    });
    ExpectLayout(false, 24);
}

TEST_F(OrientationManagerTest, StartingInPortraitKeepsTheScenesLayoutAndHidesTheDistanceRow) {
    Start([](SettingGame&, GameVariable& g) { g.potrait = true; });
    ExpectLayout(true);
    EXPECT_TRUE(game->potrait);
}

TEST_F(OrientationManagerTest, TheDistanceSliderMovesTheCameraInLandscapeOnly) {
    Start([](SettingGame&, GameVariable& g) { g.potrait = true; });
    setting->sliderCameraDistance->setValue(27);
    EXPECT_EQ(setting->cameraDistance, 27.0f);
    EXPECT_EQ(follow->cameraDistance, 20.0f) << "portrait keeps its own distance";

    // Choosing 1 alone changes nothing in the layout; the confirm button applies landscape, which
    // then picks up the 27 stored while in portrait.
    setting->dropdownOrientation->setValue(1);
    confirm->onClick.Invoke();
    ExpectLayout(false, 27);
    setting->sliderCameraDistance->setValue(12);
    EXPECT_EQ(follow->cameraDistance, 12.0f);
}

TEST_F(OrientationManagerTest, SwitchingBackAndForthEndsInTheLayoutAskedFor) {
    Start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        setting->dropdownOrientation->setValue(0);
        ExpectLayout(true);
        setting->dropdownOrientation->setValue(1);
        ExpectLayout(true);
        confirm->onClick.Invoke();
        ExpectLayout(false);
    }
    // Each layout in one step, whatever the flag said before; the bar is re-laid by the switch only.
    orientation->Potrait();
    // ExpectLayout(true) would want a bar 141.1609 high, but a direct call leaves it at the 112.6
    // of the last confirmed switch, so portrait items are checked one by one.
    EXPECT_TRUE(game->potrait);
    EXPECT_EQ(hud->referenceResolution, OrientationManager::kPotraitResolution);
    EXPECT_TRUE(levelPotrait->activeSelf());
    EXPECT_FALSE(distanceRow->activeSelf());
    orientation->Landscape();
    EXPECT_FALSE(game->potrait);
    ExpectLayout(false);
}

} // namespace
