#include "platform/ui/RectTransform.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

namespace {

RectTransform::Frame canvasFrame(const Canvas& c) {
    RectTransform::Frame f;
    f.local = c.rect();
    return f;
}

Canvas* rootCanvasOn(const GameObject& obj) {
    Canvas* c = obj.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// The frame children of obj are laid out in: a root canvas's own, an object's own rectangle, or
// (for an object with neither) its parent's.
RectTransform::Frame frameOf(const GameObject& obj) {
    if (const Canvas* c = rootCanvasOn(obj)) return canvasFrame(*c);
    const Transform* parent = obj.transform().parent();
    RectTransform::Frame above;
    if (parent) {
        above = frameOf(parent->gameObject());
    } else {
        // Not under any canvas: the screen, in pixels.
        above.local = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    }
    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) return rt->LayoutIn(above);
    return above;
}

} // namespace

Rect RectTransform::Frame::toCanvas() const {
    float x0 = offset.x + scale.x * local.x, x1 = offset.x + scale.x * local.xMax();
    float y0 = offset.y + scale.y * local.y, y1 = offset.y + scale.y * local.yMax();
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

RectTransform::Frame RectTransform::LayoutIn(const Frame& parent) const {
    const Rect& p = parent.local;
    const float ax0 = p.x + anchorMin.x * p.width, ax1 = p.x + anchorMax.x * p.width;
    const float ay0 = p.y + anchorMin.y * p.height, ay1 = p.y + anchorMax.y * p.height;
    const Vector2 size(ax1 - ax0 + sizeDelta.x, ay1 - ay0 + sizeDelta.y);
    const Vector2 at(ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x,
                     ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y);
    Frame f;
    f.local = Rect(at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y);
    // Own scale about the pivot, then the parent's mapping.
    const Vector3& ls = transform().localScale();
    const Vector2 s(ls.x, ls.y);
    f.scale = parent.scale * s;
    f.offset = parent.offset + parent.scale * at * (Vector2(1, 1) - s);
    return f;
}

RectTransform::Frame RectTransform::frame() const {
    return frameOf(gameObject());
}

Rect RectTransform::rect() const {
    return frame().toCanvas();
}

Rect RectTransform::screenRect() const {
    const Rect r = rect();
    const Canvas* c = canvas();
    if (!c) return r;
    Rect out;
    return c->CanvasToScreen(r, out) ? out : Rect();
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto& comps = gameObject().components();
    const uint64_t last = comps.empty() ? 0 : comps.back()->sequence();
    // Components are appended and only ever dropped, so count and newest tell of any change;
    // a destroyed one is still in the list until the frame ends.
    const bool stale =
        (parts_.graphic && !parts_.graphic->alive()) || (parts_.selectable && !parts_.selectable->alive());
    if (!stale && parts_.count == comps.size() && parts_.last == last) return parts_;
    parts_ = Parts{};
    parts_.count = comps.size();
    parts_.last = last;
    for (auto& c : comps) {
        Component* comp = c.get();
        if (!comp->alive()) continue;
        if (typeid(*comp) == typeid(CanvasGroup)) parts_.hasGroup = true;
        if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(comp);
        if (!parts_.selectable) parts_.selectable = dynamic_cast<Selectable*>(comp);
    }
    return parts_;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

} // namespace engine
