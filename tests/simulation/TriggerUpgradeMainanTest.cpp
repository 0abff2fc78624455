/*
 * Checks how station upgrades are paid for and priced. In the first half a pad draws coins from
 * the wallet while the player stands on it, and raises onAktif once its price is met; the listener
 * then asks the station for its next offer, so levels follow one another until the table or the
 * player's level stops them. In the second half a manager adds up each entry's prices across the
 * stations and shares the total out again when the scene starts. Both fixtures build their scene
 * through Load and keep raw pointers into it, which the next Load replaces.
 */
#include "CafeScene.h"

#include "simulation/UpgradeManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace station_test {
namespace {

constexpr int kEntries = 5;
// The pad's volume reaches one unit to each side of this point; Enter puts the player at its
// centre.
const Vector3 kPad(0, 0, -5);

struct PadSetup {
    // Bought, with the index past entry 0: the next upgrade reaches level 2 for 200.
    int currentLevel = 1;
    int currentIndex = 1;
    // Above every level in the table, so the player's own level holds nothing back unless a test
    // lowers it.
    int playerLevel = 20;
    float coin = 0;
    bool withSave = false;
};

// A bought station with a level table of five entries (level e + 1, income 10 (e + 1), price
// 100 (e + 1)) and its upgrade pad beside it, whose completion asks the station for its next offer.
class Pads : public Cafe {
protected:
    void LoadPad(const PadSetup& p) {
        Load(
            [this, p](Scene& s) {
                StationSetup setup;
                setup.parts.clear();
                // Adds three parts for each entry, fifteen in all, in entry order; the index 3 * e
                // + k below relies on that order.
                for (int e = 0; e < kEntries; ++e)
                    for (const char* part : {"kursi", "meja", "layar"})
                        setup.parts.push_back(std::string(part) + std::to_string(e + 1));
                st = &MakeStation(s, setup, false);
                lm = st->object->AddComponent<LevelMainan>();
                lm->currentLevel = p.currentLevel;
                lm->currentIndex = p.currentIndex;
                for (int e = 0; e < kEntries; ++e) {
                    LevelMainan::MainanAtribut entry;
                    entry.level = e + 1;
                    entry.keuntungan = 10 * (e + 1);
                    entry.hargaUpgrade = 100 * (e + 1);
                    // Entry 1, for example, gets parts 3, 4 and 5: kursi2, meja2 and layar2.
                    for (int k = 0; k < 3; ++k)
                        entry.listKomponen.emplace_back(st->parts[static_cast<size_t>(3 * e + k)]);
                    lm->listMainanAtribut.push_back(entry);
                }
                GameObject& o = s.CreateObject("UpgradePC");
                o.transform().setPosition(kPad);
                auto* box = o.AddComponent<BoxCollider>();
                box->isTrigger = true;
                box->size = Vector3(2, 2, 2);
                box->center = Vector3(0, 1, 0);
                pad = o.AddComponent<TriggerUpgradeMainan>();
                pad->levelMainan = lm;
                pad->textPrice = s.CreateObject("TextPrice", &o.transform()).AddComponent<Text>();
                pad->progressPrice = s.CreateObject("Fill", &o.transform()).AddComponent<Image>();
                // The burst is recognised by the name of the object it creates, so tests look for
                // "Partikel(Clone)" to learn whether a completion played it.
                pad->partikelBuild = Prefab{
                    "Partikel", [](Scene& sc) -> GameObject& { return sc.CreateObject("Partikel(Clone)"); }};
                lm->triggerUpgradeMainan = pad;
                pad->onAktif.AddListener([this] {
                    // Noted before CekLevel runs, so the list holds the level just reached,
                    // whatever the next offer does.
                    completions.push_back(lm->currentLevel);
                    lm->CekLevel();
                });
            },
            p.withSave);
        // Set once Load has returned, so these values replace whatever start-up or a save put
        // there; they are not yet in force during start-up itself.
        gv->coin = p.coin;
        level->currentLevel = p.playerLevel;
        // Drops completions recorded during start-up, so a test sees only those that it causes.
        completions.clear();
    }
    void Enter() { player->transform().setPosition(kPad); }
    void Leave() { player->transform().setPosition(kOutside); }
    bool Shown() const { return pad->gameObject().activeSelf(); }

