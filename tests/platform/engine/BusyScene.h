/*
 * Builds a load for the frame loop that runs without end, so that measurements can be taken at any
 * time after warm-up. Small components supply the steady work: movers drift through a grid of
 * trigger boxes, counters receive the contacts, and workers keep a coroutine and a repeating call
 * alive. The second builder starts from the first and adds UI and tweens, picking its tween
 * targets by object name, so the names given at creation matter.
 */
#pragma once
// A scene that keeps every part of the frame loop busy: 300 objects, 60 trigger volumes,
// 100 moving colliders, 50 running routines and 50 pending delayed calls.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <cmath>

namespace busy {

using namespace engine;

// Moves its object in a circle by adding a small step in a turning direction. The step is 0.05 per
// Update whatever the frame time, while the angle follows the clock: at 60 frames a second that
// gives a radius of about 3 units and a lap of about 6.3 seconds.
struct Mover : Component {
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime();
        Vector3 p = transform().localPosition();
        p.x += std::cos(phase) * 0.05f;
        p.z += std::sin(phase) * 0.05f;
        transform().setLocalPosition(p);
    }
};

struct Counter : Component {
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct Worker : Component {
    int ticks = 0;
    Worker() {
        // The name must be registered before InvokeRepeating asks for it in Start, so it is done
        // in the constructor.
        Method("Ping", [this] { ++ticks; });
    }
    void Start() override {
        StartCoroutine(Loop());
        InvokeRepeating("Ping", 0.5f, 0.5f);
    }
    Routine Loop() {
        // The loop never returns, so the number of active routines stays constant. Each pass
        // suspends twice, once for a frame and once for a timed wait.
        for (;;) {
            co_await NextFrame();
            co_await WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};

inline void Build(Scene& s) {
    for (int i = 0; i < 60; ++i) {
        GameObject& z = s.CreateObject("zone");
        // Ten columns by six rows, 3 units apart. Integer division picks the row: i = 37 gives x =
        // 21 and z = 9.
        z.transform().setPosition(Vector3((i % 10) * 3.0f, 0, (i / 10) * 3.0f));
        auto* box = z.AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(2, 2, 2);
        z.AddComponent<Counter>();
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& m = s.CreateObject("mover");
        // Ten by ten over nearly the same area as the zones. The first mover starts at (0.5, 0.5,
        // 0), inside the first box, which reaches 1 unit from its centre.
        m.transform().setPosition(Vector3((i % 10) * 3.0f + 0.5f, 0.5f, (i / 10) * 1.8f));
        m.AddComponent<SphereCollider>()->radius = 0.3f;
        // Different starting angles send the movers in different directions, so contacts begin and
        // end at different times.
        m.AddComponent<Mover>()->phase = static_cast<float>(i);
    }
    for (int i = 0; i < 50; ++i)
        s.CreateObject("worker").AddComponent<Worker>();
    for (int i = 0; i < 90; ++i)
        s.CreateObject("prop");
}

// The busy scene plus 200 endless tweens and a HUD of 300 UI elements.
inline void BuildWithTweensAndUi(Scene& s) {
    // Must come first: the tween loop below looks for the props and workers it creates.
    Build(s);
    EventSystem::Create(s);
    auto* canvas = s.CreateObject("HUD").AddComponent<Canvas>();
    canvas->referenceResolution = {1080, 1920};
    // Each panel brings itself and nine cells, so 30 panels make 300 elements, stacked from y =
    // 800 down to -795.
    for (int p = 0; p < 30; ++p) {
        auto* panel = s.CreateObject("panel", &canvas->transform()).AddComponent<RectTransform>();
        panel->anchoredPosition = {0, 800.0f - 55 * p};
        panel->sizeDelta = {900, 50};
        panel->gameObject().AddComponent<Image>();
        for (int i = 0; i < 9; ++i) {
            auto* cell = s.CreateObject("cell", &panel->transform()).AddComponent<RectTransform>();
            cell->anchorMin = cell->anchorMax = {0, 0.5f};
            cell->anchoredPosition = {50.0f + 95 * i, 0};
            cell->sizeDelta = {90, 40};
            // Cells 0, 3 and 6 become buttons with an image; the other six hold text.
            if (i % 3 == 0) {
                cell->gameObject().AddComponent<Button>();
                cell->gameObject().AddComponent<Image>();
            } else {
                cell->gameObject().AddComponent<Text>()->text = "123";
            }
        }
    }
    int n = 0;
    for (auto& o : s.objects()) {
        if (o->name() != "prop" && o->name() != "worker") continue;
        if (n >= 140) break;
        float f = static_cast<float>(n++);
        // Targets and durations grow with f, from 0.5 s for the first object to 1.89 s for f =
        // 139, so the tweens don't all turn round on the same frame.
        Tween::MoveY(o->transform(), 1.0f + f * 0.01f, 0.5f + f * 0.01f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto& o : s.objects()) {
        if (o->name() != "panel" || n >= 200) continue;
        auto* img = o->GetComponent<Image>();
        ++n;
        // The lambdas keep a bare pointer to the image, so they are valid only while that
        // component exists.
        Tween::To(
            img, [img] { return img->fillAmount(); }, [img](float v) { img->setFillAmount(v); }, 0.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

} // namespace busy
