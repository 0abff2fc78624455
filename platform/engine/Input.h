#pragma once
// Keyboard keys, the named axes "Horizontal" and "Vertical", and one pointer (mouse or touch).
// Backends and tests feed InputState; the game reads the static Input calls.
#include "platform/engine/Mathf.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    Escape,
    F3,
    F11,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    W,
    A,
    S,
    D,
    Space,
    Return,
    Count
};

class Input {
public:
    // Smoothed axis in -1..1 ("Horizontal": left/right arrows and A/D; "Vertical": up/down and W/S).
    static float GetAxis(std::string_view name);
    // -1, 0 or 1 from the keys held now.
    static float GetAxisRaw(std::string_view name);
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    // Pointer position in screen pixels, origin at the bottom left.
    static Vector2 pointerPosition();
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
};

class InputState {
public:
    // Injection (backends, tests). Takes effect at the next frame's sampling.
    void SetKey(KeyCode k, bool down) { next_[idx(k)] = down; }
    void SetPointer(Vector2 position, bool pressed) {
        nextPointer_ = position;
        nextPressed_ = pressed;
    }
    void ReleaseAll();

    // Called by the frame loop once a frame, before anything reads input.
    void Sample(float dt);

    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    bool key(KeyCode k) const { return held_[idx(k)]; }
    bool keyDown(KeyCode k) const { return held_[idx(k)] && !prev_[idx(k)]; }
    bool keyUp(KeyCode k) const { return !held_[idx(k)] && prev_[idx(k)]; }
    Vector2 pointer() const { return pointer_; }
    bool pointerHeld() const { return pressed_; }
    bool pointerDown() const { return pressed_ && !prevPressed_; }
    bool pointerUp() const { return !pressed_ && prevPressed_; }

    // Axis behaviour, as a typical game input system has it.
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;

private:
    static size_t idx(KeyCode k) { return static_cast<size_t>(k); }
    float rawH() const;
    float rawV() const;
    static float step(float current, float target, float dt, float sens, float grav, bool snap);
    std::array<bool, static_cast<size_t>(KeyCode::Count)> next_{}, held_{}, prev_{};
    Vector2 nextPointer_{0}, pointer_{0};
    bool nextPressed_ = false, pressed_ = false, prevPressed_ = false;
    float horizontal_ = 0, vertical_ = 0;
};

} // namespace engine
