/*
 * Drives the level service through experience gains, the level-up panel, its payout, the reward
 * objects and the checks on loaded values. The Levels fixture builds a full scene at a chosen
 * loaded level. The LevelsEarly tests build smaller scenes in which experience can arrive before
 * the service has started. A gain counts twice towards the threshold, and reaching it raises the
 * level by one and opens the panel. Coins, the gem, newly revealed objects and their camera visits
 * come only when the panel closes.
 */
#include "core/LevelSistem.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "services/IklanController.h"
#include "services/IklanRewarded.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace engine;

namespace {

// The level service with its HUD, both layouts of the panel, the wallet, the visit service and one
// hidden reward object at levels 2, 3 and 5 (none at 4).
class Levels : public ::testing::Test {
protected:
    // Loads a fresh scene and repoints the fixture's members at it, so a test may call this
    // repeatedly. Pointers kept from an earlier call belong to the earlier scene.
    void Build(int loadedLevel = 1) {
        r.Load([this, loadedLevel](Scene& s) {
            s.CreateObject("Canvas").AddComponent<Canvas>();
            wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            iklan = s.CreateObject("IklanRewarded").AddComponent<IklanRewarded>();
            controller = s.CreateObject("IklanController").AddComponent<IklanController>();
            controller->iklanRewarded = iklan;

            GameObject& obj = s.CreateObject("LevelSistem");
            level = obj.AddComponent<LevelSistem>();
            level->currentLevel = loadedLevel; // as the save file would leave it
            // With these two values level 2 pays 100 and each later level 50 more: 150 at level 3,
            // 200 at level 4 and 100 + 18 * 50 = 1000 at level 20. The expected payouts below rest
            // on them.
            level->defaultUang = 100;
            level->increaseUang = 50;
            level->gameVariable = wallet;
            level->iklanRewarded = iklan;
            level->iklanController = controller;
            level->levelText = Label(s, "LevelText");
            level->progressText = Label(s, "ProgressText");
            level->progressSlider = s.CreateObject("Slider").AddComponent<Slider>();

            GameObject& panel = s.CreateObject("PanelLevelUp");
            level->panelLevelUp = &panel;
            // The controls are children of the panel but keep their own active flag, which is why
            // shown() can tell them apart while the panel itself is hidden.
            for (const char* name : {"Button", "Button2", "Double", "Double2", "NoThanks", "NoThanks2"})
                controls[name] = &s.CreateObject(name, &panel.transform());
            level->button = controls["Button"];
            level->button2 = controls["Button2"];
            level->buttonDouble = controls["Double"];
            level->buttonDouble2 = controls["Double2"];
            level->noThanks = controls["NoThanks"];
            level->noThanks2 = controls["NoThanks2"];
            level->textHadiahUang = Label(s, "Hadiah");
            level->textHadiahUang2 = Label(s, "Hadiah2");
            level->textLevel = Label(s, "TextLevel");
            level->textLevel2 = Label(s, "TextLevel2");
            level->textButton = Label(s, "TextButton");
            level->textButton2 = Label(s, "TextButton2");
            // The panel starts hidden, so open() turns true only through a level-up.
            panel.SetActive(false);

            for (int at : {2, 3, 5}) {
                GameObject& reward = s.CreateObject("Reward" + std::to_string(at));
                reward.transform().setPosition(Vector3(static_cast<float>(at), 0, 0));
                reward.SetActive(false);
                rewards[at] = &reward;
                // Each entry pairs a level with the objects it unlocks. Leaving out level 4 gives
                // the tests a level that pays but reveals nothing.
                level->listRewardAktif.push_back({at, {Ref<GameObject>(&reward)}});
            }
        });
        r.Run(0.3f); // past the reward table's set-up
    }
    Text* Label(Scene& s, const char* name) { return s.CreateObject(name).AddComponent<Text>(); }
    bool open() { return level->panelLevelUp->activeSelf(); }
    bool shown(const char* control) { return controls[control]->activeSelf(); }
    std::string text(const Ref<Text>& t) { return t->text; }
    // Counts the visits still waiting in the camera's queue, one for each object revealed by a
    // closing panel.
    size_t queuedVisits() { return cam->antrianGantiKamera.size(); }

