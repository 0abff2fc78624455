#pragma once
// Something the renderer draws in its object's RectTransform: the base of Image and Text.
// With raycastTarget on, it catches the pointer over its rectangle and blocks what lies below.
#include "platform/engine/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    Color getColor() const { return color; }
    void setColor(Color c) { color = c; }
};

} // namespace engine
