#include "core/GameVariable.h"
#include "core/PlayerController.h"
#include "scenes/SceneList.h"

#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counting replaces the global allocator, which the address sanitizer owns in its builds.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(GameSceneFrames, WalkingThroughTheCafeAllocatesNothingOnceWarm) {
    engine::HeadlessRunner r;
    scenes::AddScenesToBuild(r.world().scenes());
    r.Load(scenes::kGameScene);
    // Down and left, away from the piles, into the corner's walls.
    r.input().SetKey(engine::KeyCode::LeftArrow, true);
    r.input().SetKey(engine::KeyCode::DownArrow, true);
    r.Run(2.0f);
    const long before = g_allocations.load();
    r.Run(5.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(GameVariable::Instance->coin, 0.0f);
}
#endif