    HeadlessRunner r;
    GameVariable* wallet = nullptr;
    ChangeCamera* cam = nullptr;
    IklanRewarded* iklan = nullptr;
    IklanController* controller = nullptr;
    LevelSistem* level = nullptr;
    std::map<std::string, GameObject*> controls;
    std::map<int, GameObject*> rewards;
};

// The two tables are indexed differently. Thresholds start at level 1 and grow by 20, so level n
// needs 30 + 20 * (n - 1), and level 19 needs 390. Rewards are indexed by the level reached, with
// 0 for levels 0 and 1, so 21 entries end at level 20.
TEST_F(Levels, TablesHoldTheThresholdsAndRewardsOfEveryLevel) {
    Build();
    ASSERT_EQ(level->levelThresholds.size(), 21u);
    EXPECT_EQ(level->levelThresholds.front(), 30.0f);
    EXPECT_EQ(level->levelThresholds.back(), 430.0f);
    EXPECT_EQ(level->Threshold(1), 30.0f);
    EXPECT_EQ(level->Threshold(2), 50.0f);
    ASSERT_EQ(level->hadiahUang.size(), 21u);
    EXPECT_EQ(level->Hadiah(0), 0.0f);
    EXPECT_EQ(level->Hadiah(1), 0.0f);
    EXPECT_EQ(level->Hadiah(2), 100.0f);
    EXPECT_EQ(level->Hadiah(20), 1000.0f);
    EXPECT_EQ(level->Hadiah(21), 0.0f) << "past the table reads as 0";
}

// One row of the progress table: the state before the call, the amount passed in and the state
// expected after it. The amount is given before doubling.
struct ProgressCase {
    const char* name;
    int level;
    float progress;
    float amount;
    int levelAfter;
    float progressAfter;
    bool panel;
    const char* progressText;
};

TEST_F(Levels, ExperienceCountsTwiceAndALevelDropsTheExcess) {
    // The gain is doubled before it is compared. From 28, a gain of 5 makes 38, which passes 30,
    // and the 8 left over are lost. A gain of 500 counts as 1000 and still lifts the level only
    // once. 28 of 30 reads as 93.3%.
    const ProgressCase cases[] = {
        {"15 reaches 30 exactly", 1, 0, 15, 2, 0, true, "0.0%"},
        {"14 leaves 28", 1, 0, 14, 1, 28, false, "93.3%"},
        {"the excess is dropped", 1, 28, 5, 2, 0, true, "0.0%"},
        {"one level per call", 1, 0, 500, 2, 0, true, "0.0%"},
        {"level 2 needs 50", 2, 0, 12.5f, 2, 25, false, "50.0%"},
        {"to the top", 19, 0, 1000, 20, 0, true, "MAX LEVEL"},
        {"nothing counts at the top", 20, 0, 1000, 20, 0, false, "MAX LEVEL"},
    };
    for (const ProgressCase& c : cases) {
        // Each row needs a new scene, because a panel opened by the row before would make the
        // check on open() meaningless.
        Build();
        // Level and progress are overwritten after the start has run, so the tables are in place
        // and only the call under test updates the HUD.
        level->currentLevel = c.level;
        level->currentProgress = c.progress;
        level->IncreaseProgress(c.amount);
        EXPECT_EQ(level->currentLevel, c.levelAfter) << c.name;
        EXPECT_FLOAT_EQ(level->currentProgress, c.progressAfter) << c.name;
        EXPECT_EQ(open(), c.panel) << c.name;
        EXPECT_EQ(text(level->progressText), c.progressText) << c.name;
        EXPECT_EQ(text(level->levelText), std::to_string(c.levelAfter)) << c.name;
    }
}

TEST_F(Levels, TheHudShowsTheTopStateAtLevelTwenty) {
    // No experience is added here, so the texts and the full slider come from the start alone.
    Build(20);
    EXPECT_EQ(text(level->progressText), "MAX LEVEL");
    EXPECT_EQ(text(level->levelText), "20");
    EXPECT_EQ(level->progressSlider->value(), level->progressSlider->maxValue());
}

TEST_F(Levels, ThePanelOffersItsCloseControlsTwoSecondsLaterAndPaysOnce) {
    Build();
    // 15 counts as 30, exactly the threshold of level 1.
    level->IncreaseProgress(15);
    ASSERT_TRUE(open());
    EXPECT_EQ(text(level->textLevel), "2");
    EXPECT_EQ(text(level->textLevel2), "2");
    EXPECT_EQ(text(level->textHadiahUang), "100");
    EXPECT_EQ(text(level->textHadiahUang2), "100");
    // No advert can be ready yet: no doubling, and the caption says so.
    EXPECT_FALSE(shown("Double"));
    EXPECT_FALSE(shown("Double2"));
    EXPECT_EQ(text(level->textButton), "Tap To Close");
    EXPECT_EQ(text(level->textButton2), "Tap To Close");
    for (const char* c : {"Button", "Button2", "NoThanks", "NoThanks2"})
        EXPECT_FALSE(shown(c)) << c;
    // The checks at 1.9 and 2.1 seconds bracket the two-second delay without depending on the
    // exact frame.
    r.Run(1.9f);
    EXPECT_FALSE(shown("Button"));
    r.Run(0.2f);
    for (const char* c : {"Button", "Button2", "NoThanks", "NoThanks2"})
        EXPECT_TRUE(shown(c)) << c;

    level->ClosePanelReward();
    EXPECT_FALSE(open());
    // The coins are the reward for reaching level 2. The gem is one for each closing, whatever the
    // level.
    EXPECT_EQ(wallet->coin, 100.0f);
    EXPECT_EQ(wallet->gem, 1);
    EXPECT_TRUE(rewards[2]->activeSelf());
    EXPECT_FALSE(rewards[3]->activeSelf());
    ASSERT_EQ(queuedVisits(), 1u);
    // The queue holds the revealed object itself, so the camera visits what the player has just
    // unlocked.
    EXPECT_EQ(cam->antrianGantiKamera.front().get(), rewards[2]);

    // The other layout's control, or an advert closing afterwards: nothing more.
    level->ClosePanelReward();
    EXPECT_EQ(wallet->coin, 100.0f);
    EXPECT_EQ(wallet->gem, 1);
    EXPECT_EQ(queuedVisits(), 1u);
}

TEST_F(Levels, ALevelSkippedWhileThePanelIsOpenStillRevealsItsObjects) {
    Build();
    level->IncreaseProgress(15);
    // 25 counts as 50, which leaves level 2 while the panel for that level is still open.
    level->IncreaseProgress(25);
    ASSERT_EQ(level->currentLevel, 3);
    EXPECT_EQ(text(level->textLevel), "3");
    EXPECT_EQ(text(level->textHadiahUang), "150");
    level->ClosePanelReward();
    // Two levels were gained but one closing pays once: 150 coins, not 100 + 150, and one gem. The
    // objects of both levels are still revealed and visited.
    EXPECT_EQ(wallet->coin, 150.0f) << "the newer level's reward";
    EXPECT_EQ(wallet->gem, 1);
    EXPECT_TRUE(rewards[2]->activeSelf());
    EXPECT_TRUE(rewards[3]->activeSelf());
    EXPECT_EQ(queuedVisits(), 2u);
}

TEST_F(Levels, ALevelWithoutRewardObjectsPaysAndVisitsNothing) {
    Build(3);
    level->IncreaseProgress(35); // 70 leaves level 3
    ASSERT_EQ(level->currentLevel, 4);
    level->ClosePanelReward();
    // Level 4 pays 100 + 2 * 50 although no object belongs to it.
    EXPECT_EQ(wallet->coin, 200.0f);
    EXPECT_EQ(wallet->gem, 1);
    EXPECT_EQ(queuedVisits(), 0u);
    EXPECT_FALSE(rewards[5]->activeSelf());
}

TEST_F(Levels, FromLevelNineteenThePanelShowsTheTopRewardAndThenNothingCounts) {
    Build(19);
    level->IncreaseProgress(195); // 390 leaves level 19
    ASSERT_EQ(level->currentLevel, 20);
    EXPECT_EQ(text(level->textHadiahUang), "1000");
    EXPECT_EQ(text(level->progressText), "MAX LEVEL");
    level->ClosePanelReward();
    EXPECT_EQ(wallet->coin, 1000.0f);
    // The top level takes no experience: progress stays at 0 and the panel closed before does not
    // open again.
    level->IncreaseProgress(1000);
    EXPECT_EQ(level->currentLevel, 20);
    EXPECT_EQ(level->currentProgress, 0.0f);
    EXPECT_FALSE(open());
}

// Objects of levels already reached are shown at start without queueing visits, and the counter of
// visited places stays at 0. Otherwise a restart would replay the camera tour.
TEST_F(Levels, ARestartShowsTheObjectsOfEveryLevelReachedWithoutVisits) {
    Build(3);
    EXPECT_TRUE(rewards[2]->activeSelf());
    EXPECT_TRUE(rewards[3]->activeSelf());
    EXPECT_FALSE(rewards[5]->activeSelf());
    EXPECT_EQ(queuedVisits(), 0u);
    EXPECT_EQ(cam->jumlahTempatKopi, 0);
    // The next level's close reveals only what is new.
    level->IncreaseProgress(35);
    level->ClosePanelReward();
    // Level 4 has no objects, and those of levels 2 and 3 were shown at start, so closing must not
    // queue them again.
    EXPECT_EQ(queuedVisits(), 0u);
}

TEST_F(Levels, TheDoubleButtonAsksForALevelUpAdvertWithTheWholeReward) {
    Build();
    level->increaseUang = 0.5f;
    // Replaces the built table, whose entry 2 is the reward for level 2. The fraction shows that
    // the advert service receives whole coins: 100.75 arrives as 100.
    level->hadiahUang = {0, 0, 100.75f};
    level->IncreaseProgress(15);
    // Called directly, because without a ready advert the button is not shown.
    level->DoubleReward();
    EXPECT_FALSE(shown("Double"));
    EXPECT_EQ(controller->hadiahLevel, 100);
    EXPECT_TRUE(open()) << "the panel stays open for the advert";
}

// Reaches the level before any start of the level service has run: a zone completing at start.
class EarlyExperience : public Component {
public:
    Ref<LevelSistem> level;
    float amount = 15;
    // Uses the reference without a check, so the scene must assign it in the load callback, before
    // the first step.
    void Start() override { level->IncreaseProgress(amount); }
};

TEST(LevelsEarly, ALevelGainedBeforeAnyStartShowsTheRewardItsClosingPays) {
    HeadlessRunner r;
    LevelSistem* level = nullptr;
    GameVariable* wallet = nullptr;
    Text* progress = nullptr;
    Text* hadiah = nullptr;
    r.Load([&](Scene& s) {
        // A lower order runs first, so the zone's start calls the level service before that
        // service has started.
        s.SetExecutionOrder<EarlyExperience>(-10);
        auto* early = s.CreateObject("Zone").AddComponent<EarlyExperience>();
        wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
        GameObject& obj = s.CreateObject("LevelSistem");
        level = obj.AddComponent<LevelSistem>();
        level->defaultUang = 100;
        level->gameVariable = wallet;
        progress = obj.AddComponent<Text>();
        level->progressText = progress;
        hadiah = s.CreateObject("Hadiah").AddComponent<Text>();
        level->textHadiahUang = hadiah;
        early->level = level;
    });
    // In this one step the zone adds 15 experience and the level service starts afterwards. The
    // level-up must therefore find its thresholds and reward by itself, and the later start must
    // not undo it.
    r.Step();
    EXPECT_EQ(level->currentLevel, 2);
    EXPECT_EQ(hadiah->text, "100");
    EXPECT_EQ(progress->text, "0.0%");
    r.Run(0.5f);
    // The half second passes the normal set-up of the reward table. A second filling would leave
    // more than 21 entries.
    EXPECT_EQ(level->hadiahUang.size(), 21u) << "built once";
    // Zero progress divided by a missing threshold of zero would print nan.
    EXPECT_EQ(progress->text.find("nan"), std::string::npos);
    level->ClosePanelReward();
    // The table's later set-up must not change the amount between showing the panel and paying.
    EXPECT_EQ(wallet->coin, 100.0f) << "what the panel showed";
}

TEST(LevelsEarly, ALevelGainedBeforeTheStartKeepsItsVisitsForThePanel) {
    HeadlessRunner r;
    LevelSistem* level = nullptr;
    ChangeCamera* cam = nullptr;
    std::map<int, GameObject*> rewards;
    r.Load([&](Scene& s) {
        s.SetExecutionOrder<EarlyExperience>(-10);
        auto* early = s.CreateObject("Zone").AddComponent<EarlyExperience>();
        early->amount = 25; // 50 counted leaves level 2
        // The level service is given no reference to this camera, yet its closing queues the visit
        // here.
        cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
        level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
        // Level 2 comes from the save and level 3 is gained before the service starts. The start
        // must tell the two apart: it reveals the objects of level 2 quietly and leaves those of
        // level 3 to the panel.
        level->currentLevel = 2; // as loaded
        level->panelLevelUp = &s.CreateObject("PanelLevelUp");
        level->panelLevelUp->SetActive(false);
        for (int at : {2, 3}) {
            GameObject& reward = s.CreateObject("Reward" + std::to_string(at));
            reward.SetActive(false);
            rewards[at] = &reward;
            level->listRewardAktif.push_back({at, {Ref<GameObject>(&reward)}});
        }
        early->level = level;
    });
    r.Step();
    ASSERT_EQ(level->currentLevel, 3);
    EXPECT_TRUE(rewards[2]->activeSelf()) << "the loaded level's objects, quietly";
    EXPECT_FALSE(rewards[3]->activeSelf()) << "the new level's wait for the panel";
    EXPECT_TRUE(cam->antrianGantiKamera.empty());
    r.Run(2.5f);
    level->ClosePanelReward();
    EXPECT_TRUE(rewards[3]->activeSelf());
    ASSERT_EQ(cam->antrianGantiKamera.size(), 1u);
    // A single visit, to the object of level 3, shows that the objects of the loaded level were
    // not queued along with it.
    EXPECT_EQ(cam->antrianGantiKamera.front().get(), rewards[3]);
}

TEST(LevelsEarly, AnEmptyThresholdTableNeverTakesTheLevelBelowOne) {
    HeadlessRunner r;
    LevelSistem* level = nullptr;
    Text* progress = nullptr;
    r.Load([&](Scene& s) {
        GameObject& obj = s.CreateObject("LevelSistem");
        level = obj.AddComponent<LevelSistem>();
        level->maxLevel = 5;
        progress = obj.AddComponent<Text>();
        level->progressText = progress;
    });
    // Emptied after loading and before any step, so the call meets a table with no threshold for
    // level 1. The level must hold and the percentage must read 0.0% instead of dividing by
    // nothing.
    level->levelThresholds.clear();
    level->IncreaseProgress(1);
    EXPECT_EQ(level->currentLevel, 1);
    EXPECT_EQ(progress->text, "0.0%");
}

TEST(LevelsSave, LoadedLevelAndProgressAreCheckedAgainstTheTable) {
    HeadlessRunner r;
    LevelSistem* level = nullptr;
    ChangeCamera* cam = nullptr;
    r.Load([&](Scene& s) {
        level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
        cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
    });
    struct Case {
        const char* json;
        int level;
        float progress;
    };
    // The first two rows hold values out of range: level 25 falls to 20, level 0 rises to 1 and
    // progress -3 becomes 0. In the third, 40 lies below level 7's threshold of 150 and passes
    // unchanged.
    const Case cases[] = {
        {R"({"currentLevel": 25, "currentProgress": 12.5})", 20, 12.5f},
        {R"({"currentLevel": 0, "currentProgress": -3})", 1, 0.0f},
        {R"({"currentLevel": 7, "currentProgress": 40})", 7, 40.0f},
    };
    for (const Case& c : cases) {
        // Without clearing, a warning from an earlier row would still be in the log and the valid
        // row would seem to have been corrected.
        r.log().Clear();
        level->currentLevel = 1;
        level->currentProgress = 0;
        const SaveValue::Json record = SaveValue::Json::parse(c.json);
        SaveFields reader = SaveFields::Reader(record, "test");
        level->describeSave(reader);
        EXPECT_EQ(level->currentLevel, c.level) << c.json;
        EXPECT_EQ(level->currentProgress, c.progress) << c.json;
        // Level 7 marks the one valid row. A corrected value must leave a warning, and a valid one
        // must not.
        const bool fixed = c.level != 7;
        EXPECT_EQ(r.log().Contains("Save:", LogLevel::Warning), fixed) << c.json;
    }

    const SaveValue::Json counters =
        SaveValue::Json::parse(R"({"jumlahTempatKopi": -1, "jumlahTempatCola": 9, "jumlahTempatMie": 1})");
    SaveFields reader = SaveFields::Reader(counters, "test");
    cam->describeSave(reader);
    // The saved counters are held between 0 and 2: -1 becomes 0, 9 becomes 2 and 1 is kept.
    EXPECT_EQ(cam->jumlahTempatKopi, 0);
    EXPECT_EQ(cam->jumlahTempatCola, 2);
    EXPECT_EQ(cam->jumlahTempatMie, 1);
}

} // namespace
