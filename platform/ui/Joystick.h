#pragma once
// The floating on-screen joystick. A press that lands on no other UI (and inside this object's
// RectTransform, or anywhere when it has none) starts it at the press point; the handle follows the
// drag. Horizontal and Vertical are the drag offset over the radius, clamped to the unit circle,
// and exactly 0 while it is not held. The UI system updates it at the start of each frame
// (see UISystem::Process), so game Update reads this frame's values.
// radius is in canvas units when the joystick sits under a screen-space canvas, else in pixels.
#include "platform/engine/Component.h"

namespace engine {

class Joystick : public Component {
public:
    float radius = 100;

    float Horizontal() const { return value_.x; }
    float Vertical() const { return value_.y; }
    Vector2 Direction() const { return value_; }

    // For the renderer: shown only while held, centred where the press began (screen pixels),
    // with the handle at the clamped drag position.
    bool isHeld() const { return held_; }
    Vector2 center() const { return center_; }
    Vector2 handlePosition() const;
    float radiusPixels() const;

    void OnEnable() override;
    void OnDisable() override;
    // Keeps the values current even in a scene without an EventSystem.
    void Update() override;

private:
    friend class UISystem;
    // One frame of pointer input; overUI is whether the pointer is over other UI now.
    void Track(bool down, bool held, Vector2 position, bool overUI);
    bool held_ = false;
    Vector2 center_{0, 0};
    Vector2 value_{0, 0};
};

} // namespace engine
