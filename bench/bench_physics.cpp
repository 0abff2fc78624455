// Cost of one 60 Hz frame of trigger physics with many colliders: a lattice of trigger boxes, every
// eighth one resting against a neighbour, and a tenth of them circling through their neighbours'
// boxes, so contacts begin, stay and end every few steps. Argument: the number of colliders.
// Then coin piles left where they were laid: one stack of resting trigger spheres that all
// overlap each other and only hear contacts begin, with a few walkers that hear stays circling
// in and out of it. Argument: the number of piles.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace engine;

struct Circler : Component {
    Vector3 home{0};
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime() * 2.0f;
        transform().setPosition(home + Vector3(std::cos(phase), 0, std::sin(phase)) * 0.75f);
    }
};

struct Toucher : Component {
    long calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

void Build(Scene& s, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    constexpr float spacing = 1.5f;
    for (int i = 0; i < count; ++i) {
        GameObject& o = s.CreateObject("box");
        Vector3 at((i % side) * spacing, 0, (i / side) * spacing);
        // Every eighth box leans into its neighbour: a pair that touches and never moves.
        if (i % 8 == 1) at.x -= 0.7f;
        o.transform().setPosition(at);
        auto* box = o.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(1.0f);
        o.AddComponent<Toucher>();
        if (i % 10 == 5) {
            auto* c = o.AddComponent<Circler>();
            c->home = at;
            c->phase = static_cast<float>(i);
        }
    }
}

void BM_TriggerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessRunner r;
    r.Load([count](Scene& s) { Build(s, count); }, "Triggers");
    r.Run(2.0f);
    for (auto _ : state)
        r.Step(1, 1.0f / 60.0f);
    state.counters["contacts"] = static_cast<double>(r.scene().GetSystem<PhysicsWorld>().contactCount());
    state.SetLabel("one 60 Hz frame");
}
BENCHMARK(BM_TriggerFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Pile : Component {
    long enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

void BuildStack(Scene& s, int piles) {
    for (int i = 0; i < piles; ++i) {
        GameObject& o = s.CreateObject("pile");
        // Laid a little apart, but every one within reach of every other.
        const float a = static_cast<float>(i) * 2.4f;
        o.transform().setPosition(Vector3(std::cos(a), 0, std::sin(a)) *
                                  (0.2f * static_cast<float>(i % 5) / 4.0f));
        auto* sphere = o.AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.6f;
        o.AddComponent<Pile>();
    }
    constexpr int kWalkers = 4;
    for (int i = 0; i < kWalkers; ++i) {
        GameObject& o = s.CreateObject("walker");
        auto* capsule = o.AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = Vector3(0, 0.9f, 0);
        o.AddComponent<Toucher>();
        auto* c = o.AddComponent<Circler>();
        const float a = static_cast<float>(i) * 1.57f;
        c->home = Vector3(std::cos(a), 0, std::sin(a)) * 1.2f;
        c->phase = static_cast<float>(i);
    }
}

void BM_RestingStackFrame(benchmark::State& state) {
    const int piles = static_cast<int>(state.range(0));
    HeadlessRunner r;
    r.Load([piles](Scene& s) { BuildStack(s, piles); }, "Stack");
    r.Run(2.0f);
    for (auto _ : state)
        r.Step(1, 1.0f / 60.0f);
    state.counters["contacts"] = static_cast<double>(r.scene().GetSystem<PhysicsWorld>().contactCount());
    state.SetLabel("one 60 Hz frame");
}
BENCHMARK(BM_RestingStackFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
