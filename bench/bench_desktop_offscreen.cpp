// The game scene run offscreen as a screenshot run runs it: unpaced frames of a 60 Hz step, back
// to back, at 1280 x 720. Reports the process's resident memory after N frames (peak and now) and
// the frames per second with the GL drained at the end, so a loop that runs ahead of the GL shows
// as memory rather than as speed.
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

DesktopRunner* gRunner = nullptr;

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_OffscreenRun(benchmark::State& state) {
    DesktopRunner& r = *gRunner;
    const long frames = state.range(0);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (long frame = 0; frame < frames; ++frame) {
            r.Step(1.0f / 60.0f);
            r.Present();
        }
        state.counters["rss_MB"] = residentMegabytes();
        glFinish();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["fps"] = static_cast<double>(frames * state.iterations()) / seconds;
}
// Longer runs after shorter ones: the peak only grows.
BENCHMARK(BM_OffscreenRun)
    ->ArgName("frames")
    ->Arg(600)
    ->Arg(2400)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "cafe-bench-desktop-offscreen";
    std::filesystem::create_directories(folder);
    Settings::setPath(folder / "settings.json");
    {
        DesktopRunner runner;
        WindowConfig config;
        config.targetFrameRate = 0;
        if (!runner.open(config)) {
            std::fprintf(stderr, "%s\n", runner.error().c_str());
            return 1;
        }
        SaveLibrary::current().setFolder(folder);
        scenes::AddScenesToBuild(runner.world().scenes());
        runner.Load(scenes::kGameScene);
        gRunner = &runner;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        gRunner = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
