#include "core/SaveGame.h"
#include "core/GameVariable.h"
#include "core/IObjektifSave.h"
#include "services/CloudGameplay.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

using namespace engine;

namespace {

// Counts the uploads the save timer asks for.
class RecordingCloud : public CloudGameplay {
public:
    int uploads = 0;
    void AutomaticSaveToCloud() override { ++uploads; }
};

// Objectives in miniature: live flags handed over to the saved list before each save.
class Objectives : public Component, public Saveable, public IObjektifSave {
public:
    std::vector<bool> listObjektif{false, false};
    std::vector<bool> listSaveObjektif;
    int handovers = 0;
    void KetikaSaveObjektif() override {
        listSaveObjektif = listObjektif;
        ++handovers;
    }
    std::string_view saveName() const override { return "ObjektifMisi"; }
    void describeSave(SaveFields& save) override { save.field("listSaveObjektif", listSaveObjektif); }
};

// Notes the money it finds at its own creation.
class CoinWatcher : public Component {
public:
    // Stays -1 if Awake never ran, so a loaded 0 can be told apart from no reading.
    float coinAtAwake = -1;
    void Awake() override { coinAtAwake = scene().FindObjectOfType<GameVariable>()->coin; }
};

// Makes every write fail: no room for the temp file.
class FullDisk : public AtomicFile::Calls {
public:
    FullDisk() {
        // Waits before swapping the calls, so that a write already under way finishes with the
        // real ones.
        SaveLibrary::current().WaitForWrites();
        AtomicFile::UseCalls(this);
    }
    ~FullDisk() override {
        // The writer thread may still be using this object; it must be idle before the calls are
        // put back and the object goes.
        SaveLibrary::current().WaitForWrites();
        AtomicFile::UseCalls(nullptr);
    }
    int open(const char* path, int flags, mode_t mode) override {
        // Only temp files are refused; other opens, such as those for reading, go through. Failure
        // is reported as the system call does it, with -1 and errno.
        if (!std::string_view(path).ends_with(".tmp")) return Calls::open(path, flags, mode);
        errno = ENOSPC;
        return -1;
    }
};

class Saving : public ::testing::Test {
protected:
    // Ends the previous world before building a new one, then steps one frame. The wallet and the
    // other pointers are replaced, so values read before a restart must be read again afterwards.
    void Start(bool aktifRepeat, bool withObjectives = true, bool duplicate = false) {
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // The folder must be set before Load, because the save file is read while the scene is
        // being created.
        SaveLibrary::current().setFolder(folder.path());
        runner->Load([=, this](Scene& s) {
            // The watcher and the wallet are created before SaveGame; only this order lets the
            // file be loaded ahead of their Awake.
            s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
            // Built first, created last but for the order.
            watcher = s.CreateObject("Watcher").AddComponent<CoinWatcher>();
            wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            cloud = s.CreateObject("CloudGameplay").AddComponent<RecordingCloud>();
            objectives = s.CreateObject("ObjektifMisi").AddComponent<Objectives>();
            save = s.CreateObject("SaveGame").AddComponent<SaveGame>();
            save->aktifRepeat = aktifRepeat;
            save->cloudGameplay = cloud;
            if (withObjectives) save->objektifMisi = objectives;
            if (duplicate) s.CreateObject("SaveGame2").AddComponent<SaveGame>();
        });
        runner->Step();
    }
    HeadlessRunner& r() { return *runner; }
    // The file as the writer thread has left it.
    bool written() {
        SaveLibrary::current().WaitForWrites();
        return folder.has("AutoSave.es3");
    }
    nlohmann::json file() {
        SaveLibrary::current().WaitForWrites();
        return nlohmann::json::parse(folder.read("AutoSave.es3"));
    }
    float savedCoin() { return file()["objects"]["GameVariable"]["GameVariable"]["coin"].get<float>(); }
    // The second frame sees the key released, so that the next call counts as a fresh press.
    void PressF3() {
        r().input().SetKey(KeyCode::F3, true);
        r().Step();
        r().input().SetKey(KeyCode::F3, false);
        r().Step();
    }

