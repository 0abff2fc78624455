// A save of the game scene: what it costs the frame that asks for it (the main thread's share, with
// its operator new calls), and the whole save until the writer thread has it on disk. The scene as
// it stands 2 s into a new game, the file in a temp folder.
#include "core/SaveGame.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "scenes/SceneList.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// A new game's scene with its save folder, for the length of one benchmark.
class GameScene {
public:
    GameScene() {
        folder_.write("settings.json", R"({"save": {"repeat": false}})");
        Settings::setPath(folder_ / "settings.json");
        SaveLibrary::current().setFolder(folder_.path());
        scenes::AddScenesToBuild(runner_.world().scenes());
        runner_.Load(scenes::kGameScene);
        runner_.Run(2.0f);
        // Warm: the first saves start the writer thread and grow the snapshot buffers.
        for (int i = 0; i < 3; ++i) {
            save().Save();
            SaveLibrary::current().WaitForWrites();
        }
    }
    ~GameScene() { Settings::setPath(Settings::defaultPath()); }
    SaveGame& save() { return *SaveGame::Instance; }
    double fileBytes() const { return static_cast<double>(folder_.read("AutoSave.es3").size()); }

private:
    TempFolder folder_;
    HeadlessRunner runner_;
};

// The frame's share: the call the 30 s save and F3 make, with the writer idle as it is between saves.
void BM_SaveOnTheFrame(benchmark::State& state) {
    GameScene game;
    long allocations = 0;
    double longest = 0;
    long overOneMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        AllocationCounter::start();
        game.save().Save();
        allocations += AllocationCounter::stop();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1e6);
        overOneMs += seconds > 1e-3 ? 1 : 0;
        SaveLibrary::current().WaitForWrites();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // On a busy machine the longest calls are the ones the scheduler interrupted.
    state.counters["longestUs"] = longest;
    state.counters["overOneMs"] = static_cast<double>(overOneMs);
    state.counters["fileBytes"] = game.fileBytes();
}
BENCHMARK(BM_SaveOnTheFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole save: the frame's share, then the writer encoding, writing and flushing the file.
void BM_SaveToDisk(benchmark::State& state) {
    GameScene game;
    for (auto _ : state) {
        game.save().Save();
        SaveLibrary::current().WaitForWrites();
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
