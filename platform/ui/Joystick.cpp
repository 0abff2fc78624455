/*
 * Turns pointer input into a direction. Track fixes the centre at an accepted press, then keeps
 * value_ as the drag over radiusPixels until release; handlePosition reverses that to get pixels.
 */
#include "platform/ui/Joystick.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

float Joystick::radiusPixels() const {
    // The outermost canvas sets the scale.
    const Canvas* c = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* above = t->gameObject().GetComponent<Canvas>()) c = above;
    return c && !c->worldSpace() ? radius * c->scaleFactor() : radius;
}

Vector2 Joystick::handlePosition() const {
    return center_ + value_ * radiusPixels();
}

void Joystick::Track(bool down, bool held, Vector2 position, bool overUI) {
    if (!held) {
        held_ = false;
        value_ = Vector2(0, 0);
        return;
    }
    if (down && !overUI) {
        const RectTransform* area = GetComponent<RectTransform>();
        if (!area || area->screenRect().Contains(position)) {
            held_ = true;
            center_ = position;
        }
    }
    // A press over other UI or outside the area never sets held_, so dragging in afterwards moves
    // nothing.
    if (!held_) return;
    const float r = radiusPixels();
    // A radius of zero or less yields no direction instead of a division by zero.
    Vector2 v = r > 0 ? (position - center_) / r : Vector2(0, 0);
    const float m = glm::length(v);
    // With radius 100, a drag of (300, 400) gives (3, 4), length 5, cut to (0.6, 0.8).
    if (m > 1) v /= m;
    value_ = v;
}

void Joystick::OnEnable() {
    scene().GetSystem<UISystem>().Register(this);
}

void Joystick::OnDisable() {
    held_ = false;
    value_ = Vector2(0, 0);
    if (UISystem* ui = scene().FindSystem<UISystem>()) ui->Unregister(this);
}

void Joystick::Update() {
    scene().GetSystem<UISystem>().Process();
}

} // namespace engine
