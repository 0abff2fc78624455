#pragma once
// The rectangle of a UI object, placed in its parent's rectangle (the nearest ancestor with a
// RectTransform, or the canvas): anchors are fractions of the parent, anchoredPosition is where the
// pivot sits relative to the anchors' reference point, sizeDelta is added to the anchors' span.
// The object's Transform localScale scales the rectangle and its children about the pivot.
#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;
class UISystem;

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Getter and setter pairs for tweens and bound calls.
    Vector2 getAnchoredPosition() const { return anchoredPosition; }
    void setAnchoredPosition(Vector2 p) { anchoredPosition = p; }
    Vector2 getSizeDelta() const { return sizeDelta; }
    void setSizeDelta(Vector2 s) { sizeDelta = s; }

    // As shown now, in units of the canvas (origin at the canvas rectangle's frame, y up), with
    // the scales of this object and its ancestors applied. Computed from the current values.
    Rect rect() const;
    // The same in screen pixels, origin bottom-left; for a world-space canvas, the bounds of the
    // projected corners (empty when behind the camera or with no projection).
    Rect screenRect() const;
    // The root canvas above this object (or on it), or null.
    Canvas* canvas() const;

    // Layout step, shared with the UI system's per-frame pass: where this rectangle lies in its
    // parent's frame (`local`) and how that frame maps into canvas units (canvas = offset + scale * p).
    struct Frame {
        Rect local;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        Rect toCanvas() const;
    };
    Frame LayoutIn(const Frame& parent) const;
    // This object's frame, found by walking up to the canvas.
    Frame frame() const;

private:
    friend class UISystem;
    // The object's other UI parts, looked up again only when its component list changes, so the
    // per-frame layout doesn't search every component.
    struct Parts {
        Graphic* graphic = nullptr;
        Selectable* selectable = nullptr;
        bool hasGroup = false;
        size_t count = ~size_t(0);
        uint64_t last = 0;
    };
    const Parts& parts() const;
    mutable Parts parts_;
};

} // namespace engine
