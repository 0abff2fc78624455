// The café at its busiest, headless: every station bought and played at, the entrance queue full,
// the cashier staffed. Per frame: the whole logic (engine, navigation, game), and its split into
// navigation, physics with its trigger callbacks, and the rest (the game's updates, routines and
// delayed calls, tweens, UI); heap allocations per frame.
#include "../tests/support/AllocationCounter.h"
#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "scenes/game/GameScene.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Two probes bracket the systems created between them: the first one made before the scene, the
// second after it. What lies between their calls in a phase is those systems' time.
struct Stamps {
    Clock::time_point before[5], after[5];
    double sum[5] = {};
};
Stamps gStamps;

template <bool kAfter> class Probe : public SceneSystem {
public:
    void OnPhase(FramePhase phase, float) override {
        const auto i = static_cast<size_t>(phase);
        const auto now = Clock::now();
        if constexpr (kAfter) {
            gStamps.sum[i] += std::chrono::duration<double>(now - gStamps.before[i]).count();
        } else {
            gStamps.before[i] = now;
        }
    }
};

std::unique_ptr<HeadlessRunner> gRunner;

// A player well into the game: tutorial done, level 5, every station bought and a cashier hired.
// Set after the save load (which fills every saved field) and before anything starts.
class BusyCafe : public Component {
public:
    void Awake() override {
        Scene& s = scene();
        if (ObjektifMisi* misi = s.FindObjectOfType<ObjektifMisi>(true))
            for (size_t i = 0; i < misi->listObjektif->size(); ++i)
                (*misi->listObjektif)[i] = true;
        if (LevelSistem* level = s.FindObjectOfType<LevelSistem>(true)) level->currentLevel = 5;
        for (AktifasiKasir* zone : s.FindObjectsOfType<AktifasiKasir>(true))
            zone->aktif = true;
        for (Mainan* m : s.FindObjectsOfType<Mainan>(true))
            m->waktuBermain = 1e6f;
    }
};

void BuildBusyCafe(Scene& s) {
    s.GetSystem<Probe<false>>();
    // Made before the scene's colliders would make it, so it stands between the probes.
    s.GetSystem<PhysicsWorld>();
    scenes::BuildGameScene(s);
    s.GetSystem<Probe<true>>();
    s.SetExecutionOrder<BusyCafe>(1000);
    s.CreateObject("BusyCafe").AddComponent<BusyCafe>();
}

void SetUpCafe() {
    const auto folder = std::filesystem::temp_directory_path() / "bench-cafe";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SaveLibrary::current().setFolder(folder.string());
    gRunner = std::make_unique<HeadlessRunner>();
    gRunner->Load(BuildBusyCafe, "Game");
    GameVariable::Instance->KaryawanKasir = true;
    // Fill the queue and every station.
    gRunner->RunUntil(
        [] {
            int playing = 0;
            for (Mainan* m : gRunner->scene().FindObjectsOfType<Mainan>())
                if (m->firstEnter) ++playing;
            NpcSpawner* spawner = gRunner->scene().FindObjectOfType<NpcSpawner>();
            return playing == 4 && spawner && spawner->currentNpc == spawner->maxNpc;
        },
        300.0f);
    gRunner->Run(2.0f);
}

void BM_CafeFrame(benchmark::State& state) {
    HeadlessRunner& r = *gRunner;
    gStamps = Stamps{};
    long allocations = 0, allocatingFrames = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        AllocationCounter::start();
        r.Step();
        const long n = AllocationCounter::stop();
        allocations += n;
        allocatingFrames += n > 0;
        total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    const double navigation = gStamps.sum[static_cast<size_t>(FramePhase::AfterUpdate)] / n;
    const double physics = gStamps.sum[static_cast<size_t>(FramePhase::FixedStep)] / n;
    state.counters["frame_us"] = total / n * 1e6;
    state.counters["navigation_us"] = navigation * 1e6;
    state.counters["physics_us"] = physics * 1e6;
    state.counters["rest_us"] = (total / n - navigation - physics) * 1e6;
    // The 30 s save allocates while it builds its file; every other frame should allocate nothing.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["customers"] = static_cast<double>(r.scene().FindObjectsOfType<NpcPelanggan>().size());
}
BENCHMARK(BM_CafeFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // Flags first: --help exits, and a café built before it would be torn down by static destruction.
    benchmark::Initialize(&argc, argv);
    SetUpCafe();
    benchmark::RunSpecifiedBenchmarks();
    gRunner.reset();
    benchmark::Shutdown();
    return 0;
}
