// The game executable itself: which save folder each kind of run reads and writes. A run for a test
// or a picture must leave the player's progress as it was.
#include "core/GameVariable.h"
#include "core/SaveGame.h"
#include "scenes/SceneList.h"

#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The window drawn without a display. The GL driver's own allocations outlive the run, so the leak
// checker of a sanitizer build is off for it; memory errors are still caught.
const std::string kWindowEnv = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0";

struct Output {
    int status = -1;
    std::vector<std::string> lines;
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Every file under `root` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::FILE* f = std::fopen(entry.path().c_str(), "rb");
        std::string bytes;
        if (f) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                bytes.append(buffer, n);
            std::fclose(f);
        }
        files[fs::relative(entry.path(), root).string()] = bytes;
    }
    return files;
}

// The player's machine: data, config and temp folders of its own, and a real save in the data
// folder, written by a play of the game.
class CafeRun : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(home / "data");
        fs::create_directories(home / "config" / "cafe");
        fs::create_directories(home / "tmp");
        // Both saves on, as a player has them.
        home.write("config/cafe/settings.json", R"({"save": {"repeat": true, "saveOnQuit": true}})");
    }
    fs::path PlayerSave() const { return home / "data" / "cafe"; }

    Output Cafe(const std::vector<std::string>& args, const std::string& extraEnv = "") {
        std::string command = "env XDG_DATA_HOME=" + Quoted((home / "data").string()) +
                              " XDG_CONFIG_HOME=" + Quoted((home / "config").string()) +
                              " TMPDIR=" + Quoted((home / "tmp").string()) + " SDL_AUDIODRIVER=dummy " +
                              extraEnv + " " + Quoted(CAFE_EXECUTABLE);
        for (const std::string& a : args)
            command += " " + Quoted(a);
        command += " 2>&1";
        Output run;
        std::FILE* out = ::popen(command.c_str(), "r");
        if (!out) return run;
        std::string line;
        for (int c; (c = std::fgetc(out)) != EOF;) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            run.lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) run.lines.push_back(line);
        const int status = ::pclose(out);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    // A save as the game writes it, with some progress in it.
    void MakePlayerSave() {
        {
            engine::HeadlessRunner runner;
            engine::SaveLibrary::current().setFolder(PlayerSave());
            scenes::AddScenesToBuild(runner.world().scenes());
            runner.Load(scenes::kGameScene);
            runner.Step();
            GameVariable::Instance->coin = 777.5f;
            SaveGame::Instance->Save();
        }
        ASSERT_TRUE(fs::exists(PlayerSave() / "AutoSave.es3"));
        home.write("data/cafe/Default.es3", R"({"id": "player-1", "username": "Player One"})");
    }

    TempFolder home;
};

TEST_F(CafeRun, TestAndPictureRunsLeaveThePlayersSaveAsItWas) {
    MakePlayerSave();
    const auto before = Snapshot(PlayerSave());
    ASSERT_EQ(before.size(), 2u);
    const std::string picture = (home / "frame.png").string();
    const std::vector<std::vector<std::string>> runs = {
        {"--headless", "--seconds", "31"}, // past the 30 s save, then the save on quit
        {"--offscreen", "--screenshot", picture, "--frames", "2"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        const Output run = Cafe(args, kWindowEnv);
        ASSERT_EQ(run.status, 0) << (run.lines.empty() ? "" : run.lines.back());
        ASSERT_FALSE(run.lines.empty());
        // Its own folder, named first, and gone at the end.
        const std::string prefix = "save folder: " + (home / "tmp").string() + "/cafe-run-";
        EXPECT_EQ(run.lines.front().rfind(prefix, 0), 0u) << run.lines.front();
        EXPECT_NE(run.lines.front().find("(temporary, removed at the end)"), std::string::npos);
        EXPECT_TRUE(fs::is_empty(home / "tmp"));
        EXPECT_EQ(Snapshot(PlayerSave()), before);
    }
}

TEST_F(CafeRun, AGivenSaveFolderIsTheOneReadAndWritten) {
    MakePlayerSave();
    const auto player = Snapshot(PlayerSave());
    // A copy of the player's folder, for a test to play on, short of the gate's record.
    const fs::path copy = home / "copy";
    fs::copy(PlayerSave(), copy);
    nlohmann::json trimmed = nlohmann::json::parse(Snapshot(copy)["AutoSave.es3"]);
    ASSERT_EQ(trimmed["objects"].erase("Cafe/Tralis"), 1u);
    std::FILE* f = std::fopen((copy / "AutoSave.es3").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bytes = trimmed.dump();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const auto copied = Snapshot(copy);

    const Output run = Cafe({"--headless", "--seconds", "2", "--save-dir", copy.string()});
    ASSERT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.front(), "save folder: " + copy.string() + " (given by --save-dir)");
    EXPECT_EQ(Snapshot(PlayerSave()), player);
    // Read: the money of the copy came in; written: the gate's record is back.
    const nlohmann::json saved = nlohmann::json::parse(Snapshot(copy)["AutoSave.es3"]);
    EXPECT_EQ(saved["objects"]["Services/GameVariable"]["GameVariable"]["coin"], 777.5);
    EXPECT_TRUE(saved["objects"].contains("Cafe/Tralis"));
    EXPECT_EQ(Snapshot(copy)["Default.es3"], copied.at("Default.es3"));

    // A folder that is not there yet is made.
    const fs::path fresh = home / "fresh" / "saves";
    ASSERT_EQ(Cafe({"--headless", "--seconds", "1", "--save-dir", fresh.string()}).status, 0);
    EXPECT_TRUE(fs::exists(fresh / "AutoSave.es3"));
    EXPECT_EQ(Snapshot(PlayerSave()), player);
}

TEST_F(CafeRun, OnlyTheWindowsPlayWritesThePlayersSave) {
    // The window, drawn without a display: a play of the game, which ends after its frames. It opens
    // on the start-up scene, so it runs long enough (about 2 s) to reach the game scene.
    const Output run = Cafe({"--frames", "600"}, kWindowEnv);
    ASSERT_FALSE(run.lines.empty());
    if (run.lines.size() > 1 && run.lines[1].find("this build has no window") != std::string::npos)
        GTEST_SKIP() << "built without the window";
    ASSERT_EQ(run.status, 0) << run.lines.back();
    EXPECT_EQ(run.lines.front(), "save folder: " + PlayerSave().string() + " (the player's save)");
    EXPECT_TRUE(fs::exists(PlayerSave() / "AutoSave.es3")) << "saved on quit";
}

} // namespace
