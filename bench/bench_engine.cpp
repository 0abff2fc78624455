// Cost of one frame of a busy scene (300 objects, 60 triggers, 100 moving colliders,
// 50 routines, 50 pending delayed calls), and the same with 200 tweens and a 300-element UI.
#include "../tests/platform/engine/BusyScene.h"
#include "platform/Headless.h"

#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