    Station* st = nullptr;
    LevelMainan* lm = nullptr;
    TriggerUpgradeMainan* pad = nullptr;
    // The station's level each time the pad raised onAktif.
    std::vector<int> completions;
};

TEST_F(Pads, APadIsHiddenUntilOfferedAndAnOfferStartsFromNothingPaid) {
    LoadPad({});
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(pad->isEnable);
    EXPECT_EQ(pad->price, 200) << "the station's next price, taken at start";

    pad->currentPrice = 70; // left over from anything earlier
    lm->CekLevel();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(pad->isEnable);
    EXPECT_EQ(pad->price, 200);
    EXPECT_EQ(pad->currentPrice, 0);
    EXPECT_EQ(pad->remainingPrice, 200);
    EXPECT_EQ(pad->textPrice->text, "200");
    EXPECT_EQ(pad->progressPrice->fillAmount(), 0.0f);

    // Standing there with an empty wallet does nothing.
    gv->coin = 0.9f;
    Enter();
    r().Run(5.0f);
    EXPECT_FALSE(pad->isReducing);
    EXPECT_EQ(pad->currentPrice, 0);
    EXPECT_FLOAT_EQ(gv->coin, 0.9f);
}

TEST_F(Pads, APadRaisesItsStationThroughEveryLevel) {
    // The four upgrades cost 200 + 300 + 400 + 500 = 1400, which leaves 3600 of the 5000. The
    // player stays on the pad throughout, so each new offer has to start its flow without a fresh
    // entry.
    LoadPad({.coin = 5000});
    lm->CekLevel();
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return lm->currentLevel == 5; }, 60.0f));
    // Every completion sees the risen level, so the next offer follows at once, at the next price.
    EXPECT_EQ(completions, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(gv->coin, 5000.0f - (200 + 300 + 400 + 500));
    EXPECT_EQ(st->mainan->keuntungan, 50);
    // The index stops at the last entry instead of running past the end of the table.
    EXPECT_EQ(lm->currentIndex, 4);
    EXPECT_FALSE(pad->isEnable) << "nothing is left to offer";
    EXPECT_FALSE(Shown());
    EXPECT_NE(r().scene().Find("Partikel(Clone)"), nullptr);
    // The player still stands on the pad with money left; three more seconds must neither charge
    // nor raise anything.
    r().Run(3.0f);
    EXPECT_EQ(lm->currentLevel, 5);
    EXPECT_FLOAT_EQ(gv->coin, 3600.0f);
}

TEST_F(Pads, EachCompletionGrantsItsExperienceAndWaitsForThePlayersLevel) {
    LoadPad({.playerLevel = 2, .coin = 1000});
    lm->CekLevel();
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return lm->currentLevel == 2; }, 10.0f));
    r().Run(2.0f);
    EXPECT_EQ(completions, std::vector<int>{2});
    EXPECT_FLOAT_EQ(level->currentProgress, 10.0f) << "5, doubled";
    EXPECT_FALSE(pad->isEnable) << "level 3 needs the player at level 3";
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(gv->coin, 800.0f);
    level->currentLevel = 3;
    // The station is asked again once the player's level has risen, and now offers entry 2 at 300.
    lm->CekLevel();
    EXPECT_TRUE(pad->isEnable);
    EXPECT_EQ(pad->price, 300);
}

