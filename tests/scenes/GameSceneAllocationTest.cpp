#include "core/GameVariable.h"
#include "core/PlayerController.h"
#include "scenes/SceneList.h"
#include "support/AllocationCounter.h"

#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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