    // Declared before the runner and so destroyed after it: the world ends while its folder still
    // exists.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    CoinWatcher* watcher = nullptr;
    GameVariable* wallet = nullptr;
    RecordingCloud* cloud = nullptr;
    Objectives* objectives = nullptr;
    SaveGame* save = nullptr;
};

// The money is added just after the write at 30 s, so the file must still hold 0 at 59.6 s and
// 12.5 only after the write at 60 s.
TEST_F(Saving, WritesEveryThirtySecondsAndUploadsEveryThreeHundred) {
    Start(true);
    r().Run(29.8f);
    EXPECT_FALSE(written()) << "a new game writes its first file after 30 s";
    r().Run(0.3f);
    ASSERT_TRUE(written());
    EXPECT_EQ(savedCoin(), 0.0f);
    wallet->IncreaseCoin(12.5f);
    r().Run(29.5f); // 59.6 s
    EXPECT_EQ(savedCoin(), 0.0f);
    r().Run(0.5f);
    EXPECT_EQ(savedCoin(), 12.5f);
    EXPECT_EQ(objectives->handovers, 2);

    // Runs to an absolute time, so the small steps above need not add up exactly. Uploads then
    // fall at 300 s and 600 s, and 600 / 30 gives the 20 handovers.
    r().Run(299.7f - Time::time());
    EXPECT_EQ(cloud->uploads, 0);
    r().Run(0.5f);
    EXPECT_EQ(cloud->uploads, 1);
    r().Run(300.0f);
    EXPECT_EQ(cloud->uploads, 2);
    EXPECT_EQ(objectives->handovers, 20) << "one per 30 s write; the upload hands nothing over";
}

TEST_F(Saving, WithoutTheRepeatSettingOnlyF3Writes) {
    Start(false);
    // Long enough for twenty writes and two uploads, had the repeats been on.
    r().Run(610.0f);
    EXPECT_FALSE(written());
    EXPECT_EQ(cloud->uploads, 0);
    objectives->listObjektif = {true, false};
    wallet->IncreaseCoin(3);
    PressF3();
    ASSERT_TRUE(written());
    EXPECT_EQ(savedCoin(), 3.0f);
    EXPECT_EQ(file()["objects"]["ObjektifMisi"]["ObjektifMisi"]["listSaveObjektif"],
              nlohmann::json::array({true, false}))
        << "F3 writes the current objective flags";
}

TEST_F(Saving, CancelSaveStopsBothRepeats) {
    Start(true);
    r().Run(31.0f);
    ASSERT_TRUE(written());
    // The file from the 30 s write keeps its 0 coins through the next 600 s; F3 does not depend on
    // the repeats and still writes.
    save->CancelSave();
    wallet->IncreaseCoin(5);
    r().Run(600.0f);
    EXPECT_EQ(savedCoin(), 0.0f);
    EXPECT_EQ(cloud->uploads, 0);
    PressF3();
    EXPECT_EQ(savedCoin(), 5.0f);
}

TEST_F(Saving, SavesWithoutObjectivesInTheScene) {
    // The objectives component is still in the scene but not wired to SaveGame, so the save has to
    // cope with an unset reference.
    Start(false, false);
    wallet->IncreaseCoin(4);
    PressF3();
    EXPECT_EQ(savedCoin(), 4.0f);
    EXPECT_EQ(objectives->handovers, 0);
}

TEST_F(Saving, TheFileIsLoadedBeforeAnyOtherCreation) {
    Start(false);
    wallet->IncreaseCoin(42.25f);
    wallet->IncreaseGem(3);
    PressF3();
    // Restarts with a second SaveGame in the scene; the first stays the Instance and the second is
    // removed. The coin value 42.25 is exact in binary, so it can be compared with EXPECT_EQ after
    // the round trip.
    Start(false, true, true);
    EXPECT_EQ(wallet->coin, 42.25f);
    EXPECT_EQ(wallet->gem, 3);
    EXPECT_EQ(watcher->coinAtAwake, 42.25f);
    EXPECT_EQ(SaveGame::Instance.get(), save);
    EXPECT_EQ(r().scene().Find("SaveGame2"), nullptr) << "a duplicate goes";
}

TEST_F(Saving, ACorruptFileIsSetAsideAndItsBackupLoaded) {
    // JSON cut off in the middle, as an interrupted write would leave it.
    folder.write("AutoSave.es3", "{\"objects\": {\"GameVariable\": ");
    folder.write("AutoSave.es3.bak",
                 R"({"objects": {"GameVariable": {"GameVariable": {"coin": 77, "gem": 2}}}})");
    Start(false);
    EXPECT_EQ(wallet->coin, 77.0f);
    EXPECT_EQ(wallet->gem, 2);
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        setAside = setAside || entry.path().filename().string().starts_with("AutoSave.es3.corrupt");
    EXPECT_TRUE(setAside);
    PressF3();
    EXPECT_EQ(savedCoin(), 77.0f);
}

// 1e300 is valid JSON but far above the largest float, about 3.4e38. Only that field is skipped,
// with a warning naming it; the gems beside it are still loaded.
TEST_F(Saving, MoneyBeyondAFloatKeepsTheDefault) {
    folder.write(
        "AutoSave.es3",
        R"({"objects": {"GameVariable": {"GameVariable": {"coin": 1e300, "gem": 4, "potrait": true}}}})");
    Start(false);
    EXPECT_EQ(wallet->coin, 0.0f);
    EXPECT_EQ(wallet->gem, 4);
    EXPECT_TRUE(r().log().Contains("\"coin\"", LogLevel::Warning));
}

TEST_F(Saving, AFailedWriteIsLoggedAtTheNextFrameAndTheFileKept) {
    Start(false);
    wallet->IncreaseCoin(2);
    PressF3();
    {
        FullDisk full;
        wallet->IncreaseCoin(5);
        // The key is set by hand because PressF3 would run a second frame, and that frame would
        // log the error before the check below.
        r().input().SetKey(KeyCode::F3, true);
        r().Step();
        r().input().SetKey(KeyCode::F3, false);
        EXPECT_FALSE(SaveLibrary::current().WaitForWrites());
        // The writer thread leaves the log to the main thread.
        EXPECT_FALSE(r().log().Contains("was not written", LogLevel::Error));
        r().Step();
        EXPECT_TRUE(r().log().Contains("\"AutoSave.es3\" was not written: cannot create 'AutoSave.es3.tmp'",
                                       LogLevel::Error));
    }
    // The write goes through a temp file, so the failure left the previous save whole. With the
    // real calls back, the next save holds 2 + 5 = 7.
    EXPECT_EQ(savedCoin(), 2.0f);
    PressF3();
    EXPECT_EQ(savedCoin(), 7.0f);
}

TEST_F(Saving, AWarmSaveAllocatesNothingOnTheFrame) {
    Start(false);
    // The buffers the snapshots pass between the frame and the writer thread grow on the first saves.
    for (int i = 0; i < 3; ++i) {
        save->Save();
        SaveLibrary::current().WaitForWrites();
    }
    wallet->IncreaseCoin(6);
    AllocationCounter::start();
    // Calls Save directly, so that the rest of a frame's work is not counted.
    save->Save();
    EXPECT_EQ(AllocationCounter::stop(), 0);
    EXPECT_EQ(savedCoin(), 6.0f);
}

TEST_F(Saving, TheSameRunWritesTheSameBytes) {
    std::string bytes[2];
    for (std::string& run : bytes) {
        // Both files must go, or the second run would load the first one's money from the save or
        // its backup.
        for (const char* name : {"AutoSave.es3", "AutoSave.es3.bak"})
            std::filesystem::remove(folder / name);
        Start(true);
        wallet->IncreaseCoin(1.25f);
        r().Run(45.0f);
        objectives->listObjektif = {true, false};
        wallet->IncreaseGem(2);
        PressF3();
        r().Run(20.0f);
        SaveGame::SaveOnQuit();
        run = folder.read("AutoSave.es3");
    }
    // Two missing saves would also compare equal, so the content is checked first.
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST_F(Saving, QuittingSavesOnlyWhenTheSettingsAskForIt) {
    struct Case {
        const char* settings;
        bool writes;
    };
    const Case cases[] = {{R"({"save": {"saveOnQuit": false}})", false},
                          {R"({"save": {"saveOnQuit": true}})", true}};
    for (const Case& c : cases) {
        // Without this the file of an earlier case could be loaded, or be taken for one written by
        // this case.
        std::filesystem::remove(folder / "AutoSave.es3");
        folder.write("settings.json", c.settings);
        Settings::setPath(folder / "settings.json");
        Start(false);
        wallet->IncreaseCoin(9);
        EXPECT_EQ(SaveGame::SaveOnQuit(), c.writes) << c.settings;
        EXPECT_EQ(written(), c.writes) << c.settings;
        if (c.writes) {
            EXPECT_EQ(savedCoin(), 9.0f);
        }
    }
    // The settings path is shared by the whole process, so it is put back for the tests that run
    // after this one.
    Settings::setPath(Settings::defaultPath());
}

} // namespace
