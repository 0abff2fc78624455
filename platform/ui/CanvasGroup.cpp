#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

// Multiplies alphas up the parent chain: 0.5 here under 0.5 on the parent gives 0.25. Disabled or
// destroyed groups are skipped.
float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float a = 1;
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->alive() && g->enabled())
                a *= g->alpha;
    return a;
}

} // namespace engine
