/*
 * Each test loads a station with a level table and checks what LevelMainan passes on: visible
 * parts and income to the Mainan, the price to the build zone, and the next offer to the upgrade
 * pad. LoadLevels wires these together and lets a test alter the table or the zone before the
 * first frame, which is when broken tables are reported and repaired. Afterwards the tests drive
 * IncreaseIndex, IncreaseLevel and CekLevel by hand. Level and index are separate: the level picks
 * the entry shown, the index picks the upgrade offered next.
 */
#include "CafeScene.h"

#include <cmath>

namespace station_test {
namespace {

// Equals the table size that LevelMainan asks for in its error message, so the default table needs
// no filling up.
constexpr int kEntries = 5;

// A station bought through the build zone it stands in (the zone made first, as its parent), with a
// level table of five entries: level e + 1, income 10 (e + 1), price 100 (e + 1), three parts of its
// own each. Its upgrade pad stands beside it.
class Levels : public Cafe {
protected:
    using Tweak = std::function<void(LevelMainan&, AktifasiKasir&)>;

    // The tweak may be left out: an empty function is tested for before it is called.
    void LoadLevels(const Tweak& tweak = {}, bool withSave = false) {
        Load(
            [this, tweak](Scene& s) {
                GameObject& zoneObj = s.CreateObject("ZonaPC");
                auto* box = zoneObj.AddComponent<BoxCollider>();
                box->isTrigger = true;
                box->size = Vector3(3, 2, 3);
                zone = zoneObj.AddComponent<AktifasiKasir>();
                // Matches no price in the table, which run from 100 to 500, so a check can tell
                // whether the table's price replaced it.
                zone->price = 999;
                zone->gameVariable = gv;
                GameObject& marker = s.CreateObject("TriggerUi", &zoneObj.transform());
                zone->triggerUi = &marker;
                zone->textPrice = s.CreateObject("TextPrice", &marker.transform()).AddComponent<Text>();
                zone->progressPrice = s.CreateObject("Fill", &marker.transform()).AddComponent<Image>();

                StationSetup setup;
                // The zone already exists at this point, so the station can be made its child.
                // This fixes the creation order that the first test is about.
                setup.parent = &zoneObj;
                setup.parts.clear();
                // Yields 15 parts in entry order, kursi1, meja1, layar1 up to layar5, and the
                // table below depends on that order.
                for (int e = 0; e < kEntries; ++e)
                    for (const char* part : {"kursi", "meja", "layar"})
                        setup.parts.push_back(std::string(part) + std::to_string(e + 1));
                // Passing false leaves komponen unset here, because the level table has to supply
                // it.
                st = &MakeStation(s, setup, false);
                zone->buildObj = st->object;
                lm = st->object->AddComponent<LevelMainan>();
                for (int e = 0; e < kEntries; ++e) {
                    LevelMainan::MainanAtribut entry;
                    // Entry 1, for example, is level 2 with income 20 and price 200.
                    entry.level = e + 1;
                    entry.keuntungan = 10 * (e + 1);
                    entry.hargaUpgrade = 100 * (e + 1);
                    // Part p of entry e sits at 3 * e + p in the flat list: entry 2, part 1 is
                    // index 7, which is meja3.
                    for (int p = 0; p < 3; ++p)
                        entry.listKomponen.emplace_back(st->parts[static_cast<size_t>(3 * e + p)]);
                    lm->listMainanAtribut.push_back(entry);
                }
                pad = s.CreateObject("UpgradePC").AddComponent<TriggerUpgradeMainan>();
                lm->triggerUpgradeMainan = pad;
                // Comes after the wiring and before the first frame, so a test can shorten the
                // table or mark the zone as bought and the components start from that.
                if (tweak) tweak(*lm, *zone);
            },
            withSave);
    }
    // Sets aktif before the first frame, so the zone starts out as bought without a payment being
    // played through.
    static Tweak Bought() {
        return [](LevelMainan&, AktifasiKasir& z) { z.aktif = true; };
    }
    // Which entries' parts are showing.
    std::vector<bool> Shown() const {
        // An entry counts as shown only if all three of its parts are active, so a half-shown
        // entry reads as false. activeSelf ignores the parents, so this also works while the
        // station itself is hidden.
        std::vector<bool> shown;
        for (int e = 0; e < kEntries; ++e) {
            bool all = true;
            for (int p = 0; p < 3; ++p)
                all = all && st->parts[static_cast<size_t>(3 * e + p)]->activeSelf();
            shown.push_back(all);
        }
        return shown;
    }
    // Builds the value to compare with Shown: Only(1) is true at index 1 alone, and a negative
    // entry gives all false.
    static std::vector<bool> Only(int entry) {
        std::vector<bool> v(kEntries, false);
        if (entry >= 0) v[static_cast<size_t>(entry)] = true;
        return v;
    }
    // Stricter than comparing Shown with Only(-1), since a single active part is enough to fail.
    bool NoPartShown() const {
        for (GameObject* p : st->parts)
            if (p->activeSelf()) return false;
        return true;
    }
    Mainan& m() { return *st->mainan; }

