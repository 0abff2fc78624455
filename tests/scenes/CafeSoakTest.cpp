// The fully bought café, every employee hired, left to run on its own: what must hold however long it
// runs, and that a run is a function of its seed and its input alone.
#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "core/SaveGame.h"
#include "scenes/SceneList.h"
#include "simulation/NpcPelanggan.h"
#include "staff/Karyawan.h"
#include "staff/KaryawanBersihBersih.h"
#include "support/FullCafe.h"
#include "support/ScriptedPlayer.h"
#include "support/SoakWatch.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Long enough for every kind of visit to come round many times; the hour runs from bench_soak.
constexpr float kSoakSeconds = 10 * 60;
// With the player at the controls: past the first advert offers (four to seven minutes in).
constexpr float kPlayedSoakSeconds = 8 * 60;

// The most objects in any minute of the first half, and of the second.
std::pair<size_t, size_t> EarlyAndLate(const std::vector<size_t>& perMinute) {
    size_t early = 0, late = 0;
    for (size_t m = 0; m < perMinute.size(); ++m)
        (m < perMinute.size() / 2 ? early : late) =
            std::max(m < perMinute.size() / 2 ? early : late, perMinute[m]);
    return {early, late};
}

class CafeSoak : public ::testing::Test {
protected:
    void SetUp() override {
        support::PrepareFullCafe(folder.path());
        fixture = folder.read(std::string(SaveGame::kFile));
    }
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    // A new start of the game on the save folder as it is.
    void Start(uint64_t seed = 1) {
        runner.reset();
        runner = std::make_unique<HeadlessRunner>(seed);
        SaveLibrary::current().setFolder(folder.path());
        scenes::AddScenesToBuild(runner->world().scenes());
        runner->Load(scenes::kGameScene);
    }
    HeadlessRunner& r() { return *runner; }
    std::string SaveNow() {
        SaveGame::Instance->Save();
        SaveLibrary::current().WaitForWrites();
        return folder.read(std::string(SaveGame::kFile));
    }

    TempFolder folder;
    std::string fixture;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(CafeSoak, TheFullyBoughtCafeRunsOnItsOwnWithEveryInvariantHolding) {
    Start();
    if (r().scene().FindObjectsOfType<KaryawanBersihBersih>(true).empty())
        GTEST_SKIP() << "the cafe has no cleaner yet, so its stations stay dirty without a player";
    r().Step();
    for (AktifasiKasir* zone : r().scene().FindObjectsOfType<AktifasiKasir>(true))
        EXPECT_TRUE(zone->aktif) << zone->gameObject().name();
    std::vector<Karyawan*> staff = r().scene().FindObjectsOfType<Karyawan>(true);
    ASSERT_FALSE(staff.empty());
    for (Karyawan* k : staff)
        EXPECT_TRUE(k->gameObject().activeInHierarchy()) << k->gameObject().name() << " is not hired";

    support::SoakWatch watch(r());
    const double end = Time::timeAsDouble() + kSoakSeconds;
    while (Time::timeAsDouble() < end) {
        r().Step();
        watch.Frame();
    }
    for (const std::string& fault : watch.faults())
        ADD_FAILURE() << fault;
    EXPECT_EQ(watch.faultCount(), 0u);
    // The café was busy: customers came and went all along.
    EXPECT_GT(watch.customersSpawned(), 40);
    EXPECT_GT(watch.customersLeft(), 30);
    // Bounded: after the first minutes the café holds no more objects than it did then.
    ASSERT_GE(watch.objectsPerMinute().size(), 10u);
    const auto [early, late] = EarlyAndLate(watch.objectsPerMinute());
    EXPECT_LE(late, early + early / 20) << "objects grew from " << early << " to " << late;
    RecordProperty("customers", static_cast<int>(watch.customersSpawned()));
    RecordProperty("max_objects", static_cast<int>(watch.maxObjects()));
}

TEST_F(CafeSoak, TheFullyBoughtCafePlayedByTheScriptedPlayerHoldsEveryInvariant) {
    Start();
    r().Step();
    ScriptedPlayer player(r());
    support::SoakWatch watch(r());
    while (player.played() < kPlayedSoakSeconds) {
        player.Step();
        watch.Frame();
    }
    const ScriptedPlayer::Tally& t = player.tally();
    for (const std::string& fault : watch.faults())
        ADD_FAILURE() << fault;
    EXPECT_EQ(watch.faultCount(), 0u) << "doing " << player.Doing();
    EXPECT_GT(watch.customersLeft(), 20);
    // The money the player picked up came in by the credit path and the upgrades it bought went out
    // by the debit path, so the wallet's book is tested both ways.
    EXPECT_GT(watch.credited(), 1000.0);
    EXPECT_GT(t.upgrades, 0);
    EXPECT_GT(watch.debited(), 0.0);
    EXPECT_GT(t.delivered + t.cleaned + t.binned + t.thieves + t.attended, 20);
    // Nothing on screen kept the player from the café for long: an offer's advert was sat out and
    // closed, and every other panel dealt with.
    EXPECT_GT(t.adverts, 0);
    EXPECT_LT(t.covered, 60) << "frames covered by a panel the player found no way past";
    // With the piles picked up the café holds no more objects late than early.
    const auto [early, late] = EarlyAndLate(watch.objectsPerMinute());
    EXPECT_LE(late, early + early / 20) << "objects grew from " << early << " to " << late;
    RecordProperty("credited", static_cast<int>(watch.credited()));
    RecordProperty("max_objects", static_cast<int>(watch.maxObjects()));
}

// The same hands at the controls: the player walks a square round the desk, a side every 2 s.
void Play(HeadlessRunner& r, float seconds) {
    const KeyCode sides[] = {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow};
    int frame = 0;
    const double end = Time::timeAsDouble() + seconds;
    while (Time::timeAsDouble() < end) {
        const int side = (frame / 120) % 4;
        for (int k = 0; k < 4; ++k)
            r.input().SetKey(sides[k], k == side);
        r.Step();
        ++frame;
    }
    for (const KeyCode key : sides)
        r.input().SetKey(key, false);
}

TEST_F(CafeSoak, TwoRunsWithTheSameSeedAndInputWriteTheSameSaveFile) {
    auto run = [&](uint64_t seed) {
        folder.write(std::string(SaveGame::kFile), fixture);
        Start(seed);
        Play(r(), 180.0f);
        return SaveNow();
    };
    const std::string first = run(7);
    const std::string second = run(7);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, fixture) << "three minutes of a busy cafe changed nothing in its save";
    EXPECT_NE(run(8), first) << "the seed has no say in the run";
}

