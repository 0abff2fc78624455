/*
 * Measures heap allocations made by whole frames of the engine loop and requires none. Each test
 * loads a scene, runs it until its buffers have grown, reads the global allocation counter, runs
 * on, and compares the difference with zero. The warm-up must come before the first reading, or
 * one-time growth would be counted as a cost per frame.
 */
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
    // 60 zones, 100 movers, 50 workers and 90 props make 300.
    EXPECT_EQ(r.scene().objects().size(), 300u);
    r.Run(3.0f); // warm: pools, contact lists and scratch buffers reach their sizes
    long before = engine::AllocationCounter::count();
    r.Run(5.0f);
    EXPECT_EQ(engine::AllocationCounter::count() - before, 0);
    // Each of the 50 workers keeps one endless routine and one repeating call, so these counts
    // show the load was still running while it was measured.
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

TEST(FrameLoop, ShowingAndHidingAPanelWithChildrenAllocatesNothing) {
    engine::HeadlessRunner r;
    engine::GameObject* panel = nullptr;
    r.Load(
        [&panel](engine::Scene& s) {
            panel = &s.CreateObject("Panel");
            // With the panel itself this makes 1 + 8 + 24 = 33 objects switched by one call.
            for (int i = 0; i < 8; ++i) {
                engine::GameObject& row = s.CreateObject("Row", &panel->transform());
                for (int j = 0; j < 3; ++j)
                    s.CreateObject("Cell", &row.transform());
            }
        },
        "Panel");
    r.Step();
    long before = engine::AllocationCounter::count();
    for (int i = 0; i < 10; ++i) {
        // Even passes hide the panel and odd ones show it. The last pass is i = 9, so the panel
        // ends up visible, as the final check expects.
        panel->SetActive(i % 2 == 1);
        r.Step();
    }
    EXPECT_EQ(engine::AllocationCounter::count() - before, 0);
    EXPECT_TRUE(panel->transform().GetChild(7)->GetChild(2)->gameObject().activeInHierarchy());
}
