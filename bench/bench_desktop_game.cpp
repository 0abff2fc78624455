// The game scene as it stands in the desktop backend at 1280 x 720, offscreen with whatever GL the
// machine has (Mesa's software renderer on a server). Per frame: our own CPU work in the draw path
// (scene walk, culling, figure poses, batching, UI layout and submission), the hand-over of the
// batches to GL, the GL finishing the picture, the game's own frame, and the frames per second of
// the whole loop; the CPU time of the whole process per frame; draw calls; operator new calls per
// warm frame.
#include "../tests/support/AllocationCounter.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/SceneList.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kSize(1280, 720);

DesktopRunner* gRunner = nullptr;

// CPU seconds of the whole process, the software rasterizer's threads included: steadier than
// wall time on a busy machine.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Keeps the player walking back and forth, so figures pose and the camera follows.
void steer(DesktopRunner& r, long frame) {
    const bool right = (frame / 200) % 2 == 0;
    r.input().SetKey(KeyCode::RightArrow, right);
    r.input().SetKey(KeyCode::LeftArrow, !right);
}

// Our draw path alone, on the scene as the last frame left it; with the HUD or without.
void BM_DrawPath(benchmark::State& state) {
    const bool withHud = state.range(0) != 0;
    DesktopRunner& r = *gRunner;
    Renderer& renderer = r.renderer();
    SceneView view;
    UiView ui;
    Scene& scene = *r.scene();
    double submit = 0, sceneWalk = 0, endFrame = 0, finish = 0;
    long allocated = 0;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine::AllocationCounter::start();
        const Camera camera = SceneView::CameraOf(scene);
        renderer.beginFrame(r.viewport(), camera, r.lighting(), {0.16f, 0.17f, 0.2f, 1});
        view.Submit(scene, renderer, camera, r.viewport());
        const auto tScene = Clock::now();
        if (withHud) ui.Submit(scene, renderer);
        const auto t1 = Clock::now();
        sceneWalk += std::chrono::duration<double>(tScene - t0).count();
        renderer.endFrame();
        allocated += engine::AllocationCounter::stop();
        const auto t2 = Clock::now();
        glFinish();
        finish += since(t2);
        submit += std::chrono::duration<double>(t1 - t0).count();
        endFrame += std::chrono::duration<double>(t2 - t1).count();
        r.window().present();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_us"] = (processCpuSeconds() - cpuStart) / n * 1e6;
    state.counters["submit_us"] = submit / n * 1e6;
    state.counters["scene_us"] = sceneWalk / n * 1e6;
    state.counters["endFrame_us"] = endFrame / n * 1e6;
    state.counters["glFinish_us"] = finish / n * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / n;
    state.counters["visuals"] = view.stats().visuals;
    state.counters["parts"] = view.stats().parts;
    state.counters["culled"] = view.stats().culled;
    state.counters["uiItems"] = renderer.stats().uiItems;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_DrawPath)
    ->ArgName("hud")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// Whole frames as the game runs them: events, the World's step, our draw path, GL, present.
void BM_GameFrame(benchmark::State& state) {
    DesktopRunner& r = *gRunner;
    static long frame = 0;
    double events = 0, step = 0, submit = 0, endFrame = 0, finish = 0;
    long allocated = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        steer(r, frame++);
        engine::AllocationCounter::start();
        r.Step(1.0f / 200.0f);
        allocated += engine::AllocationCounter::stop();
        const auto t = Clock::now();
        glFinish();
        finish += since(t);
        r.Present();
        const DesktopRunner::FrameTimes& times = r.times();
        events += times.events;
        step += times.step;
        submit += times.submit;
        endFrame += times.render;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = n / since(start);
    state.counters["events_us"] = events / n * 1e6;
    state.counters["gameStep_us"] = step / n * 1e6;
    state.counters["submit_us"] = submit / n * 1e6;
    state.counters["endFrame_us"] = endFrame / n * 1e6;
    state.counters["glFinish_us"] = finish / n * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / n;
    state.counters["drawCalls"] = r.renderer().stats().drawCalls;
    state.counters["meshItems"] = r.renderer().stats().meshItems;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    // Renders without a display, as on CI; saves and settings stay out of the user's folders.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cafe-bench-desktop-game";
    std::filesystem::create_directories(folder);
    Settings::setPath(folder / "settings.json");

    int status = 0;
    {
        DesktopRunner runner;
        WindowConfig config;
        config.width = kSize.x;
        config.height = kSize.y;
        config.targetFrameRate = 0;
        if (!runner.open(config)) {
            std::fprintf(stderr, "%s\n", runner.error().c_str());
            return 1;
        }
        std::printf("GL: %s / %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        SaveLibrary::current().setFolder(folder);
        scenes::AddScenesToBuild(runner.world().scenes());
        runner.Load(scenes::kGameScene);
        // Warm: every buffer grown, the player under way.
        for (long frame = 0; frame < 300; ++frame) {
            steer(runner, frame);
            runner.Step(1.0f / 200.0f);
            runner.Present();
        }
        gRunner = &runner;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        gRunner = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
