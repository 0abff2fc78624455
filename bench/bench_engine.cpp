// Cost of one frame of a busy scene (300 objects, 60 triggers, 100 moving colliders,
// 50 routines, 50 pending delayed calls), and the same with 200 tweens and a 300-element UI.
// Then the game scene headless: from making the World to its first frame done, and one warm frame
// with the player walking. Saves and settings go to a folder of the run's own.
#include "../tests/platform/engine/BusyScene.h"
#include "platform/Headless.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

static void BM_BusyFrame(benchmark::State& state) {
    engine::HeadlessRunner r;
    r.Load(busy::Build, "Busy");
    r.Run(3.0f);
    for (auto _ : state)
        r.Step(1, 1.0f / 60.0f);
    state.SetLabel("one 60 Hz frame");
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

static void BM_BusyFrameWithTweensAndUi(benchmark::State& state) {
    engine::HeadlessRunner r;
    r.Load(busy::BuildWithTweensAndUi, "BusyUi");
    r.Run(3.0f);
    for (auto _ : state)
        r.Step(1, 1.0f / 60.0f);
    state.SetLabel("plus 200 tweens and 300 UI elements");
}
BENCHMARK(BM_BusyFrameWithTweensAndUi)->Unit(benchmark::kMicrosecond);

static void BM_GameSceneFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto r = std::make_unique<engine::HeadlessRunner>();
        scenes::AddScenesToBuild(r->world().scenes());
        r->Load(scenes::kGameScene);
        r->Step(1, 1.0f / 60.0f);
        state.PauseTiming(); // the World's teardown is not start-up
        r.reset();
        state.ResumeTiming();
    }
    state.SetLabel("new World, game scene loaded, first frame");
}
BENCHMARK(BM_GameSceneFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_GameSceneFrame(benchmark::State& state) {
    engine::HeadlessRunner r;
    scenes::AddScenesToBuild(r.world().scenes());
    r.Load(scenes::kGameScene);
    r.Run(2.0f);
    long frame = 0;
    for (auto _ : state) {
        // Back and forth across the café, so the player keeps meeting things.
        const bool right = (frame++ / 200) % 2 == 0;
        r.input().SetKey(engine::KeyCode::RightArrow, right);
        r.input().SetKey(engine::KeyCode::LeftArrow, !right);
        r.Step(1, 1.0f / 60.0f);
    }
    state.SetLabel("one warm 60 Hz frame, player walking");
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    std::string root = (std::filesystem::temp_directory_path() / "cafe-bench-XXXXXX").string();
    const bool own = ::mkdtemp(root.data()) != nullptr;
    if (own) {
        ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (own) std::filesystem::remove_all(root, ec);
    return 0;
}
