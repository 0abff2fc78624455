#pragma once
// SDL events into the engine's InputState. Keys: arrows and WASD (the engine makes the named axes
// from them), Escape, F3, F11, Space and Return. The mouse's left button and the first finger on a
// touch screen drive the one pointer: window coordinates are scaled to framebuffer pixels and
// flipped to the UI's bottom-left origin (mouse events SDL makes up from touches are ignored, so a
// tap counts once). A press and its release within one frame's events would cancel out, so the
// release is held back to the next frame: a quick tap still reads as a key or pointer going down.
#include "platform/engine/Input.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <array>

namespace engine {

class InputMapper {
public:
    // What the backend itself acts on.
    enum class Action { None, ToggleFullscreen };

    // The window's size in screen coordinates and its framebuffer's in pixels.
    void setSizes(glm::ivec2 window, glm::ivec2 drawable);
    // Once a frame before its events: lets go what was released during the last frame's.
    void BeginFrame(InputState& input);
    Action Handle(const SDL_Event& event, InputState& input);

    static KeyCode KeyFor(SDL_Scancode scancode);
    // Window coordinates to pointer pixels, origin bottom-left.
    Vector2 PointerFromWindow(float x, float y) const;
    // A touch position (0..1 across the window, y down) to pointer pixels.
    Vector2 PointerFromTouch(float x, float y) const;

private:
    void key(KeyCode k, bool down, InputState& input);
    void pointer(Vector2 position, bool pressed, InputState& input);

    glm::vec2 window_{1, 1};
    glm::vec2 drawable_{1, 1};
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> downThisFrame_{};
    std::array<bool, kKeys> releaseLater_{};
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool pointerReleaseLater_ = false;
    Vector2 position_{0};
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

} // namespace engine
