#pragma once
// Which boxes lie near each other: an endless flat grid of square cells over x and z that keeps,
// for every id the caller hands out, its bounds and the cells they cover. Placing an id again
// costs nothing while it stays within the same cells, so things that rest cost nothing, and a
// query only reads the cells it covers. Cells share one hashed table sized by the number of ids,
// so wandering into new ground allocates nothing; memory grows only as ids are added (or when
// unusually many of them straddle cell borders at once). Bounds covering very many cells are kept in a short
// list every query reads instead.
#include "platform/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 2.0f);

    // Puts id where its bounds say, or moves it there.
    void Place(uint32_t id, const Bounds& b);
    void Remove(uint32_t id);
    // Appends to out, once each, every placed id whose bounds intersect b (as Bounds::Intersects).
    void Query(const Bounds& b, std::vector<uint32_t>& out);

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool big = false;
        bool operator==(const Range&) const = default;
    };
    struct Item {
        Range range;
        bool placed = false;
        uint32_t bigIndex = 0;
    };
    // One id in one cell. Entries sit in one open-addressing table keyed by cell, so the ids of a
    // cell lie side by side, near its home slot.
    struct Entry {
        uint64_t cell = 0;
        uint32_t id = kEmpty;
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;

    Range rangeOf(const Bounds& b) const;
    size_t homeOf(uint64_t cell) const;
    void insert(uint32_t id, Item& item);
    void unlink(uint32_t id, Item& item);
    void add(uint64_t cell, uint32_t id);
    void erase(uint64_t cell, uint32_t id);
    void resize(size_t slots);
    void take(uint32_t id, std::vector<uint32_t>& out, const Bounds& b);

    float inverseCell_;
    std::vector<Item> items_;
    std::vector<Bounds> bounds_;  // of each id
    std::vector<uint32_t> marks_; // the last query that looked at each id
    std::vector<Entry> table_;
    size_t used_ = 0;
    std::vector<uint32_t> big_;
    uint32_t stamp_ = 0;
};

} // namespace engine
