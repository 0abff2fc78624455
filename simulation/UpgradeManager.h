#pragma once
// Shares out the stations' upgrade prices: for each of the first entries of the level tables, the
// total over all stations is split 1 : 2 : ... : n along the list, so later stations cost more.
// Runs at creation, after the save load and after the tables are checked, before any start.
#include "platform/Engine.h"

#include <vector>

class LevelMainan;

class UpgradeManager : public engine::Component {
public:
    // After LevelMainan (-950) has filled up short tables, before the upgrade panels.
    static constexpr int kExecutionOrder = -800;
    // The entries whose prices are split.
    static constexpr int kSplitEntries = 5;

    std::vector<engine::Ref<LevelMainan>> levelMainan;

    void Awake() override;

    // The shares of totalCost for weights 1..computerCount, in that order.
    std::vector<int> CalculateUpgradeSteps(int totalCost, int computerCount) const;
};
