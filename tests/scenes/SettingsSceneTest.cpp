/*
 * Checks that what the settings panel changes takes effect at once and comes back after a restart.
 * Start() throws the running game away and opens the scene again on the same save folder, so a
 * test changes a control, calls SaveNow() and then Start() to see what was kept. The settings file
 * and the save folder outlive each runner, while the scene's objects do not. Whatever a test holds
 * from before a Start() must therefore be looked up again, as Start() itself does for the settings
 * panel.
 */
#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "core/SaveGame.h"
#include "scenes/SceneList.h"
#include "services/OrientationManager.h"
#include "services/SettingGame.h"

#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Runs of the game scene on one save folder, each a new start of the game.
class SettingsScene : public ::testing::Test {
protected:
    // The file holds a store link and no support mail, which decides the buttons: the update
    // button is shown and the bug report button is not.
    void SetUp() override {
        folder.write("settings.json", R"({"links": {"store": "https://store.example/cafe"}})");
        Settings::setPath(folder / "settings.json");
    }
    // The settings path is static and outlives the fixture, so it is put back for later tests,
    // after the runner that used it is gone.
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    void Start() {
        // Resetting first ends the old game before the new one is built; assigning the new runner
        // alone would have both alive for a moment.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Set again on every start, after the new runner exists and before the scene loads from
        // it.
        SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(runner->world().scenes());
        runner->Load(scenes::kGameScene);
        runner->Step();
        setting = runner->scene().FindObjectOfType<SettingGame>(true);
        ASSERT_NE(setting, nullptr);
    }
    void SaveNow() {
        ASSERT_TRUE(SaveGame::Instance);
        SaveGame::Instance->Save();
        // The next start reads the files, so the writes must have finished before the runner is
        // replaced.
        SaveLibrary::current().WaitForWrites();
    }
    // Active or not.
    GameObject& Named(const char* name) {
        for (const auto& o : runner->scene().objects())
            if (o->alive() && o->name() == name) return *o;
        // A reference has to be returned even for an unknown name, so the test is marked as failed
        // and goes on with the scene's first object.
        ADD_FAILURE() << "no object " << name;
        return *runner->scene().objects().front();
    }
    VirtualCamera& Follow() { return *Named("FollowCamera").GetComponent<VirtualCamera>(); }
    GameVariable& game() { return *GameVariable::Instance; }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    SettingGame* setting = nullptr;
};

TEST_F(SettingsScene, WhatThePanelSetsSurvivesARestart) {
    Start();
    EXPECT_FALSE(game().potrait) << "a new game opens in landscape";
    EXPECT_EQ(Follow().cameraDistance, 15.0f);
    EXPECT_TRUE(Named("ButtonNews").activeSelf());
    EXPECT_TRUE(Named("ButtonCheckUpdate").activeSelf());
    EXPECT_FALSE(Named("ButtonBugReport").activeSelf()) << "the file sets no support mail";
    EXPECT_EQ(Device::current().targetFrameRate(), 200);

    setting->sliderVolumeBg->setValue(0.4f);
    setting->sliderVolumeFx->setValue(0.7f);
    setting->sliderCameraDistance->setValue(24.0f);
    setting->dropdownQuality->setValue(1);
    setting->OpenNews();
    EXPECT_EQ(Follow().cameraDistance, 24.0f);
    SaveNow();

    Start();
    // The same values are checked in three places: the panel's fields, its controls, and the
    // device, audio and camera they act on.
    EXPECT_EQ(setting->volumeBg, 0.4f);
    EXPECT_EQ(setting->volumeFx, 0.7f);
    EXPECT_EQ(setting->saveQuality, 1);
    EXPECT_EQ(setting->cameraDistance, 24.0f);
    EXPECT_EQ(setting->sliderVolumeBg->value(), 0.4f);
    EXPECT_EQ(setting->dropdownQuality->value(), 1);
    EXPECT_EQ(Device::current().qualityLevel(), 1);
    EXPECT_EQ(Device::current().renderScale(), 0.6f);
    EXPECT_EQ(AudioManager::Instance->audioSourceBg->volume(), 0.4f);
    EXPECT_EQ(AudioManager::Instance->audioSourceFx->volume(), 0.7f);
    EXPECT_FALSE(Named("ButtonNews").activeSelf());
    EXPECT_EQ(Follow().cameraDistance, 24.0f);
    EXPECT_EQ(Follow().tilt, 65.0f);

    // Portrait, chosen and saved, opens the next start in the scene's own portrait layout.
    setting->dropdownOrientation->setValue(0);
    // Portrait brings its own distance of 20, in place of the 24 chosen in landscape.
    EXPECT_EQ(Follow().cameraDistance, 20.0f);
    SaveNow();
    Start();
    EXPECT_TRUE(game().potrait);
    EXPECT_EQ(setting->dropdownOrientation->value(), 0);
    EXPECT_EQ(Device::current().orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Named("PengaturanCameraView").activeSelf());
    EXPECT_EQ(Follow().cameraDistance, 20.0f);
    EXPECT_EQ(Named("Hud").GetComponent<Canvas>()->referenceResolution, Vector2(1080, 1920));
}

TEST_F(SettingsScene, AWarningLeftUnansweredKeepsPortraitAtTheNextStart) {
    Start();
    setting->dropdownOrientation->setValue(0);
    SaveNow();
    Start();
    // Going from portrait to landscape only opens the warning; the orientation changes once its
    // button is pressed. The save below is made while the dropdown shows landscape and the
    // question is still open.
    setting->dropdownOrientation->setValue(1);
    GameObject& warning = Named("PanelPeringatanOrientasi");
    EXPECT_TRUE(warning.activeInHierarchy());
    SaveNow();

    Start();
    EXPECT_TRUE(game().potrait);
    EXPECT_FALSE(Named("PanelPeringatanOrientasi").activeSelf());
    // Answered this time.
    setting->dropdownOrientation->setValue(1);
    // Invokes the handler directly, without a pointer press or hit testing.
    Named("ButtonOrientation").GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Named("PanelPeringatanOrientasi").activeSelf());
    EXPECT_FALSE(game().potrait);
    EXPECT_EQ(Device::current().orientation(), ScreenOrientation::LandscapeLeft);
    SaveNow();
    Start();
    EXPECT_FALSE(game().potrait);
    EXPECT_TRUE(Named("PengaturanCameraView").activeSelf());
}

TEST_F(SettingsScene, TheExitButtonQuitsAndTheStoreButtonOpensTheStorePage) {
    Start();
    Named("ButtonCheckUpdate").GetComponent<Button>()->onClick.Invoke();
    // An assertion, because back() on an empty list is undefined.
    ASSERT_EQ(Device::current().openedUrls().size(), 1u);
    EXPECT_EQ(Device::current().openedUrls().back(), "https://store.example/cafe");
    Named("ButtonExit").GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(runner->world().quitRequested);
}

} // namespace
