#pragma once
// The game's sprite ids and what is drawn for each: a procedural shape and a tint that multiplies
// the image's colour (so "tab" and "tab selected", both white in the scene, still look apart).
// The empty id draws a plain rectangle in the image's colour. Any other id not listed (the pictures
// on station screens, say) draws a picture of its own, made up from the id's characters: two
// different ids look different, one id the same every time.
#include "platform/desktop/UiRenderer.h"
#include "platform/engine/Mathf.h"

#include <cstdint>
#include <string_view>

namespace engine {

class SpriteTable {
public:
    struct Entry {
        std::string_view id;
        Sprite sprite = Sprite::None;
        Color tint;
        std::uint32_t picture = 0; // for Sprite::Picture
    };

    static Entry Find(std::string_view id);
};

} // namespace engine
