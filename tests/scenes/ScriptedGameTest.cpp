// A new save played by the scripted player, through the joystick and the HUD alone.
#include "support/ScriptedPlayer.h"

#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "scenes/game/GameScene.h"

#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace engine;

namespace {

// Each test gets its own fixture, so the second test starts from an empty folder and not from what
// the first one saved.
class ScriptedGame : public ::testing::Test {
protected:
    // The save folder is switched to the empty temporary one before the scene loads, so no earlier
    // save can be picked up. The player is created last, once the scene is loaded and has run one
    // step.
    void SetUp() override {
        SaveLibrary::current().setFolder(folder.path());
        r.Load(scenes::BuildGameScene, "Game");
        r.Step();
        player = std::make_unique<ScriptedPlayer>(r);
    }
    // Stops at the first unfinished entry, and an empty list counts as done. It reads the live
    // instance, so it may only be called while the scene is loaded.
    static bool ObjectivesDone() {
        const ObjektifMisi& misi = *ObjektifMisi::Instance;
        for (size_t i = 0; i < misi.listObjektif->size(); ++i)
            if (!(*misi.listObjektif)[i]) return false;
        return true;
    }
    // The texts of open length, the current task and the zones left, are appended outside the
    // fixed buffer, so they cannot be cut at its 512 bytes.
    std::string Report() const {
        const ScriptedPlayer::Tally& t = player->tally();
        std::string left;
        for (const std::string& z : player->ZonesLeft())
            left += " " + z;
        char line[512];
        std::snprintf(line, sizeof line,
                      "%.0f s played, level %d, wallet %.0f (lowest %.0f); piles %d, zones %d, pads %d, "
                      "attended %d, delivered %d, cleaned %d, binned %d, refilled %d, thieves %d, clicks %d, "
                      "gave up %d",
                      player->played(), LevelSistem::Instance->currentLevel, GameVariable::Instance->coin,
                      t.lowestCoin, t.piles, t.zones, t.pads, t.attended, t.delivered, t.cleaned, t.binned,
                      t.refilled, t.thieves, t.clicks, t.gaveUp);
        return std::string(line) + "; doing " + player->Doing() + "; zones left:" + left;
    }

    // Members are destroyed in reverse order: the player, which was built on the runner, goes
    // first, then the runner, and the folder last.
    TempFolder folder;
    HeadlessRunner r;
    std::unique_ptr<ScriptedPlayer> player;
};

TEST_F(ScriptedGame, ANewSaveFinishesTheTutorialWithinFiveMinutes) {
    // 300 seconds are the five minutes of the test's name. The report is only built when the
    // assertion fails.
    ASSERT_TRUE(player->PlayUntil(ObjectivesDone, 300.0f)) << Report();
    std::printf("tutorial done: %s\n", Report().c_str());
    EXPECT_GE(player->tally().lowestCoin, 0.0f);
    EXPECT_GT(player->tally().clicks, 0) << "the notice's start button was pressed";
    EXPECT_GE(player->tally().zones, 2) << "the desk and the first PC";
}

// The game's pace as built: how long a player who keeps busy takes to buy the whole café.
TEST_F(ScriptedGame, ANewSaveIsPlayedToTheEndWithEveryZoneBoughtWithinHalfAnHour) {
    // 1800 seconds are 30 minutes of 60. The counts below are checked as well because owning every
    // zone does not by itself show that each kind of chore was done.
    ASSERT_TRUE(player->PlayUntil([&] { return player->EverythingBought(); }, 1800.0f)) << Report();
    std::printf("everything bought: %s\n", Report().c_str());
    const ScriptedPlayer::Tally& t = player->tally();
    EXPECT_GE(t.lowestCoin, 0.0f) << "the wallet never went below 0";
    EXPECT_GT(t.piles, 0);
    EXPECT_GT(t.pads, 0) << "a station upgraded on its pad";
    EXPECT_GT(t.attended, 0) << "a sleeper woken or a smoker stopped";
    EXPECT_GT(t.delivered, 0) << "an order brought";
    EXPECT_GT(t.cleaned, 0);
    EXPECT_GT(t.binned, 0);
    EXPECT_GT(t.refilled, 0) << "an empty unit refilled";
    EXPECT_GT(t.thieves, 0) << "a thief caught";
    // Warnings may come (a blocked path, a missing link); nothing may fail.
    for (const LogLine& line : r.log().lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

} // namespace
