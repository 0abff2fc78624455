#pragma once
// The game scene in an offscreen desktop window: a save folder and settings file of the test's own,
// frames stepped at 60 Hz with the drawn picture read back after each step.
#include "FrameImage.h"
#include "scenes/SceneList.h"

#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"
#include "platform/desktop/DesktopRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {

class GameWindowTest : public testing::Test {
protected:
    // Opens the window at the size and loads the game scene; a settings file written into `folder`
    // beforehand is the one read.
    void OpenGame(glm::ivec2 size) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Settings::setPath(folder / "settings.json");
        WindowConfig config;
        config.width = size.x;
        config.height = size.y;
        config.targetFrameRate = 0;
        ASSERT_TRUE(runner.open(config)) << runner.error();
        SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(runner.world().scenes());
        runner.Load(scenes::kGameScene);
        Frame(3);
    }
    void TearDown() override { Settings::setPath(Settings::defaultPath()); }

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runner.Step(1.0f / 60.0f);
        image.read(runner.viewport());
    }
    Scene& scene() { return *runner.scene(); }
    // Where the UI lays the object out this frame, in pixels.
    Rect LaidOutRectOf(const GameObject& o) {
        UISystem& ui = scene().GetSystem<UISystem>();
        ui.Layout();
        for (const UISystem::Element& e : ui.elements())
            if (e.rect && &e.rect->gameObject() == &o) return e.screenRect;
        ADD_FAILURE() << "not laid out: " << o.name();
        return Rect();
    }

    TempFolder folder;
    DesktopRunner runner;
    FrameImage image;
};

} // namespace engine
