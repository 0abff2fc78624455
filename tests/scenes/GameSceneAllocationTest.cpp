#include "core/GameVariable.h"
#include "core/PlayerController.h"
#include "scenes/SceneList.h"
#include "simulation/NpcPelanggan.h"
#include "support/AllocationCounter.h"
#include "support/FullCafe.h"
#include "support/QuietFrames.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

TEST(GameSceneFrames, WalkingThroughTheCafeAllocatesNothingOnceWarm) {
    engine::HeadlessRunner r;
    scenes::AddScenesToBuild(r.world().scenes());
    r.Load(scenes::kGameScene);
    // Down and left, away from the piles, into the corner's walls.
    r.input().SetKey(engine::KeyCode::LeftArrow, true);
    r.input().SetKey(engine::KeyCode::DownArrow, true);
    r.Run(2.0f);
    const long before = engine::AllocationCounter::count();
    r.Run(5.0f);
    EXPECT_EQ(engine::AllocationCounter::count() - before, 0);
    EXPECT_EQ(GameVariable::Instance->coin, 0.0f);
}

// The fully bought café running by itself: customers come and go, staff work, piles are laid. Frames
// that create and destroy nothing (after one that did not either) allocate nothing but for the rare
// one-off; the frames that do create or destroy may.
TEST(GameSceneFrames, TheBusyCafeAllocatesOnlyInFramesThatCreateOrDestroy) {
    TempFolder folder;
    support::PrepareFullCafe(folder.path());
    {
        engine::HeadlessRunner r;
        // The runner starts on a save folder of its own.
        engine::SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(r.world().scenes());
        r.Load(scenes::kGameScene);
        // Past the first saves and the first mess at every station.
        r.Run(150.0f);
        ASSERT_TRUE(GameVariable::Instance->KaryawanKasir) << "the cashier hired by its zone";
        ASSERT_GT(r.scene().FindObjectsOfType<NpcPelanggan>().size(), 3u);
        support::QuietFrames quietWatch(r.scene());
        int quiet = 0, allocatingQuiet = 0;
        // Short of the first cloud upload at 300 s, which builds its request.
        for (int frame = 0; frame < 120 * 60; ++frame) {
            engine::AllocationCounter::start();
            r.Step();
            const long n = engine::AllocationCounter::stop();
            if (quietWatch.Frame()) {
                ++quiet;
                allocatingQuiet += n > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(quiet, 5000);
        // What is left is one-off: a list reaching a new longest, an advert loaded, a log line. Churn
        // (a container that frees and allocates as it cycles) shows in a frame of every event.
        EXPECT_LE(allocatingQuiet, quiet / 400)
            << "of " << quiet << " frames that created and destroyed nothing";
    }
    engine::Settings::setPath(engine::Settings::defaultPath());
}
