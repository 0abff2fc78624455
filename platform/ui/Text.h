#pragma once
// A text label in its object's rectangle. fontSize is in canvas units.
#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    const std::string& getText() const { return text; }
    void setText(std::string t) { text = std::move(t); }
};

} // namespace engine
