#pragma once
// The 2D pass of a scene: its UI model laid out afresh and turned into the renderer's images and
// texts, back to front. Screen rectangles come from the UI system (screen-space canvases already
// scaled to their reference resolution, world-space ones projected through its world-to-screen
// hook); text sizes scale with them; canvas-group alpha, fills and sprite ids carry over (see
// SpriteTable); a control's graphic darkens while pressed and greys out when not interactable.
// Over everything: an open dropdown's list and every held joystick, a ring where the press began
// and a knob at the drag.
#include "platform/desktop/Renderer.h"

namespace engine {

class Dropdown;
class Scene;

class UiView {
public:
    struct Stats {
        int images = 0;
        int texts = 0;
        int joysticks = 0;
    };

    void Submit(Scene& scene, Renderer& renderer);
    const Stats& stats() const { return stats_; }

private:
    void submitDropdown(const Dropdown& d, Renderer& renderer);
    void submitJoysticks(Scene& scene, Renderer& renderer);
    Stats stats_;
};

} // namespace engine
