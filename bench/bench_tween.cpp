// Cost of advancing 200 running tweens each frame, and heap allocations per warm frame (counted
// with a replaced operator new), both for steady tweens and for tweens that end and are replaced.
#include "../tests/support/AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

using namespace engine;

namespace {

struct Counter : Component {
    int value = 0;
    float alpha = 0;
    long updates = 0;
};

// 200 tweens: endless yo-yo moves, rotations and fades, and int count-downs with an update callback.
void BuildSteady(Scene& s) {
    for (int i = 0; i < 50; ++i) {
        GameObject& o = s.CreateObject("t");
        Counter* c = o.AddComponent<Counter>();
        Tween::MoveY(o.transform(), 3, 1).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        Tween::Rotate(o.transform(), {0, 180, 0}, 2).SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
        Tween::To(
            c, [c] { return c->alpha; }, [c](float a) { c->alpha = a; }, 1, 1)
            .SetLoops(-1, LoopType::Yoyo);
        Tween::To(
            c, [c] { return c->value; }, [c](int v) { c->value = v; }, 100000, 3)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([c] { ++c->updates; });
    }
}

// 200 short moves, each replaced by a new one from its completion callback.
void Relaunch(Transform* t, float to) {
    Tween::LocalMoveX(*t, to, 0.25f).SetEase(Ease::OutBounce).OnComplete([t, to] { Relaunch(t, -to); });
}
void BuildChurn(Scene& s) {
    for (int i = 0; i < 200; ++i)
        Relaunch(&s.CreateObject("t").transform(), 1);
}

void Measure(benchmark::State& state, void (*build)(Scene&)) {
    HeadlessRunner r;
    r.Load(build, "Tweens");
    r.Run(3.0f); // warm: the pool and the running list reach their sizes
    long frames = 0;
    long before = engine::AllocationCounter::count();
    for (auto _ : state) {
        r.Step(1, 1.0f / 60.0f);
        ++frames;
    }
    long allocations = engine::AllocationCounter::count() - before;
    state.counters["tweens"] = r.scene().GetSystem<TweenSystem>().activeCount();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetLabel("one 60 Hz frame");
}

void BM_SteadyTweens(benchmark::State& state) {
    Measure(state, BuildSteady);
}
void BM_RelaunchedTweens(benchmark::State& state) {
    Measure(state, BuildChurn);
}

} // namespace

BENCHMARK(BM_SteadyTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelaunchedTweens)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