    Station* st = nullptr;
    AktifasiKasir* zone = nullptr;
    LevelMainan* lm = nullptr;
    TriggerUpgradeMainan* pad = nullptr;
};

// The scene sets the zone's price to 999, so the 100 found after the first frame must come from
// entry 0. The remaining price and the label have to follow it, or the player would pay or read
// the old amount.
TEST_F(Levels, TheZoneMadeBeforeItsStationSellsItAtTheFirstEntrysPrice) {
    LoadLevels();
    EXPECT_EQ(Shown(), Only(0));
    EXPECT_EQ(m().keuntungan, 10);
    EXPECT_EQ(m().komponen, &lm->listMainanAtribut[0].listKomponen);
    EXPECT_EQ(zone->price, 100);
    EXPECT_EQ(zone->_remainingPrice, 100);
    EXPECT_EQ(zone->textPrice->text, "100");
    EXPECT_FALSE(st->object->activeSelf()) << "hidden until bought";

    gv->coin = 1000;
    // The centre of the zone's trigger box, where standing pays off the price: 1000 coins less 100
    // leaves 900.
    player->transform().setPosition(Vector3(0, 0, 0));
    ASSERT_TRUE(r().RunUntil([&] { return zone->aktif; }, 5.0f));
    EXPECT_FLOAT_EQ(gv->coin, 900.0f);
    EXPECT_TRUE(st->object->activeSelf());
}

// The table's 100 is passed on only while the zone is unsold. Here the parts of entry 0 still
// show, so the table was applied to the station but not to the zone.
TEST_F(Levels, ABoughtZoneKeepsItsPrice) {
    LoadLevels(Bought());
    EXPECT_EQ(zone->price, 999);
    EXPECT_EQ(Shown(), Only(0));
}

// With a price of 0, a fill worked out as paid over price would be 0 / 0, which is NaN.
TEST_F(Levels, AStationThatCostsNothingShowsAFullBar) {
    LoadLevels([](LevelMainan& l, AktifasiKasir&) { l.listMainanAtribut[0].hargaUpgrade = 0; });
    EXPECT_EQ(zone->price, 0);
    EXPECT_EQ(zone->textPrice->text, "0");
    const float fill = zone->progressPrice->fillAmount();
    // Checked separately, so a NaN is reported as such and not just as a value unequal to 1.
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_EQ(fill, 1.0f);
}

TEST_F(Levels, ASavedLevelAndIndexAreShownFromTheFirstFrame) {
    LoadLevels(Bought(), true);
    // Moves the index from 0 to 1, the entry that the next call then upgrades to. IncreaseLevel
    // takes that entry's level and moves the index on to 2.
    lm->IncreaseIndex();
    lm->IncreaseLevel();
    ASSERT_EQ(lm->currentLevel, 2);
    ASSERT_EQ(lm->currentIndex, 2);
    saveGame->Save();

    // Builds a whole new scene on the same save folder; lm, zone and st now point into the new
    // one.
    LoadLevels(Bought(), true);
    EXPECT_EQ(lm->currentLevel, 2);
    EXPECT_EQ(lm->currentIndex, 2);
    // Level 2 belongs to entry 1, while the price checked below comes from index 2, entry 2, and
    // is 300.
    EXPECT_EQ(Shown(), Only(1));
    EXPECT_EQ(m().keuntungan, 20);
    EXPECT_EQ(m().komponen, &lm->listMainanAtribut[1].listKomponen);
    EXPECT_EQ(lm->GetPrice(), 300.0f);
}

TEST_F(Levels, UpgradesWalkTheTableAndTheIndexStaysOnItsLastEntry) {
    LoadLevels(Bought());
    // Above each level in the table, so the player's own level does not hold back an offer in this
    // test.
    level->currentLevel = 20;
    lm->CekLevel();
    EXPECT_FALSE(pad->isEnable) << "entry 0 holds the level the station is bought at";
    lm->IncreaseIndex();

    // Each round: the offer CekLevel makes (0: none), then the state after that upgrade is paid.
    struct Round {
        int offer, level, index, income;
        float nextPrice;
    };
    // In the fourth round entry 4 is offered for 500 and reached, and the index stays at 4 as
    // there is no entry 5. The fifth round finds that level already reached, so nothing is offered
    // and nothing changes.
    const Round rounds[] = {{200, 2, 2, 20, 300},
                            {300, 3, 3, 30, 400},
                            {400, 4, 4, 40, 500},
                            {500, 5, 4, 50, 500},
                            {0, 5, 4, 50, 500}};
    for (const Round& e : rounds) {
        SCOPED_TRACE(e.level);
        // Cleared so that a price left from the round before cannot pass for a new offer; in the
        // last round it has to remain 0.
        pad->price = 0;
        lm->CekLevel();
        EXPECT_EQ(pad->isEnable, e.offer > 0);
        EXPECT_EQ(pad->price, e.offer);
        // CekLevel makes no new offer while the pad is enabled, so without this the next round
        // would still see the old price.
        pad->isEnable = false; // paid
        lm->IncreaseLevel();
        EXPECT_EQ(lm->currentLevel, e.level);
        EXPECT_EQ(lm->currentIndex, e.index);
        EXPECT_EQ(m().keuntungan, e.income);
        EXPECT_EQ(lm->GetPrice(), e.nextPrice);
        // The table's levels run from 1 without gaps, so the entry for a level is the level less
        // one.
        EXPECT_EQ(Shown(), Only(e.level - 1));
    }
    lm->IncreaseIndex();
    EXPECT_EQ(lm->currentIndex, 4);
    lm->CekLevel();
    EXPECT_FALSE(pad->isEnable) << "nothing is left to offer";
}

TEST_F(Levels, TheNextUpgradeIsOfferedOnceThePlayerHasItsLevelAndNotAgainWhileBeingPaid) {
    LoadLevels(Bought());
    lm->IncreaseIndex(); // the next upgrade reaches level 2 for 200
    lm->CekLevel();
    EXPECT_FALSE(pad->isEnable) << "player still at level 1";
    // Exactly the level of entry 1, which shows that reaching the level is enough and exceeding it
    // is not required.
    level->currentLevel = 2;
    lm->CekLevel();
    ASSERT_TRUE(pad->isEnable);
    EXPECT_EQ(pad->price, 200);

    // Being paid: a later offer changes nothing.
    lm->IncreaseIndex();
    // The index is now 2 and the player's level would allow that entry's offer of 300. The price
    // still has to stay at 200, because the pad is enabled with an offer the player may have
    // partly paid.
    level->currentLevel = 5;
    lm->CekLevel();
    EXPECT_EQ(pad->price, 200);
}

// The table covers levels 1 to 5, so level 7 matches no entry. The station still needs a usable
// komponen list of at least kMinKomponen parts, even though none of the listed parts are visible.
TEST_F(Levels, ALevelWithoutAnEntryShowsNoneOfTheListedPartsAndKeepsTheIncome) {
    LoadLevels([](LevelMainan& l, AktifasiKasir& z) {
        l.currentLevel = 7;
        z.aktif = true;
    });
    EXPECT_TRUE(NoPartShown());
    EXPECT_EQ(m().keuntungan, 10);
    ASSERT_NE(m().komponen, nullptr);
    EXPECT_GE(m().komponen->size(), Mainan::kMinKomponen);
}

TEST_F(Levels, AShortTableIsReportedAndFilledUpWithItsLastLevel) {
    LoadLevels([](LevelMainan& l, AktifasiKasir& z) {
        z.aktif = true;
        // Leaves levels 1 and 2, then cuts entry 1 down to one part, and the index of 9 lies past
        // even a full table. Each of the three defects has a message of its own.
        l.listMainanAtribut.resize(2);
        l.listMainanAtribut[1].listKomponen.resize(1);
        l.currentIndex = 9;
    });
    const Log& log = r().log();
    // The PC in these messages is the station object's name, the default in StationSetup.
    EXPECT_TRUE(log.Contains("LevelMainan PC: listMainanAtribut has 2 entries, needs 5", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Mainan PC: listKomponen of entry 1 has 1 parts, needs 3", LogLevel::Error));
    EXPECT_TRUE(
        log.Contains("LevelMainan PC: currentIndex 9 is past the table, set to 4", LogLevel::Warning));
    // Fatal, because entry 4 is read by index further down.
    ASSERT_EQ(lm->listMainanAtribut.size(), 5u);
    for (const LevelMainan::MainanAtribut& e : lm->listMainanAtribut)
        EXPECT_GE(e.listKomponen.size(), Mainan::kMinKomponen);
    // The added entries repeat level 2 and its price of 200, which is what GetPrice then finds at
    // index 4.
    EXPECT_EQ(lm->listMainanAtribut[4].level, 2);
    EXPECT_EQ(lm->GetPrice(), 200.0f);
    level->currentLevel = 20;
    // Index 4 holds a copy of level 2, so the upgrade leads to level 2 and income 20, not to level
    // 5.
    lm->IncreaseLevel();
    EXPECT_EQ(lm->currentLevel, 2);
    EXPECT_EQ(m().keuntungan, 20);
    // The player's level of 20 rules nothing out, so the missing offer is due to the table having
    // no level above the current 2.
    lm->CekLevel();
    EXPECT_FALSE(pad->isEnable);
}

TEST_F(Levels, AnEmptyTableIsReportedAndTheStationKeepsTheSceneIncomeAndPrice) {
    LoadLevels([](LevelMainan& l, AktifasiKasir&) { l.listMainanAtribut.clear(); });
    EXPECT_TRUE(r().log().Contains("LevelMainan PC: listMainanAtribut is empty", LogLevel::Error));
    ASSERT_EQ(lm->listMainanAtribut.size(), 5u);
    EXPECT_EQ(m().keuntungan, 10);
    // The zone is unsold here, unlike in the test of the bought zone, so 999 remains because the
    // table had no price to give.
    EXPECT_EQ(zone->price, 999);
    EXPECT_GE(m().komponen->size(), Mainan::kMinKomponen);
}

} // namespace
} // namespace station_test
