#pragma once
// A figure made of primitives: two legs, a body, a head with eyes and two arms, each part with
// its role so the renderer can pose it (see Visual). Feet at the object's origin, facing +z.
#include "platform/engine/Mathf.h"

namespace engine {

class Visual;

class CharacterLook {
public:
    Color skin{0.96f, 0.8f, 0.66f};
    Color shirt{0.25f, 0.45f, 0.85f};
    Color trousers{0.2f, 0.22f, 0.3f};
    // Feet to the top of the head.
    float height = 1.8f;

    // Appends the figure's parts to the visual.
    void AddTo(Visual& visual) const;
};

} // namespace engine
