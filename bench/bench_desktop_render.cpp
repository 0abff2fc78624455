// Frame cost of the desktop renderer on a café-sized frame, offscreen: our own CPU work per frame
// (submitting items, batching, instance upload, UI layout) apart from the time the GL spends
// finishing it. The scene and the HUD also run alone, so each one's share of the frame shows.
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Window.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kSize(1280, 720);

struct Scene {
    std::vector<DrawItem> items;
};

// About 600 items: floor, walls, stations of several parts, people, coin piles.
Scene buildScene() {
    Scene s;
    // Scales the mesh first, then turns it by yaw degrees about the vertical axis, then moves it
    // to p, so the scale follows the mesh's own axes even when it is turned.
    auto add = [&](MeshKind kind, glm::vec3 p, glm::vec3 scale, glm::vec4 color, float yaw = 0) {
        glm::mat4 m = glm::translate(glm::mat4(1), p);
        m = glm::rotate(m, glm::radians(yaw), glm::vec3(0, 1, 0));
        s.items.push_back({kind, glm::scale(m, scale), color});
    };
    add(MeshKind::Plane, {0, 0, 0}, {3, 1, 3}, {0.8f, 0.75f, 0.65f, 1});
    // Two walls of 30 one-unit segments, each segment its own item: x runs from -15 to 14 along z
    // = 15, and z does the same along x = -15.
    for (int i = 0; i < 30; ++i) {
        add(MeshKind::Box, {-15 + i, 1.5f, 15}, {1, 3, 0.3f}, {0.9f, 0.9f, 0.85f, 1});
        add(MeshKind::Box, {-15, 1.5f, -15 + i}, {0.3f, 3, 1}, {0.9f, 0.9f, 0.85f, 1});
    }
    // Eight stations to a row, six rows, nine parts each: 432 of the 633 items. Station 10 is
    // column 2, row 1, so its base is at x = -5.6, z = -6. The integer division picks the row.
    for (int station = 0; station < 48; ++station) {
        glm::vec3 base(-12 + (station % 8) * 3.2f, 0, -10 + (station / 8) * 4.0f);
        add(MeshKind::Box, base + glm::vec3(0, 0.4f, 0), {1.6f, 0.8f, 0.8f}, {0.45f, 0.3f, 0.2f, 1});
        add(MeshKind::Box, base + glm::vec3(0, 1.1f, 0.2f), {0.9f, 0.6f, 0.05f}, {0.1f, 0.1f, 0.12f, 1});
        add(MeshKind::Box, base + glm::vec3(0, 0.85f, -0.1f), {0.6f, 0.04f, 0.2f}, {0.2f, 0.2f, 0.2f, 1});
        add(MeshKind::Cylinder, base + glm::vec3(0, 0.25f, -0.9f), {0.5f, 0.25f, 0.5f},
            {0.2f, 0.3f, 0.7f, 1});
        add(MeshKind::Box, base + glm::vec3(0, 0.7f, -1.15f), {0.5f, 0.6f, 0.08f}, {0.2f, 0.3f, 0.7f, 1}, 10);
        add(MeshKind::Capsule, base + glm::vec3(0, 1, -0.9f), {0.5f, 0.5f, 0.5f}, {0.3f, 0.6f, 0.9f, 1});
        add(MeshKind::Sphere, base + glm::vec3(0, 1.75f, -0.9f), {0.4f, 0.4f, 0.4f}, {0.95f, 0.8f, 0.65f, 1});
        add(MeshKind::Cone, base + glm::vec3(1.2f, 0.3f, 0), {0.3f, 0.6f, 0.3f}, {0.9f, 0.5f, 0.1f, 1});
        add(MeshKind::Box, base + glm::vec3(0.8f, 0.82f, 0), {0.2f, 0.04f, 0.2f}, {0.95f, 0.95f, 0.95f, 1});
    }
    // Ten layers of twelve coins. Coin 25 lies in layer 2 at column 1: x = -5.65, y = 0.25.
    for (int coin = 0; coin < 120; ++coin) {
        glm::vec3 p(-6 + (coin % 12) * 0.35f, 0.05f + (coin / 12) * 0.1f, 12);
        add(MeshKind::Cylinder, p, {0.3f, 0.05f, 0.3f}, {1, 0.8f, 0.1f, 1});
    }
    // The only items with an alpha below 1, so the scene isn't made of opaque colours alone.
    for (int i = 0; i < 20; ++i)
        add(MeshKind::Sphere, {-10 + i, 0.3f, 10}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f, 0.6f});
    return s;
}

