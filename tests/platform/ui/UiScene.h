#pragma once
// Small builders for UI test scenes: a screen canvas, rectangles placed by anchors, and a runner
// that presses and releases the pointer.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <string>

namespace uitest {

using namespace engine;

inline Canvas& makeCanvas(Scene& s, Vector2 reference, float match = 0, int sortingOrder = 0) {
    auto* c = s.CreateObject("Canvas").AddComponent<Canvas>();
    c->referenceResolution = reference;
    c->matchWidthOrHeight = match;
    c->sortingOrder = sortingOrder;
    return *c;
}

struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
};

inline RectTransform& makeRect(Scene& s, Transform& parent, const Place& p, std::string name = "Rect") {
    GameObject& o = s.CreateObject(std::move(name), &parent);
    auto* rt = o.AddComponent<RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    return *rt;
}

// A centred box of the given size at a point of a canvas whose units are pixels.
inline Place box(Vector2 center, Vector2 size) {
    return Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, center, size};
}

inline Button& makeButton(Scene& s, Transform& parent, const Place& p, int& clicks,
                          std::string name = "Button") {
    RectTransform& rt = makeRect(s, parent, p, std::move(name));
    rt.gameObject().AddComponent<Image>();
    auto* b = rt.gameObject().AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return *b;
}

// Frame-by-frame pointer driving.
struct Pointer {
    HeadlessRunner& runner;
    void press(Vector2 p) { frame(p, true); }
    // Moves with the pointer held down.
    void move(Vector2 p) { frame(p, true); }
    void hover(Vector2 p) { frame(p, false); }
    void release(Vector2 p) { frame(p, false); }
    void click(Vector2 p) {
        press(p);
        release(p);
    }
    void frame(Vector2 p, bool down) {
        runner.input().SetPointer(p, down);
        runner.Step();
    }
};

} // namespace uitest
