// The fully bought café at its peak, headless: every zone bought and every employee hired (loaded
// from a save that bought everything), the entrance queue full, every station and unit in use, a
// thief coming every few seconds. Per frame: the whole logic (engine, navigation, game), and its
// split into navigation, physics with its trigger callbacks, and the rest (the game's updates,
// routines and delayed calls, tweens, UI); heap allocations, counted apart for frames that create or
// destroy no object; and how busy the café was over the measured frames.
#include "../tests/support/AllocationCounter.h"
#include "../tests/support/FullCafe.h"
#include "../tests/support/QuietFrames.h"
#include "core/GameVariable.h"
#include "scenes/game/GameScene.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"
#include "simulation/UnitFasilitas.h"
#include "staff/Karyawan.h"
#include "staff/Maling.h"
#include "staff/MalingSpawner.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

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

std::filesystem::path gFolder;

void BuildCafe(Scene& s) {
    s.GetSystem<Probe<false>>();
    // Made before the scene's colliders would make it, so it stands between the probes.
    s.GetSystem<PhysicsWorld>();
    scenes::BuildGameScene(s);
    s.GetSystem<Probe<true>>();
}

// What is in use right now.
struct Busy {
    int queue = 0, stations = 0, units = 0, staff = 0, thieves = 0;
};
Busy BusyNow(Scene& s) {
    Busy b;
    if (NpcSpawner* spawner = s.FindObjectOfType<NpcSpawner>()) b.queue = spawner->currentNpc;
    for (Mainan* m : s.FindObjectsOfType<Mainan>())
        b.stations += m->firstEnter ? 1 : 0;
    for (UnitFasilitas* u : s.FindObjectsOfType<UnitFasilitas>())
        b.units += u->takken ? 1 : 0;
    for (Karyawan* k : s.FindObjectsOfType<Karyawan>())
        b.staff += k->IsAvailable() ? 0 : 1;
    b.thieves = static_cast<int>(s.FindObjectsOfType<Maling>().size());
    return b;
}

void SetUpCafe() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-cafe-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    gFolder = pattern;
    support::PrepareFullCafe(gFolder);
    gRunner = std::make_unique<HeadlessRunner>();
    SaveLibrary::current().setFolder(gFolder);
    gRunner->Load(BuildCafe, "Game");
    Scene& s = gRunner->scene();
    // Thieves keep coming, so one is in most of the time.
    for (MalingSpawner* thieves : s.FindObjectsOfType<MalingSpawner>(true)) {
        thieves->chanceToSpawn = 100;
        thieves->interval = 5;
    }
    // Run until the café is at its peak: the queue full and every station and unit in use.
    const size_t stations = s.FindObjectsOfType<Mainan>(true).size();
    const size_t units = s.FindObjectsOfType<UnitFasilitas>(true).size();
    gRunner->RunUntil(
        [&] {
            const Busy b = BusyNow(gRunner->scene());
            NpcSpawner* spawner = gRunner->scene().FindObjectOfType<NpcSpawner>();
            return spawner && b.queue == spawner->maxNpc && b.stations == static_cast<int>(stations) &&
                   b.units == static_cast<int>(units);
        },
        1200.0f);
}

void BM_CafeFrame(benchmark::State& state) {
    HeadlessRunner& r = *gRunner;
    gStamps = Stamps{};
    long allocations = 0, allocatingFrames = 0, quietFrames = 0, allocatingQuietFrames = 0;
    double total = 0;
    Busy busy;
    long samples = 0, frame = 0;
    support::QuietFrames quietWatch(r.scene());
    for (auto _ : state) {
        const auto t0 = Clock::now();
        AllocationCounter::start();
        r.Step();
        const long n = AllocationCounter::stop();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        allocations += n;
        allocatingFrames += n > 0;
        if (quietWatch.Frame()) {
            ++quietFrames;
            allocatingQuietFrames += n > 0;
        }
        if (++frame % 30 == 0) {
            const Busy b = BusyNow(r.scene());
            busy.queue += b.queue;
            busy.stations += b.stations;
            busy.units += b.units;
            busy.staff += b.staff;
            busy.thieves += b.thieves;
            ++samples;
        }
    }
    const double n = static_cast<double>(state.iterations());
    const double navigation = gStamps.sum[static_cast<size_t>(FramePhase::AfterUpdate)] / n;
    const double physics = gStamps.sum[static_cast<size_t>(FramePhase::FixedStep)] / n;
    state.counters["frame_us"] = total / n * 1e6;
    state.counters["navigation_us"] = navigation * 1e6;
    state.counters["physics_us"] = physics * 1e6;
    state.counters["rest_us"] = (total / n - navigation - physics) * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    // Frames that created or destroyed nothing, and those of them that allocated: should be none.
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["allocating_quiet"] = static_cast<double>(allocatingQuietFrames);
    // How busy the café was, on average over the frames measured.
    const double m = std::max<long>(samples, 1);
    state.counters["in_queue"] = busy.queue / m;
    state.counters["stations_used"] = busy.stations / m;
    state.counters["units_used"] = busy.units / m;
    state.counters["staff_working"] = busy.staff / m;
    state.counters["thieves"] = busy.thieves / m;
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
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
    benchmark::Shutdown();
    return 0;
}
