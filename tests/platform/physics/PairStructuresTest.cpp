// The contact table and the spatial grid against plain containers, over long seeded runs of adds,
// moves and removals: hashing and the closing of gaps after erases are where such tables go wrong.
#include "platform/physics/ContactTable.h"
#include "platform/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using namespace engine;

TEST(ContactTable, FindsExactlyWhatWasInsertedAndNotErased) {
    std::mt19937 rng(3);
    ContactTable table;
    std::map<uint64_t, uint32_t> reference; // key -> stamp
    // Keys crowd a few values on purpose, so probe runs overlap and erases must close gaps.
    std::uniform_int_distribution<uint64_t> anyKey(0, 600);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t key = anyKey(rng) * 0x100000001ull;
        const auto stamp = static_cast<uint32_t>(i);
        if (reference.count(key) == 0) {
            table.Insert({key, nullptr, nullptr, stamp, 0, 0});
            reference[key] = stamp;
        } else if (rng() % 2) {
            table.Erase(key);
            reference.erase(key);
        } else {
            table.Find(key)->stamp = stamp;
            reference[key] = stamp;
        }
        if (i % 500 != 0) continue;
        ASSERT_EQ(table.size(), reference.size());
        for (uint64_t k = 0; k <= 600; ++k) {
            const uint64_t key2 = k * 0x100000001ull;
            const auto it = reference.find(key2);
            ContactTable::Contact* c = table.Find(key2);
            ASSERT_EQ(c != nullptr, it != reference.end()) << key2;
            if (c) {
                ASSERT_EQ(c->stamp, it->second);
            }
        }
    }
    // Walking the dense array sees each contact once.
    std::vector<uint64_t> seen;
    for (size_t i = 0; i < table.size(); ++i)
        seen.push_back(table[i].key);
    std::sort(seen.begin(), seen.end());
    std::vector<uint64_t> want;
    for (const auto& [k, s] : reference)
        want.push_back(k);
    EXPECT_EQ(seen, want);
}

TEST(ContactTable, EachRecordListsExactlyTheContactsItTakesPartIn) {
    std::mt19937 rng(11);
    constexpr uint32_t kRecords = 40;
    ContactTable table;
    std::map<uint64_t, std::pair<uint32_t, uint32_t>> reference; // key -> its two records
    for (int i = 0; i < 20000; ++i) {
        uint32_t x = rng() % kRecords, y = rng() % kRecords;
        if (x == y) continue;
        if (x > y) std::swap(x, y);
        const uint64_t key = (static_cast<uint64_t>(x) << 32) | y;
        if (reference.count(key) == 0) {
            // Either side may be the one registered first.
            const bool flip = rng() % 2;
            table.Insert({key, nullptr, nullptr, 0, flip ? y : x, flip ? x : y});
            reference[key] = {x, y};
        } else if (rng() % 3 != 0) {
            // Erasing moves the last contact into the gap, links and all.
            table.Erase(key);
            reference.erase(key);
        }
        if (i % 250 != 0) continue;
        for (uint32_t r = 0; r < kRecords + 2; ++r) {
            std::vector<uint64_t> listed;
            for (uint32_t l = table.FirstOf(r); l != ContactTable::kEnd; l = table.NextOf(l)) {
                const ContactTable::Contact& c = table.At(l);
                ASSERT_EQ((l & 1) ? c.slotB : c.slotA, r) << "the link names the record's side";
                listed.push_back(c.key);
            }
            std::sort(listed.begin(), listed.end());
            std::vector<uint64_t> want;
            for (const auto& [k, pair] : reference)
                if (pair.first == r || pair.second == r) want.push_back(k);
            ASSERT_EQ(listed, want) << "record " << r << " at " << i;
        }
    }
}

TEST(SpatialGrid, QueriesListEveryIntersectingIdOnceAsABruteForceScanWould) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f);
    std::uniform_real_distribution<float> extent(0.05f, 2.5f);
    SpatialGrid grid(2.0f);
    constexpr uint32_t kIds = 300;
    std::vector<Bounds> where(kIds);
    std::vector<bool> placed(kIds, false);
    auto randomBounds = [&] {
        // Now and then one much larger than a cell, or spanning most of the ground.
        const float scale = rng() % 25 == 0 ? 40.0f : 1.0f;
        return Bounds(Vector3(place(rng), place(rng) * 0.1f, place(rng)),
                      Vector3(extent(rng) * scale, extent(rng), extent(rng) * scale));
    };
    std::vector<uint32_t> got;
    for (int round = 0; round < 4000; ++round) {
        const uint32_t id = rng() % kIds;
        if (rng() % 6 == 0) {
            grid.Remove(id);
            placed[id] = false;
        } else if (placed[id] && rng() % 2) {
            // A small move, mostly within the same cells.
            where[id].center += Vector3(place(rng), 0, place(rng)) * 0.01f;
            grid.Place(id, where[id]);
        } else {
            where[id] = randomBounds();
            grid.Place(id, where[id]);
            placed[id] = true;
        }
        if (round % 10 != 0) continue;
        const Bounds q = randomBounds();
        got.clear();
        grid.Query(q, got);
        std::sort(got.begin(), got.end());
        std::vector<uint32_t> want;
        for (uint32_t i = 0; i < kIds; ++i)
            if (placed[i] && q.Intersects(where[i])) want.push_back(i);
        ASSERT_EQ(got, want) << "round " << round;
    }
}