TEST_F(Pads, EveryFlowLastsThreeSecondsAndTakesOnlyWholeUnitsTheWalletHeld) {
    LoadPad({.currentIndex = 4, .coin = 400.5f});
    // Offers a price of its own choosing in place of the table's. At 1000 against 400.5 coins, the
    // flow ends because the wallet is used up and not because the pad is paid.
    pad->AktifTrigger(1000);
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return pad->isReducing; }, 2.0f));
    const float began = Time::time();
    ASSERT_TRUE(r().RunUntil([&] { return !pad->isReducing; }, 4.0f));
    // The duration does not depend on the amount: these 400 coins take three seconds, and the flow
    // of 50 below has to end within its four-second limit too.
    EXPECT_NEAR(Time::time() - began, 3.0f, 0.05f);
    EXPECT_EQ(pad->currentPrice, 400);
    EXPECT_EQ(pad->remainingPrice, 600);
    EXPECT_FLOAT_EQ(gv->coin, 0.5f);
    EXPECT_EQ(pad->textPrice->text, "600");
    // 400 of 1000 paid fills the bar to 0.4, while the text shows the 600 still due.
    EXPECT_FLOAT_EQ(pad->progressPrice->fillAmount(), 0.4f);
    r().Run(3.0f);
    EXPECT_EQ(pad->currentPrice, 400) << "no flow below one unit";

    gv->coin = 50;
    ASSERT_TRUE(r().RunUntil([&] { return pad->isReducing; }, 0.5f)) << "the next contact starts one";
    ASSERT_TRUE(r().RunUntil([&] { return !pad->isReducing; }, 4.0f));
    // Payments add up over separate flows: 400 + 50.
    EXPECT_EQ(pad->currentPrice, 450);
    EXPECT_FLOAT_EQ(gv->coin, 0.0f);
}

TEST_F(Pads, AFlowNeverTakesTheWalletBelowZero) {
    LoadPad({.currentIndex = 4, .coin = 1000});
    pad->AktifTrigger(1000);
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return pad->isReducing; }, 2.0f));
    // Half of the three seconds, so part of the 1000 has been taken and the flow is still under
    // way.
    r().Run(1.5f);
    // An upgrade bought elsewhere while the money flows.
    gv->DecreaseCoin(gv->coin - 40.5f);
    const int before = pad->currentPrice;
    // Checked after every step, because a wallet that dipped below zero and was corrected later
    // would pass a check at the end.
    for (int i = 0; i < 300; ++i) {
        r().Step();
        ASSERT_GE(gv->coin, 0.0f) << i;
    }
    EXPECT_FALSE(pad->isReducing);
    EXPECT_EQ(pad->currentPrice, before + 40);
    EXPECT_EQ(pad->remainingPrice, 1000 - before - 40);
    EXPECT_FLOAT_EQ(gv->coin, 0.5f);
    EXPECT_TRUE(pad->isEnable);
    EXPECT_EQ(lm->currentLevel, 1);
}

TEST_F(Pads, APartlyPaidPadIsShownAgainAfterARestartWithWhatWasPaid) {
    // The wallet holds 100 of the 200 due. Leaving about halfway through the flow makes the paid
    // amount something between 0 and 100, so the test reads it from the pad instead of assuming a
    // number.
    LoadPad({.coin = 100, .withSave = true});
    lm->CekLevel();
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return pad->isReducing; }, 2.0f));
    r().Run(1.5f);
    Leave();
    r().Step(2);
    const int paid = pad->currentPrice;
    ASSERT_GT(paid, 0);
    ASSERT_LT(paid, 100);
    EXPECT_EQ(pad->currentTime, 0.0f);
    saveGame->Save();

    // Loaded with index 0, so the index of 1 seen afterwards comes from start-up and not from the
    // setup. The wallet is empty here, so what is already paid can only come from the save.
    LoadPad({.currentIndex = 0, .withSave = true});
    EXPECT_TRUE(pad->isEnable);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(lm->currentIndex, 1);
    EXPECT_EQ(pad->currentPrice, paid);
    EXPECT_EQ(pad->price, 200);
    EXPECT_EQ(pad->remainingPrice, 200 - paid);
    EXPECT_EQ(pad->textPrice->text, std::to_string(200 - paid));
    EXPECT_FLOAT_EQ(pad->progressPrice->fillAmount(), static_cast<float>(paid) / 200.0f);

    // Paying on picks up where it stood.
    gv->coin = 1000;
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return lm->currentLevel == 2; }, 10.0f));
    // Only the rest is charged; the part paid before the restart is not taken again.
    EXPECT_FLOAT_EQ(gv->coin, 1000.0f - static_cast<float>(200 - paid));
}

