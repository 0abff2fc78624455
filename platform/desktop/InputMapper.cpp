/*
 * Turns each SDL event into a call on key() or pointer(), which update the InputState and mark
 * what went down since the last BeginFrame. BeginFrame has to run before a frame's events are
 * handled, since it delivers the releases held back in the frame before and clears those marks.
 * Pointer positions rely on the sizes last given to setSizes, which start at 1x1.
 */
#include "platform/desktop/InputMapper.h"

namespace engine {

// Both sizes are kept at 1 or more, so a window reported as 0 wide or high can't make
// PointerFromWindow divide by zero.
void InputMapper::setSizes(glm::ivec2 window, glm::ivec2 drawable) {
    window_ = glm::max(glm::vec2(window), glm::vec2(1));
    drawable_ = glm::max(glm::vec2(drawable), glm::vec2(1));
}

KeyCode InputMapper::KeyFor(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_F3:
        return KeyCode::F3;
    case SDL_SCANCODE_F11:
        return KeyCode::F11;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    // By place on the keyboard, so other layouts walk with the same keys.
    case SDL_SCANCODE_W:
        return KeyCode::W;
    case SDL_SCANCODE_A:
        return KeyCode::A;
    case SDL_SCANCODE_S:
        return KeyCode::S;
    case SDL_SCANCODE_D:
        return KeyCode::D;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    // Other keys become None, which key() drops.
    default:
        return KeyCode::None;
    }
}

// With an 800x600 window on a 1600x1200 framebuffer the scale is 2, so (100, 50) becomes (200,
// 1200 - 100) = (200, 1100).
Vector2 InputMapper::PointerFromWindow(float x, float y) const {
    const glm::vec2 scale = drawable_ / window_;
    return {x * scale.x, drawable_.y - y * scale.y};
}

Vector2 InputMapper::PointerFromTouch(float x, float y) const {
    return {x * drawable_.x, (1.0f - y) * drawable_.y};
}

void InputMapper::BeginFrame(InputState& input) {
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (releaseLater_[i]) input.SetKey(static_cast<KeyCode>(i), false);
        releaseLater_[i] = false;
        downThisFrame_[i] = false;
    }
    // pressed_ stayed true while the release was held back; it drops here, at the last known
    // position.
    if (pointerReleaseLater_) {
        pressed_ = false;
        input.SetPointer(position_, false);
    }
    pointerReleaseLater_ = false;
    pressedThisFrame_ = false;
}

// Down then up in one frame sets releaseLater_, and the next BeginFrame lets go. Down, up, down
// cancels that release, so the key stays held.
void InputMapper::key(KeyCode k, bool down, InputState& input) {
    if (k == KeyCode::None) return;
    const auto i = static_cast<std::size_t>(k);
    if (down) {
        releaseLater_[i] = false;
        downThisFrame_[i] = true;
        input.SetKey(k, true);
    } else if (downThisFrame_[i]) {
        releaseLater_[i] = true;
    } else {
        input.SetKey(k, false);
    }
}

void InputMapper::pointer(Vector2 position, bool pressed, InputState& input) {
    position_ = position;
    if (pressed) {
        // Motion during a drag also arrives with pressed true. Counting it as a new press would
        // needlessly delay a release later in the same frame.
        if (!pressed_) pressedThisFrame_ = true;
        pointerReleaseLater_ = false;
    } else if (pressed_ && pressedThisFrame_) {
        // Seen as held this frame, let go at the next.
        pointerReleaseLater_ = true;
        input.SetPointer(position, true);
        return;
    }
    pressed_ = pressed;
    input.SetPointer(position, pressed);
}

InputMapper::Action InputMapper::Handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // An auto-repeat would mark the key as newly down and hold back a release that should pass
        // at once.
        if (e.key.repeat != 0) break;
        const KeyCode k = KeyFor(e.key.keysym.scancode);
        key(k, e.type == SDL_KEYDOWN, input);
        if (k == KeyCode::F11 && e.type == SDL_KEYDOWN) return Action::ToggleFullscreen;
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pointer(PointerFromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                e.type == SDL_MOUSEBUTTONDOWN, input);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Once a release is waiting, motion must pass false: true would cancel it and leave the
        // pointer stuck down.
        pointer(PointerFromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                pressed_ && !pointerReleaseLater_, input);
        break;
    case SDL_FINGERDOWN:
        // Further fingers are ignored until the tracked one lifts.
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        pointer(PointerFromTouch(e.tfinger.x, e.tfinger.y), true, input);
        break;
    case SDL_FINGERMOTION:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        pointer(PointerFromTouch(e.tfinger.x, e.tfinger.y), !pointerReleaseLater_, input);
        break;
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        fingerDown_ = false;
        pointer(PointerFromTouch(e.tfinger.x, e.tfinger.y), false, input);
        break;
    case SDL_WINDOWEVENT:
        // Keys let go while another window has the keyboard never arrive here.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.ReleaseAll();
            downThisFrame_.fill(false);
            releaseLater_.fill(false);
            // Clearing the marks too keeps the next BeginFrame from sending a stale release.
            pressed_ = pressedThisFrame_ = pointerReleaseLater_ = fingerDown_ = false;
        }
        break;
    default:
        break;
    }
    return Action::None;
}

} // namespace engine
