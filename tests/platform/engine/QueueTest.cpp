#include "platform/engine/Queue.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The queue against a double-ended queue, through pushes and pops that wrap round the ring and grow
// it while it is wrapped.
TEST(Queue, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    Queue<int> q;
    std::deque<int> want;
    int next = 0;
    // Rounds of pushes and pops of changing sizes: the front moves round and the ring grows from 8
    // to 32 while its front is not at slot 0.
    for (const auto& [push, pop] :
         std::vector<std::pair<int, int>>{{5, 3}, {6, 6}, {7, 2}, {20, 11}, {9, 9}, {3, 12}}) {
        for (int i = 0; i < push; ++i) {
            q.push_back(next);
            want.push_back(next++);
        }
        for (int i = 0; i < pop; ++i) {
            ASSERT_EQ(q.front(), want.front());
            q.pop_front();
            want.pop_front();
        }
        ASSERT_EQ(q.size(), want.size());
        ASSERT_EQ(std::vector<int>(q.begin(), q.end()), std::vector<int>(want.begin(), want.end()));
        if (!want.empty()) {
            EXPECT_EQ(q.back(), want.back());
        }
    }
    q.resize(2);
    EXPECT_EQ(std::vector<int>(q.begin(), q.end()), std::vector<int>(want.begin(), want.begin() + 2));
    q.clear();
    EXPECT_TRUE(q.empty());
}

TEST(Queue, APoppedSlotLetsGoOfWhatItHeld) {
    Queue<std::shared_ptr<int>> q;
    auto held = std::make_shared<int>(1);
    q.push_back(held);
    q.pop_front();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Queue, OnceWarmPushingAndPoppingAllocateNothing) {
    Queue<std::string> q;
    for (int i = 0; i < 12; ++i)
        q.emplace_back("short");
    q.clear();
    const long before = AllocationCounter::count();
    // Far more pushes and pops than the ring holds, never more than 12 waiting.
    for (int round = 0; round < 1000; ++round) {
        for (int i = 0; i < 1 + round % 12; ++i)
            q.emplace_back("short");
        while (!q.empty())
            q.pop_front();
    }
    EXPECT_EQ(AllocationCounter::count() - before, 0);
}

} // namespace
} // namespace engine