TEST_F(Pads, APadFoundPaidAtStartCompletesSilentlyOnce) {
    LoadPad({.playerLevel = 2, .withSave = true});
    lm->CekLevel();
    // Set by hand and saved with no step in between, which leaves a pad that is fully paid but has
    // not completed. The next Load has to finish that upgrade.
    pad->currentPrice = 200;
    saveGame->Save();

    LoadPad({.currentIndex = 0, .playerLevel = 2, .withSave = true});
    EXPECT_EQ(lm->currentLevel, 2);
    EXPECT_EQ(lm->currentIndex, 2);
    EXPECT_EQ(st->mainan->keuntungan, 20);
    EXPECT_FALSE(pad->isEnable) << "level 3 needs the player at level 3";
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(level->currentProgress, 10.0f) << "5, doubled, once";
    EXPECT_EQ(r().scene().Find("Partikel(Clone)"), nullptr) << "no burst at the silent completion";
    EXPECT_EQ(BusyVoices(), 0) << "no sound";
}

TEST_F(Pads, APadThatCostsNothingShowsAFullBarAndCompletesOnTheFirstContact) {
    // Index 4 points at the last entry, so completing it takes the station from level 1 straight
    // to 5 and leaves nothing more to offer.
    LoadPad({.currentIndex = 4});
    pad->AktifTrigger(0);
    EXPECT_EQ(pad->textPrice->text, "0");
    const float fill = pad->progressPrice->fillAmount();
    // Paid over price would be 0 / 0 here, which is not a number, so the pad needs a value of its
    // own for this case: a full bar.
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_EQ(fill, 1.0f);
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return !pad->isEnable; }, 2.0f));
    EXPECT_EQ(lm->currentLevel, 5);
}

// Stations with a level table whose entry e costs price × (e + 1), at most the largest whole
// number; the manager splits them.
class Split : public Cafe {
protected:
    void LoadSplit(const std::vector<int>& prices, bool withManager = true) {
        Load([this, prices, withManager](Scene& s) {
            s.SetExecutionOrder<UpgradeManager>(UpgradeManager::kExecutionOrder);
            levels.clear();
            zones.clear();
            // The manager first in the scene, so only its order puts it after the tables' checks.
            UpgradeManager* m =
                withManager ? s.CreateObject("UpgradeManager").AddComponent<UpgradeManager>() : nullptr;
            for (size_t i = 0; i < prices.size(); ++i) {
                GameObject& zoneObj = s.CreateObject("Zone" + std::to_string(i));
                AktifasiKasir* zone = zoneObj.AddComponent<AktifasiKasir>();
                zone->gameVariable = gv;
                StationSetup setup;
                setup.name = "Station" + std::to_string(i);
                setup.parent = &zoneObj;
                setup.at = Vector3(4.0f * static_cast<float>(i), 0, 0);
                Station& st = MakeStation(s, setup, false);
                zone->buildObj = st.object;
                LevelMainan* lm = st.object->AddComponent<LevelMainan>();
                for (int e = 0; e < kEntries; ++e) {
                    LevelMainan::MainanAtribut entry;
                    entry.level = e + 1;
                    // Multiplied in 64 bits and then capped: 800000000 at e = 2 would be
                    // 2400000000, more than an int holds, and becomes 2147483647.
                    entry.hargaUpgrade = static_cast<int>(
                        std::min<int64_t>(int64_t{prices[i]} * (e + 1), std::numeric_limits<int>::max()));
                    entry.listKomponen = {st.parts[0], st.parts[1], st.parts[2]};
                    lm->listMainanAtribut.push_back(entry);
                }
                levels.push_back(lm);
                zones.push_back(zone);
                // The order of this list decides who pays which share, and it is the order of the
                // prices passed in.
                if (m) m->levelMainan.push_back(lm);
            }
            // Null when loaded without a manager.
            manager = m;
        });
    }
    // One price per station for the given entry, in list order, which is the form
    // CalculateUpgradeSteps returns.
    std::vector<int> Prices(int entry) const {
        std::vector<int> out;
        for (const LevelMainan* l : levels)
            out.push_back(l->listMainanAtribut[static_cast<size_t>(entry)].hargaUpgrade);
        return out;
    }