TEST_F(CafeSoak, ARunSavedQuitAndRestartedMidwayEndsAsOneThatNeverQuit) {
    // The run that never quits: saved at the same moment, and on to the end.
    Start();
    Play(r(), 150.0f);
    const std::string atSave = SaveNow();
    r().Run(150.0f);
    const nlohmann::json never = nlohmann::json::parse(SaveNow());

    // The run that quits there.
    folder.write(std::string(SaveGame::kFile), fixture);
    Start();
    Play(r(), 150.0f);
    const std::string atQuit = SaveNow();
    ASSERT_EQ(atQuit, atSave);
    const nlohmann::json quit = nlohmann::json::parse(atQuit);
    ASSERT_FALSE(quit["spawned"].empty()) << "no piles lay on the floor at the quit";

    // The restart reads every saved field back: written again before anything starts, it is the same
    // file, record for record.
    Start();
    ASSERT_TRUE(SceneSaver::SaveAll(r().scene(), "Check.es3"));
    const nlohmann::json again = nlohmann::json::parse(folder.read("Check.es3"));
    EXPECT_EQ(again["objects"], quit["objects"]);
    EXPECT_EQ(again["spawned"], quit["spawned"]);

    // And it goes on as the café it was: the rest of the run holds every invariant.
    r().Step();
    support::SoakWatch watch(r());
    const double end = Time::timeAsDouble() + 150.0;
    while (Time::timeAsDouble() < end) {
        r().Step();
        watch.Frame();
    }
    for (const std::string& fault : watch.faults())
        ADD_FAILURE() << fault;
    EXPECT_GE(watch.customersLeft(), 4);
    // The save holds no customer: what their visits drive after the restart (the piles on the floor,
    // the units' stock, the supply points' first visits) goes its own way. Everything else ends as in
    // the run that never quit.
    const nlohmann::json restarted = nlohmann::json::parse(SaveNow());
    const std::vector<std::string> byVisits = {"ChangeCamera", "UnitToilet", "UnitKasur", "UnitMesinCapit"};
    size_t compared = 0;
    for (const auto& [id, record] : never["objects"].items()) {
        bool visits = false;
        for (const auto& [cls, fields] : record.items())
            visits = visits || std::find(byVisits.begin(), byVisits.end(), cls) != byVisits.end();
        if (visits) continue;
        EXPECT_EQ(restarted["objects"][id], record) << id;
        ++compared;
    }
    EXPECT_GT(compared, 20u);
}

} // namespace
