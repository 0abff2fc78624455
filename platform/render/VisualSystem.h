#pragma once
// The scene's visuals that are showing: enabled, on objects active in the hierarchy. Visuals add
// and remove themselves as they are enabled and disabled, so a renderer walks only what it draws.
// Made on first use per scene: scene.GetSystem<VisualSystem>().
#include "platform/engine/SceneSystem.h"

#include <vector>

namespace engine {

class Visual;

class VisualSystem : public SceneSystem {
public:
    // In no particular order; valid until a visual is enabled or disabled.
    const std::vector<Visual*>& visuals() const { return visuals_; }

    void Register(Visual* v);
    void Unregister(Visual* v);

private:
    std::vector<Visual*> visuals_;
};

} // namespace engine