    UpgradeManager* manager = nullptr;
    std::vector<LevelMainan*> levels;
    std::vector<AktifasiKasir*> zones;
};

// With n stations the total T is divided by 1 + 2 + ... + n, and the station at place k gets k of
// those parts, rounded down. Four prices of 100 give 400 / 10 = 40, hence 40, 80, 120 and 160; two
// of 5 give 3 and 6, together 9 of the 10.
TEST_F(Split, TheTotalIsSharedOneTwoThreeAlongTheList) {
    struct Case {
        std::vector<int> prices;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {{100, 100, 100, 100}, {40, 80, 120, 160}},
        {{100, 200, 300}, {100, 200, 300}},
        {{5, 5}, {3, 6}},         // truncation loses a unit
        {{300, 100}, {133, 266}}, // the order of the list, not of the prices
        {{7}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.prices));
        LoadSplit(c.prices);
        EXPECT_EQ(Prices(0), c.shares);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(zones[i]->price, c.shares[i]) << "an unbought station sells at its split price";
        std::string joined;
        for (size_t k = 0; k < c.shares.size(); ++k)
            joined += (k ? ", " : "") + std::to_string(c.shares[k]);
        EXPECT_TRUE(r().log().Contains("Upgrade Steps for Level 1: " + joined, LogLevel::Info));
        // Entry e is (e + 1) times entry 0 before the split, so its shares are those of (e + 1) T.
        for (int e = 1; e < kEntries; ++e) {
            // Every entry is split from its own total, not by scaling entry 0's shares: for {5, 5}
            // and e = 2 the total is 30, which gives 10 and 20, not three times 3 and 6.
            int total = 0;
            for (int p : c.prices)
                total += p * (e + 1);
            EXPECT_EQ(Prices(e), manager->CalculateUpgradeSteps(total, static_cast<int>(c.prices.size())))
                << "entry " << e;
            EXPECT_TRUE(r().log().Contains("Upgrade Steps for Level " + std::to_string(e + 1) + ": ",
                                           LogLevel::Info));
        }
    }
}

TEST_F(Split, LargeTotalsAreSharedWithoutOverflowAndTotalsPastTheRangeAreLeftAlone) {
    // No stations are needed, as the next checks call the calculation directly.
    LoadSplit({});
    // 4 × 1 500 000 000 passes the 32-bit range, each share stays inside it.
    EXPECT_EQ(manager->CalculateUpgradeSteps(1500000000, 4),
              (std::vector<int>{150000000, 300000000, 450000000, 600000000}));
    EXPECT_EQ(manager->CalculateUpgradeSteps(INT_MAX, 1), std::vector<int>{INT_MAX});
    // No stations means no shares, and no division by a sum of zero.
    EXPECT_TRUE(manager->CalculateUpgradeSteps(100, 0).empty());

    // Entry 0 adds up to 1 200 000 000; entries from 1 on to 2 400 000 000 and more.
    LoadSplit({400000000, 800000000});
    EXPECT_EQ(Prices(0), (std::vector<int>{400000000, 800000000}));
    // This split gives back the very prices it started from, 1200000000 / 3 = 400000000 and twice
    // that, so only the log line shows that it took place.
    EXPECT_TRUE(r().log().Contains("Upgrade Steps for Level 1: 400000000, 800000000", LogLevel::Info));
    // Each price fits an int, but their sum of 2400000000 does not, so the entry is skipped as a
    // whole.
    EXPECT_EQ(Prices(1), (std::vector<int>{800000000, 1600000000})) << "left as the scene set it";
    EXPECT_TRUE(
        r().log().Contains("UpgradeManager: the prices of entry 1 add up to 2400000000", LogLevel::Error));
    // The error counts entries from 0 and this line counts levels from 1, so both speak of the
    // same entry.
    EXPECT_FALSE(r().log().Contains("Upgrade Steps for Level 2", LogLevel::Info));
}

} // namespace
} // namespace station_test