// The HUD below is laid out from the top-left; the UI itself is y up.
Rect fromTop(float x, float y, float w, float h) {
    // The result's y is the rectangle's lower edge: the 90-high top bar at y = 0 lands at 720 - 0
    // - 90 = 630. It relies on the frame being begun with kSize.
    return {x, static_cast<float>(kSize.y) - y - h, w, h};
}

void drawUi(Renderer& r, int frame) {
    char buffer[32];
    // Top bar with the wallet and gems.
    r.drawImage({fromTop(0, 0, 1280, 90), {0.1f, 0.1f, 0.15f, 0.85f}});
    r.drawImage({fromTop(20, 15, 260, 60), {0.2f, 0.2f, 0.3f, 1}, Sprite::RoundedRect});
    r.drawImage({fromTop(28, 20, 50, 50), {1, 0.8f, 0.1f, 1}, Sprite::Coin});
    // The wallet's number changes with each HUD frame, while the gem count below stays the same
    // text.
    std::snprintf(buffer, sizeof buffer, "%d", 1000 + frame);
    r.drawText({.rect = fromTop(90, 15, 180, 60), .text = buffer, .size = 34});
    r.drawImage({fromTop(300, 15, 200, 60), {0.2f, 0.2f, 0.3f, 1}, Sprite::RoundedRect});
    r.drawImage({fromTop(308, 20, 50, 50), {0.3f, 0.9f, 0.5f, 1}, Sprite::Gem});
    r.drawText({.rect = fromTop(370, 15, 120, 60), .text = "25", .size = 34});
    // Level bar.
    r.drawImage({fromTop(900, 30, 340, 30), {0.2f, 0.2f, 0.3f, 1}, Sprite::RoundedRect});
    // The green fill grows by a hundredth a frame and starts over after 100: frame 250 draws it
    // half full.
    r.drawImage({fromTop(900, 30, 340, 30),
                 {0.3f, 0.8f, 0.3f, 1},
                 Sprite::RoundedRect,
                 FillMethod::Horizontal,
                 static_cast<float>(frame % 100) / 100.0f});
    r.drawText(
        {.rect = fromTop(900, 30, 340, 30), .text = "Level 7", .size = 22, .align = TextAlign::Center});
    // Bottom tab bar.
    const char* tabs[] = {"Toko", "Skill", "Misi", "Setting"};
    for (int i = 0; i < 4; ++i) {
        // Only a holder for top-based numbers; each use goes through fromTop before drawing. The
        // tabs start at x = 340, 490, 640 and 790 and end 10 pixels above the bottom edge.
        Rect tab{340.0f + i * 150.0f, 620, 140, 90}; // from the top
        r.drawImage(
            {fromTop(tab.x, tab.y, tab.width, tab.height), {0.25f, 0.25f, 0.35f, 1}, Sprite::RoundedRect});
        r.drawImage({fromTop(tab.x + 45, tab.y + 8, 50, 50), {1, 1, 1, 1}, Sprite::Circle});
        r.drawText({.rect = fromTop(tab.x, tab.y + 58, tab.width, 28),
                    .text = tabs[i],
                    .size = 22,
                    .align = TextAlign::Center});
    }
    // Joystick.
    r.drawImage({fromTop(60, 480, 180, 180), {1, 1, 1, 0.3f}, Sprite::Ring});
    r.drawImage({fromTop(115, 535, 70, 70), {1, 1, 1, 0.6f}, Sprite::Circle});
    // World-space labels: price tags and dwell timers over the stations, already projected.
    for (int i = 0; i < 48; ++i) {
        // Repeats the station grid of buildScene at height 2.6, so a change to the grid there must
        // be made here too. The projection needs this frame's camera, which the renderer gets in
        // beginFrame. The pixel is used as it comes, without fromTop.
        glm::vec2 p = r.worldToScreen({-12 + (i % 8) * 3.2f, 2.6f, -10 + (i / 8) * 4.0f}).pixel;
        r.drawImage({{p.x - 30, p.y - 12, 60, 24}, {0, 0, 0, 0.5f}, Sprite::RoundedRect});
        // Every third label, 16 in all, also gets a dial. Adding i staggers them: at frame 50,
        // label 12 is at 2/60 while label 0 is at 50/60.
        if (i % 3 == 0) {
            r.drawImage({{p.x - 14, p.y + 16, 28, 28},
                         {1, 1, 1, 0.9f},
                         Sprite::Circle,
                         FillMethod::Radial,
                         static_cast<float>((frame + i) % 60) / 60.0f,
                         2});
        }
        std::snprintf(buffer, sizeof buffer, "%d", 50 * (i + 1));
        r.drawText(
            {.rect = {p.x - 30, p.y - 12, 60, 24}, .text = buffer, .size = 16, .align = TextAlign::Center});
    }
}

