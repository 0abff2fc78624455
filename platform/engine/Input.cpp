/*
 * Turns injected key and pointer state into input that stays fixed for a frame. The static Input
 * calls forward to the InputState of the current World. Sample moves the injected values into the
 * held state and keeps the former held state, so down and up are found by comparing two samples.
 */
#include "platform/engine/Input.h"

#include "platform/engine/World.h"

#include <cmath>

namespace engine {

static InputState& st() {
    return World::current().input();
}

float Input::GetAxis(std::string_view name) {
    return st().axis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return st().axisRaw(name);
}
bool Input::GetKey(KeyCode k) {
    return st().key(k);
}
bool Input::GetKeyDown(KeyCode k) {
    return st().keyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return st().keyUp(k);
}
Vector2 Input::pointerPosition() {
    return st().pointer();
}
bool Input::GetPointer() {
    return st().pointerHeld();
}
bool Input::GetPointerDown() {
    return st().pointerDown();
}
bool Input::GetPointerUp() {
    return st().pointerUp();
}

void InputState::ReleaseAll() {
    // Clears only the pending state, so the next Sample shows the releases and keyUp reports them.
    // The pointer position is kept.
    next_.fill(false);
    nextPressed_ = false;
}

float InputState::rawH() const {
    float v = 0;
    // Opposite keys cancel to 0, and holding both keys of one direction still gives 1.
    if (held_[idx(KeyCode::RightArrow)] || held_[idx(KeyCode::D)]) v += 1;
    if (held_[idx(KeyCode::LeftArrow)] || held_[idx(KeyCode::A)]) v -= 1;
    return v;
}

float InputState::rawV() const {
    float v = 0;
    if (held_[idx(KeyCode::UpArrow)] || held_[idx(KeyCode::W)]) v += 1;
    if (held_[idx(KeyCode::DownArrow)] || held_[idx(KeyCode::S)]) v -= 1;
    return v;
}

float InputState::step(float current, float target, float dt, float sens, float grav, bool snapBack) {
    if (target != 0.0f) {
        // Reversing direction starts from zero instead of sliding through it.
        if (snapBack && current != 0.0f && (current > 0) != (target > 0)) current = 0.0f;
        // From 0 towards 1 with sens 3 and dt 0.1 the axis reads 0.3, 0.6, 0.9, then exactly 1.
        return Mathf::MoveTowards(current, target, sens * dt);
    }
    return Mathf::MoveTowards(current, 0.0f, grav * dt);
}

void InputState::Sample(float dt) {
    // Order matters: prev_ takes the old held_ before next_ replaces it, and the axes below read
    // the new held_.
    prev_ = held_;
    held_ = next_;
    prevPressed_ = pressed_;
    pressed_ = nextPressed_;
    pointer_ = nextPointer_;
    horizontal_ = step(horizontal_, rawH(), dt, sensitivity, gravity, snap);
    vertical_ = step(vertical_, rawV(), dt, sensitivity, gravity, snap);
}

float InputState::axis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_;
    if (name == "Vertical") return vertical_;
    return 0.0f;
}

float InputState::axisRaw(std::string_view name) const {
    if (name == "Horizontal") return rawH();
    if (name == "Vertical") return rawV();
    return 0.0f;
}

} // namespace engine
