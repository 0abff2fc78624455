#include "BusyScene.h"
#include "platform/Headless.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

TEST(FrameLoop, NoHeapAllocationPerFrameOnceWarm) {
    engine::HeadlessRunner r;
    r.Load(busy::Build, "Busy");
    EXPECT_EQ(r.scene().objects().size(), 300u);
    r.Run(3.0f); // warm: pools, contact lists and scratch buffers reach their sizes
    long before = engine::AllocationCounter::count();
    r.Run(5.0f);
    EXPECT_EQ(engine::AllocationCounter::count() - before, 0);
    EXPECT_EQ(r.world().routines().activeCount(), 50u);
    EXPECT_EQ(r.world().invokes().pendingCount(), 50u);
}

TEST(FrameLoop, NoHeapAllocationPerFrameWithTweensAndUi) {
    engine::HeadlessRunner r;
    r.Load(busy::BuildWithTweensAndUi, "BusyUi");
    r.Run(3.0f);
    long before = engine::AllocationCounter::count();
    r.Run(5.0f);
    EXPECT_EQ(engine::AllocationCounter::count() - before, 0);
}