// CPU seconds of the whole process, the software rasterizer's threads included: steadier than
// wall time on a busy machine.
double processCpuSeconds() {
    // User and system time are added up over all threads, so the growth between two calls can
    // exceed the wall time that passed.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Borrowed from main's locals. BM_Frame dereferences both unchecked, so they must be set before
// the benchmarks run.
Window* gWindow = nullptr;
Renderer* gRenderer = nullptr;

void BM_Frame(benchmark::State& state) {
    const bool withScene = state.range(0) != 0, withHud = state.range(1) != 0;
    Renderer& r = *gRenderer;
    // Built before the timed loop, so making the items costs the measured frames nothing.
    Scene scene = buildScene();
    Camera cam;
    cam.position = {0, 14, -14};
    // Looks 45 degrees down along +z; from (0, 14, -14) the centre of the view meets the floor at
    // the origin.
    cam.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -1, 1)), glm::vec3(0, 1, 0));
    SceneLighting light;
    // Advances only when the HUD is drawn, and drives nothing but its texts and fills.
    int frame = 0;
    double submitSeconds = 0, endSeconds = 0, finishSeconds = 0;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        auto t0 = Clock::now();
        r.beginFrame(kSize, cam, light, {0.5f, 0.7f, 0.9f, 1});
        if (withScene)
            for (const DrawItem& item : scene.items)
                r.draw(item);
        if (withHud) drawUi(r, frame++);
        auto t1 = Clock::now();
        r.endFrame();
        auto t2 = Clock::now();
        // Blocks until the GL has carried out all commands so far. Without it, unfinished drawing
        // would spill into present or the next frame's submit time.
        glFinish();
        auto t3 = Clock::now();
        gWindow->present();
        // The three spans share their end points, so nothing between t0 and t3 is lost. Presenting
        // lies outside them, though cpu_us still includes it.
        submitSeconds += std::chrono::duration<double>(t1 - t0).count();
        endSeconds += std::chrono::duration<double>(t2 - t1).count();
        finishSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_us"] = (processCpuSeconds() - cpuStart) / n * 1e6;
    // Read once after the loop and not divided by n, unlike the times.
    state.counters["meshItems"] = r.stats().meshItems;
    state.counters["uiItems"] = r.stats().uiItems;
    state.counters["drawCalls"] = r.stats().drawCalls;
    state.counters["submit_us"] = submitSeconds / n * 1e6;
    state.counters["endFrame_us"] = endSeconds / n * 1e6;
    state.counters["glFinish_us"] = finishSeconds / n * 1e6;
    // Leaves out presenting: spans of 2, 1 and 5 ms per frame give 125, even if the loop itself
    // runs slower.
    state.counters["fps"] = n / (submitSeconds + endSeconds + finishSeconds);
}
// Runs the whole frame, then the scene alone, then the HUD alone. Real time decides how many
// iterations fill the three seconds, so waiting in glFinish counts as well.
BENCHMARK(BM_Frame)
    ->ArgNames({"scene", "hud"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    // Renders without a display, as on CI.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window;
    WindowConfig config;
    config.width = kSize.x;
    config.height = kSize.y;
    // No frame rate to hold, so frames run back to back; pacing would add idle waiting to the wall
    // time the benchmark measures.
    config.targetFrameRate = 0;
    if (!window.open(config)) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return 1;
    }
    // Its GL calls need the context that the opened window provides. Being declared after the
    // window, it is also destroyed before it.
    Renderer renderer;
    if (!renderer.init()) {
        std::fprintf(stderr, "%s\n", renderer.error().c_str());
        return 1;
    }
    // Names the GL in use, since the glFinish time depends heavily on whether that is a software
    // or a hardware renderer.
    std::printf("GL: %s / %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    gWindow = &window;
    gRenderer = &renderer;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
