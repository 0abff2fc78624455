#include "BusyScene.h"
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

TEST(FrameLoop, NoHeapAllocationPerFrameOnceWarm) {
    engine::HeadlessRunner r;
    r.Load(busy::Build, "Busy");
    EXPECT_EQ(r.scene().objects().size(), 300u);
    r.Run(3.0f); // warm: pools, contact lists and scratch buffers reach their sizes
    long before = g_allocations.load();
    r.Run(5.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(r.world().routines().activeCount(), 50u);
    EXPECT_EQ(r.world().invokes().pendingCount(), 50u);
}

TEST(FrameLoop, NoHeapAllocationPerFrameWithTweensAndUi) {
    engine::HeadlessRunner r;
    r.Load(busy::BuildWithTweensAndUi, "BusyUi");
    r.Run(3.0f);
    long before = g_allocations.load();
    r.Run(5.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
}
#endif
