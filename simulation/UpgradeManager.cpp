/*
 * Rewrites the station prices in place, one table entry at a time. Awake sums an entry over the
 * stations, CalculateUpgradeSteps splits the sum by position, and the shares go back in list
 * order. An entry that cannot be summed is logged and skipped while the others go on.
 */
#include "simulation/UpgradeManager.h"

#include "simulation/LevelMainan.h"

#include <cstdint>
#include <limits>
#include <string>

using namespace engine;

void UpgradeManager::Awake() {
    // Unset references are dropped first, so the weights run without a gap over the stations that
    // remain.
    std::vector<LevelMainan*> stations;
    for (const Ref<LevelMainan>& l : levelMainan)
        if (l) stations.push_back(l.get());
    const int n = static_cast<int>(stations.size());

    for (int i = 0; i < kSplitEntries; ++i) {
        const size_t entry = static_cast<size_t>(i);
        int64_t total = 0;
        bool complete = true;
        for (const LevelMainan* l : stations) {
            if (l->listMainanAtribut.size() <= entry) {
                complete = false;
                continue;
            }
            total += l->listMainanAtribut[entry].hargaUpgrade;
        }
        if (!complete) {
            Debug::LogError("UpgradeManager: a level table has no entry {}, its prices are left as they are",
                            i);
            continue;
        }
        // The sum is held in 64 bits so that an overflow shows here, before the cast to int.
        if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
            Debug::LogError(
                "UpgradeManager: the prices of entry {} add up to {}, beyond the whole-number range; "
                "left as they are",
                i, total);
            continue;
        }
        const std::vector<int> shares = CalculateUpgradeSteps(static_cast<int>(total), n);
        std::string joined;
        for (size_t k = 0; k < shares.size(); ++k) {
            if (k > 0) joined += ", ";
            joined += std::to_string(shares[k]);
        }
        Debug::Log("Upgrade Steps for Level {}: {}", i + 1, joined);
        for (size_t k = 0; k < shares.size(); ++k)
            stations[k]->listMainanAtribut[entry].hargaUpgrade = shares[k];
    }
}

// The weights add up to n(n+1)/2: 1000 over 4 stations gives 100, 200, 300, 400. Shares are cut to
// whole numbers, so 100 over 3 gives 16, 33, 50 and one unit drops out. A count of zero or less
// gives an empty list.
std::vector<int> UpgradeManager::CalculateUpgradeSteps(int totalCost, int computerCount) const {
    std::vector<int> shares;
    if (computerCount <= 0) return shares;
    const int64_t n = computerCount;
    const int64_t sum = n * (n + 1) / 2;
    shares.reserve(static_cast<size_t>(computerCount));
    // In 64 bits: k × totalCost may pass the 32-bit range even though each share stays within it.
    for (int64_t k = 1; k <= n; ++k)
        shares.push_back(static_cast<int>(k * static_cast<int64_t>(totalCost) / sum));
    return shares;
}
