// UI cost on a HUD of about 300 elements (counters, upgrade panels with buttons and sliders,
// world-space price labels): layout plus hit test per frame, and whole frames with the pointer
// pressing, dragging and clicking. Goal: well under 0.1 ms a frame and no allocation once warm.
#include "../tests/support/AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

using namespace engine;

RectTransform& rect(Scene& s, Transform& parent, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
    auto* rt = s.CreateObject("ui", &parent).AddComponent<RectTransform>();
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return *rt;
}

Text& label(Scene& s, Transform& parent, const char* text) {
    auto* t = rect(s, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
    t->text = text;
    t->raycastTarget = false;
    return *t;
}

int g_clicks = 0;

void buildHud(Scene& s) {
    EventSystem::Create(s);
    auto* canvas = s.CreateObject("HUD").AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    Transform& root = canvas->transform();
    s.CreateObject("Joystick", &root).AddComponent<Joystick>();

    // Money and gem counters.
    for (int i = 0; i < 2; ++i) {
        RectTransform& bar = rect(s, root, {1, 1}, {1, 1}, {-200.0f - 320 * i, -60}, {300, 80});
        bar.gameObject().AddComponent<Image>()->sprite = "counter";
        rect(s, bar.transform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {60, 60}).gameObject().AddComponent<Image>();
        label(s, bar.transform(), "1.2K");
    }
    // Upgrade panels: background, title, and rows of icon, texts, level slider and a buy button.
    for (int p = 0; p < 11; ++p) {
        RectTransform& panel = rect(s, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 750.0f - 150 * p}, {900, 700});
        panel.gameObject().AddComponent<Image>()->sprite = "panel";
        if (p % 2) panel.gameObject().AddComponent<CanvasGroup>()->alpha = 0.9f;
        label(s, panel.transform(), "Upgrade");
        for (int r = 0; r < 3; ++r) {
            RectTransform& row =
                rect(s, panel.transform(), {0, 1}, {1, 1}, {0, -150.0f - 180 * r}, {-40, 160});
            row.gameObject().AddComponent<Image>();
            label(s, row.transform(), "+10%");
            RectTransform& sliderRt = rect(s, row.transform(), {0, 0}, {0.6f, 0.5f}, {0, 0}, {0, 0});
            auto* slider = sliderRt.gameObject().AddComponent<Slider>();
            slider->interactable = r != 0;
            RectTransform& fillArea = rect(s, sliderRt.transform(), {0, 0}, {1, 1}, {0, 0}, {-20, 0});
            RectTransform& fill = rect(s, fillArea.transform(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
            fill.gameObject().AddComponent<Image>()->fillMethod = Image::FillMethod::Horizontal;
            slider->fillRect = &fill;
            slider->setMaxValue(10);
            RectTransform& buy = rect(s, row.transform(), {1, 0.5f}, {1, 0.5f}, {-120, 0}, {200, 100});
            buy.gameObject().AddComponent<Image>();
            buy.gameObject().AddComponent<Button>()->onClick.AddListener([] { ++g_clicks; });
            label(s, buy.transform(), "250");
        }
    }
    // Bottom tab bar.
    RectTransform& nav = rect(s, root, {0, 0}, {1, 0}, {0, 60}, {0, 120});
    nav.gameObject().AddComponent<Image>();
    for (int i = 0; i < 3; ++i) {
        RectTransform& tab = rect(s, nav.transform(), {i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0, 0}, {0, 0});
        tab.gameObject().AddComponent<Image>();
        tab.gameObject().AddComponent<Button>();
        label(s, tab.transform(), "Tab");
    }
    // Price labels over build zones.
    for (int i = 0; i < 12; ++i) {
        auto* c = s.CreateObject("price").AddComponent<Canvas>();
        c->renderMode = Canvas::RenderMode::WorldSpace;
        c->gameObject().AddComponent<RectTransform>()->sizeDelta = {200, 80};
        c->transform().setPosition(Vector3(i * 2.0f - 12, 1, 4));
        c->transform().setLocalScale(Vector3(0.01f));
        auto* bar =
            rect(s, c->transform(), {0, 0}, {1, 0.3f}, {0, 0}, {0, 0}).gameObject().AddComponent<Image>();
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->setFillAmount(0.4f);
        label(s, c->transform(), "$ 500");
    }
    s.GetSystem<UISystem>().setDefaultWorldToScreen(
        [](const Vector3& w) { return Vector3(540 + w.x * 40, 960 + w.y * 40, w.z + 10); });
}

struct Hud {
    HeadlessRunner runner;
    Hud() {
        Screen::SetSize(1080, 1920);
        runner.Load(buildHud, "HUD");
        runner.Step(2);
    }
    UISystem& ui() { return runner.scene().GetSystem<UISystem>(); }
};

// Pointer path over panels, buttons, sliders and empty space: every 20 frames a press held for
// 10 frames with a small drag, released where it began.
Vector2 pointerAt(int frame, bool& pressed) {
    const int cycle = frame / 20, phase = frame % 20;
    pressed = phase < 10;
    const Vector2 at(100.0f + static_cast<float>((cycle * 137) % 880),
                     200.0f + static_cast<float>((cycle * 211) % 1500));
    const float drag = pressed ? static_cast<float>(phase % 5) : 0.0f;
    return at + Vector2(drag, 0);
}

void BM_LayoutAndHitTest(benchmark::State& state) {
    Hud hud;
    UISystem& ui = hud.ui();
    int frame = 0, hits = 0;
    long before = 0;
    for (auto _ : state) {
        if (frame == 100) before = engine::AllocationCounter::count(); // warm
        ui.Layout();
        bool pressed;
        hits += ui.Raycast(pointerAt(frame++, pressed)) != nullptr;
    }
    const long allocations = engine::AllocationCounter::count() - before;
    const int counted = frame > 100 ? frame - 100 : 0;
    state.counters["elements"] = static_cast<double>(ui.elements().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    std::printf("layout + hit test: %zu elements, %ld allocations in %d warm frames\n", ui.elements().size(),
                allocations, counted);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_LayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// Whole headless frames: the EventSystem lays out, hit-tests and delivers presses, drags and
// clicks, and the joystick tracks the pointer. A click raises a bound event, which copies its
// listener list; frames without a click are counted apart.
void BM_UIFrame(benchmark::State& state) {
    Hud hud;
    int frame = 0;
    long quietAllocations = 0, clickAllocations = 0;
    int clicks = 0;
    for (auto _ : state) {
        bool pressed;
        const Vector2 p = pointerAt(frame++, pressed);
        hud.runner.input().SetPointer(p, pressed);
        const long a = engine::AllocationCounter::count();
        const int c = g_clicks;
        hud.runner.Step();
        if (frame <= 400) continue; // one full pointer path to warm
        const long made = engine::AllocationCounter::count() - a;
        if (g_clicks != c) {
            clickAllocations += made;
            clicks += g_clicks - c;
        } else {
            quietAllocations += made;
        }
    }
    state.counters["elements"] = static_cast<double>(hud.ui().elements().size());
    state.counters["clicks"] = clicks;
    state.counters["allocations_without_click"] = static_cast<double>(quietAllocations);
    std::printf("frames: %d warm frames, %ld allocations in frames without a click, %d clicks with %ld\n",
                frame > 400 ? frame - 400 : 0, quietAllocations, clicks, clickAllocations);
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
