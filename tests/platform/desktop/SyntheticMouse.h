#pragma once
// A mouse event at a screen pixel (origin bottom-left), in the window coordinates SDL reports.
#include "platform/desktop/DesktopRunner.h"

#include <SDL.h>
#include <glm/glm.hpp>

inline SDL_Event SyntheticMouse(engine::DesktopRunner& runner, Uint32 type, engine::Vector2 screen) {
    SDL_Event e{};
    e.type = type;
    const glm::vec2 scale = glm::vec2(runner.window().size()) / glm::vec2(runner.viewport());
    const glm::ivec2 w(glm::round(glm::vec2(screen.x, runner.viewport().y - screen.y) * scale));
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = w.x;
        e.motion.y = w.y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = w.x;
        e.button.y = w.y;
    }
    return e;
}
