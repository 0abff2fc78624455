#pragma once
// The game's sprite ids and what is drawn for each: a procedural shape and a tint that multiplies
// the image's colour (so "tab" and "tab selected", both white in the scene, still look apart).
// An id not listed, the empty one included, draws a plain rectangle in the image's colour.
#include "platform/desktop/UiRenderer.h"
#include "platform/engine/Mathf.h"

#include <string_view>

namespace engine {

class SpriteTable {
public:
    struct Entry {
        std::string_view id;
        Sprite sprite = Sprite::None;
        Color tint;
    };

    static Entry Find(std::string_view id);
};

} // namespace engine
