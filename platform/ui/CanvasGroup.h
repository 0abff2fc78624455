#pragma once
// Group settings for an object and everything under it: alpha multiplies down the hierarchy;
// interactable off makes every control below non-interactable; blocksRaycasts off lets the pointer
// pass through the group's elements to what lies beneath.
#include "platform/engine/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // For tweens and bound calls.
    float getAlpha() const { return alpha; }
    void setAlpha(float a) { alpha = a; }

    // Product of the alphas of this object's enabled groups and its ancestors'.
    static float EffectiveAlpha(const GameObject& obj);
};

} // namespace engine
