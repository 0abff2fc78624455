/*
 * Keeps ids in a hashed table of grid cells, one entry for each cell an id covers, with very large
 * bounds in a separate list. Place and Remove go through unlink and insert, which rely on the
 * range stored in the item to find its old entries. Query walks the covered cells, uses marks_ to
 * take an id once, and tests the exact bounds, since sharing a cell does not mean touching.
 */
#include "platform/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds over more cells than this go to the list every query reads.
constexpr int64_t kMostCells = 64;
// Entries kept ready per id: a box no wider than a cell covers at most four cells.
constexpr size_t kEntriesPerId = 4;
// Cell coordinates are clamped here, so far or non-finite bounds stay in range of an int.
constexpr float kFarthestCell = 1 << 20;

// The casts to 32 bits come first, so a negative z does not spread its sign into the half that
// holds x.
uint64_t keyOf(int x, int z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

// Floor, not truncation, keeps cells even across zero: with cells of 2, -0.5 falls in cell -1 and
// 0.5 in cell 0.
int cellOf(float v, float inverseCell) {
    float c = std::floor(v * inverseCell);
    if (!(c > -kFarthestCell)) c = -kFarthestCell; // NaN too
    if (!(c < kFarthestCell)) c = kFarthestCell;
    return static_cast<int>(c);
}

} // namespace

SpatialGrid::SpatialGrid(float cellSize) : inverseCell_(1.0f / std::max(cellSize, 1e-3f)) {
    // The table size must stay a power of two, because probing wraps with size - 1 as a mask.
    table_.assign(256, Entry{});
}

SpatialGrid::Range SpatialGrid::rangeOf(const Bounds& b) const {
    Vector3 lo = b.min(), hi = b.max();
    Range r;
    r.x0 = cellOf(lo.x, inverseCell_);
    r.z0 = cellOf(lo.z, inverseCell_);
    r.x1 = std::max(r.x0, cellOf(hi.x, inverseCell_));
    r.z1 = std::max(r.z0, cellOf(hi.z, inverseCell_));
    // Counted in 64 bits, since a clamped range can span about two million cells each way.
    const int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.z1) - r.z0 + 1);
    r.big = cells > kMostCells;
    return r;
}

size_t SpatialGrid::homeOf(uint64_t cell) const {
    return static_cast<size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
}

// Entries are added anew because their home slots depend on the table size.
void SpatialGrid::resize(size_t slots) {
    std::vector<Entry> old;
    old.swap(table_);
    table_.assign(slots, Entry{});
    used_ = 0;
    for (const Entry& e : old)
        if (e.id != kEmpty) add(e.cell, e.id);
}

void SpatialGrid::add(uint64_t cell, uint32_t id) {
    // Keeps at least a quarter of the slots empty, which is what ends every probe loop. A table of
    // 256 doubles on its 193rd entry.
    if ((used_ + 1) * 4 > table_.size() * 3) resize(table_.size() * 2);
    const size_t mask = table_.size() - 1;
    size_t i = homeOf(cell);
    while (table_[i].id != kEmpty)
        i = (i + 1) & mask;
    table_[i] = Entry{cell, id};
    ++used_;
}

void SpatialGrid::erase(uint64_t cell, uint32_t id) {
    const size_t mask = table_.size() - 1;
    size_t hole = homeOf(cell);
    while (table_[hole].id != id || table_[hole].cell != cell) {
        if (table_[hole].id == kEmpty) return;
        hole = (hole + 1) & mask;
    }
    table_[hole].id = kEmpty;
    --used_;
    // Close the gap: later entries whose home lies at or before the hole move back into it.
    for (size_t i = (hole + 1) & mask; table_[i].id != kEmpty; i = (i + 1) & mask) {
        const size_t home = homeOf(table_[i].cell);
        // An entry stays if its home lies after the hole and up to its own place. With the hole at
        // 5 and an entry at 7, home 6 stays and home 4 moves. The second form covers runs that
        // wrap past the table's end.
        const bool outside = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
        if (outside) {
            table_[hole] = table_[i];
            table_[i].id = kEmpty;
            hole = i;
        }
    }
}

void SpatialGrid::insert(uint32_t id, Item& item) {
    item.placed = true;
    if (item.range.big) {
        item.bigIndex = static_cast<uint32_t>(big_.size());
        big_.push_back(id);
        return;
    }
    for (int x = item.range.x0; x <= item.range.x1; ++x)
        for (int z = item.range.z0; z <= item.range.z1; ++z)
            add(keyOf(x, z), id);
}

void SpatialGrid::unlink(uint32_t id, Item& item) {
    if (!item.placed) return;
    item.placed = false;
    if (item.range.big) {
        const uint32_t last = big_.back();
        big_[item.bigIndex] = last;
        // The id moved into the gap must learn its new index, or its own removal would take out
        // another.
        items_[last].bigIndex = item.bigIndex;
        big_.pop_back();
        return;
    }
    for (int x = item.range.x0; x <= item.range.x1; ++x)
        for (int z = item.range.z0; z <= item.range.z1; ++z)
            erase(keyOf(x, z), id);
}

void SpatialGrid::Place(uint32_t id, const Bounds& b) {
    if (id >= items_.size()) {
        items_.resize(id + 1);
        bounds_.resize(id + 1);
        marks_.resize(id + 1, 0);
        // Room for every id over all the cells a box as wide as a cell can cover.
        size_t slots = table_.size();
        // For 100 ids this wants room for 400 entries at three quarters full, so 256 grows to
        // 1024.
        while (slots * 3 < items_.size() * kEntriesPerId * 4)
            slots *= 2;
        if (slots != table_.size()) resize(slots);
    }
    // Stored even when the cells stay the same, because queries test these bounds.
    bounds_[id] = b;
    Item& item = items_[id];
    const Range r = rangeOf(b);
    if (item.placed && item.range == r) return;
    // Must run before the new range is stored, as it erases by the old one.
    unlink(id, item);
    item.range = r;
    insert(id, item);
}

void SpatialGrid::Remove(uint32_t id) {
    if (id < items_.size()) unlink(id, items_[id]);
}

void SpatialGrid::take(uint32_t id, std::vector<uint32_t>& out, const Bounds& b) {
    if (marks_[id] == stamp_) return;
    marks_[id] = stamp_;
    if (b.Intersects(bounds_[id])) out.push_back(id);
}

void SpatialGrid::Query(const Bounds& b, std::vector<uint32_t>& out) {
    // On wrapping to 0 the marks are cleared, or old marks could pass for this query's and hide
    // ids.
    if (++stamp_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0u);
        stamp_ = 1;
    }
    const Range r = rangeOf(b);
    if (r.big) {
        // Reads each id once, so no marks are needed.
        for (uint32_t id = 0; id < items_.size(); ++id)
            if (items_[id].placed && b.Intersects(bounds_[id])) out.push_back(id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const uint64_t cell = keyOf(x, z);
            const size_t mask = table_.size() - 1;
            for (size_t i = homeOf(cell); table_[i].id != kEmpty; i = (i + 1) & mask)
                if (table_[i].cell == cell) take(table_[i].id, out, b);
        }
    }
    for (uint32_t id : big_)
        take(id, out, b);
}

} // namespace engine
