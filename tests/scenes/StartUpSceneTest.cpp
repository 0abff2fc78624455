#include "core/SaveGame.h"
#include "scenes/SceneList.h"
#include "services/CloudGameplay.h"
#include "services/CloudMainMenu.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

using namespace engine;

// The build opens on the start-up scene; with no cloud host set it loads the game scene, whose
// settings tab holds the cloud controls.
TEST(StartUpScene, OpensTheGameSceneWithItsCloudControls) {
    HeadlessRunner r;
    scenes::AddScenesToBuild(r.world().scenes());
    r.Load(scenes::kStartUpScene);
    r.Step();
    ASSERT_NE(r.scene().FindObjectOfType<CloudMainMenu>(), nullptr);
    EXPECT_EQ(r.scene().name(), "StartUp");
    ASSERT_TRUE(r.RunUntil([&] { return r.scene().name() == "Game"; }, 5.0f));
    r.Step();
    ASSERT_NE(SaveGame::Instance.get(), nullptr);
    CloudGameplay* cloud = CloudGameplay::Instance.get();
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(cloud->buttonSaveToCloud);
    Transform* tab = cloud->buttonSaveToCloud->transform().parent();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->gameObject().name(), "PanelSetting");
    EXPECT_EQ(cloud->textButtonCloud->text, "Save to cloud");
    EXPECT_TRUE(cloud->inputFieldDelete);
    EXPECT_FALSE(cloud->panelCloudError->activeSelf());
}
