/*
 * Maps canvas units to screen pixels and keeps the canvas registered with the scene's UISystem
 * while enabled. For screen space, rect divides the screen size by scaleFactor and CanvasToScreen
 * multiplies by it, so the canvas rectangle maps back onto the whole screen. World-space points go
 * through the object's transform and then projection, which can fail; out is then left unwritten
 * and the result is false.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
    if (worldSpace()) return 1;
    const Vector2 ref = referenceResolution;
    // A zero or negative reference size has no usable ratio for log2, so the scale falls back to
    // 1.
    if (ref.x <= 0 || ref.y <= 0) return 1;
    // Mixing in log space keeps a screen twice as wide and half as high at scale 1 for a match of 0.5.
    const float w = std::log2(static_cast<float>(Screen::width()) / ref.x);
    const float h = std::log2(static_cast<float>(Screen::height()) / ref.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // A 1600x600 screen against 800x600 gives w = 1 and h = 0: match 0 scales by 2, match 1 by 1,
    // match 0.5 by about 1.41.
    return std::exp2(w + (h - w) * m);
}

Rect Canvas::rect() const {
    if (!worldSpace()) {
        const float s = scaleFactor();
        return Rect(0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
    }
    // The pivot lands on the object's origin: sizeDelta (4, 2) with pivot (0.5, 0.5) spans (-2,
    // -1) to (2, 1).
    if (const RectTransform* rt = GetComponent<RectTransform>())
        return Rect(-rt->sizeDelta.x * rt->pivot.x, -rt->sizeDelta.y * rt->pivot.y, rt->sizeDelta.x,
                    rt->sizeDelta.y);
    return Rect();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, or the canvas would find itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

const Canvas::WorldToScreen* Canvas::projection() const {
    // An empty std::function tests false, so an unset hook falls through to the scene's default.
    if (worldToScreen_) return &worldToScreen_;
    const UISystem* ui = scene().FindSystem<UISystem>();
    if (ui && ui->defaultWorldToScreen()) return &ui->defaultWorldToScreen();
    return nullptr;
}

bool Canvas::CanvasToScreen(Vector2 p, Vector2& out) const {
    if (!worldSpace()) {
        out = p * scaleFactor();
        return true;
    }
    const WorldToScreen* project = projection();
    if (!project) return false;
    const Vector3 s = (*project)(transform().TransformPoint(Vector3(p.x, p.y, 0)));
    if (s.z <= 0) return false;
    out = Vector2(s.x, s.y);
    return true;
}

bool Canvas::CanvasToScreen(const Rect& r, Rect& out) const {
    if (!worldSpace()) {
        const float s = scaleFactor();
        out = Rect(r.x * s, r.y * s, r.width * s, r.height * s);
        return true;
    }
    // Rotation or perspective can make any corner the extreme one, so all four are projected and
    // bounded.
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}};
    Vector2 lo(0), hi(0);
    for (int i = 0; i < 4; ++i) {
        Vector2 s;
        if (!CanvasToScreen(corners[i], s)) return false;
        // The first corner seeds both bounds; starting from zero would stretch them to the
        // screen's origin.
        lo = i == 0 ? s : glm::min(lo, s);
        hi = i == 0 ? s : glm::max(hi, s);
    }
    out = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return true;
}

void Canvas::OnEnable() {
    scene().GetSystem<UISystem>().Register(this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = scene().FindSystem<UISystem>()) ui->Unregister(this);
}

} // namespace engine
