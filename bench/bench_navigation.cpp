// Crowd cost on a café-sized floor: 40 and 100 agents walking to random targets at 60 frames a second,
// and the bake of that floor. Goals: crowd update under 0.5 ms a frame on average for 100 (well inside the
// café's 0.3 ms for 40), bake under 100 ms.
#include "platform/Navigation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using engine::NavBox;
using engine::NavMeshWorld;
using Clock = std::chrono::steady_clock;

constexpr float kHalfFloor = 15.0f; // 30 x 30
constexpr int kObstacles = 40;
constexpr float kDt = 1.0f / 60.0f;

struct Cafe {
    std::vector<NavBox> floors{NavBox{{0, -0.1f, 0}, {kHalfFloor, 0.1f, kHalfFloor}, 0}};
    std::vector<NavBox> obstacles;

    Cafe() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> place(-kHalfFloor + 2, kHalfFloor - 2);
        std::uniform_real_distribution<float> size(0.3f, 1.0f);
        std::uniform_real_distribution<float> yaw(0.0f, 90.0f);
        for (int i = 0; i < kObstacles; ++i) {
            const float y = i % 3 == 0 ? yaw(rng) : 0.0f; // a third of them turned
            obstacles.push_back(NavBox{{place(rng), 0.5f, place(rng)}, {size(rng), 0.5f, size(rng)}, y});
        }
    }
};

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_Bake(benchmark::State& state) {
    const Cafe cafe;
    NavMeshWorld world;
    double total = 0, worst = 0;
    int bakes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool ok = world.bake(cafe.floors, cafe.obstacles);
        const double ms = milliseconds(Clock::now() - start);
        if (!ok) state.SkipWithError("bake failed");
        total += ms;
        worst = std::max(worst, ms);
        ++bakes;
    }
    state.counters["mean_ms"] = total / bakes;
    state.counters["worst_ms"] = worst;
    std::printf("bake: mean %.2f ms, worst %.2f ms over %d bakes\n", total / bakes, worst, bakes);
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

// One benchmark iteration is one frame: the crowd update, then every agent's arrival test, and a new
// random target for each agent whose walk has ended, as game code would do.
void BM_CrowdFrame(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    const Cafe cafe;
    NavMeshWorld world;
    if (!world.bake(cafe.floors, cafe.obstacles)) {
        state.SkipWithError("bake failed");
        return;
    }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-kHalfFloor, kHalfFloor);
    auto randomTarget = [&] {
        glm::vec3 hit;
        while (!world.samplePosition({coord(rng), 0, coord(rng)}, 1.0f, hit)) {
        }
        return hit;
    };
    std::vector<int> agents;
    for (int i = 0; i < agentCount; ++i) {
        const int id = world.addAgent(randomTarget());
        world.setDestination(id, randomTarget());
        agents.push_back(id);
    }
    std::vector<glm::vec3> targets(static_cast<size_t>(agentCount));
    for (int i = 0; i < agentCount; ++i)
        targets[static_cast<size_t>(i)] = randomTarget();

    double total = 0, worst = 0;
    long frames = 0, arrivals = 0;
    size_t nextTarget = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        world.update(kDt);
        for (int id : agents) {
            const bool arrived = !world.pathPending(id) && world.remainingDistance(id) <= 0.1f;
            if (arrived) ++arrivals;
            if (arrived || (!world.pathPending(id) && !world.hasPath(id))) {
                world.setDestination(id, targets[nextTarget]);
                nextTarget = (nextTarget + 1) % targets.size();
            }
        }
        const double ms = milliseconds(Clock::now() - start);
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["arrivals"] = static_cast<double>(arrivals);
    std::printf("crowd of %d: mean %.3f ms, worst %.3f ms per frame over %ld frames, %ld arrivals\n",
                agentCount, total / static_cast<double>(frames), worst, frames, arrivals);
}
BENCHMARK(BM_CrowdFrame)->Arg(40)->Arg(100)->Iterations(3600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
