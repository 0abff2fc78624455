#pragma once
// Runs the scene's UI pointer handling before game Update, so a click reaches its listeners in the
// frame it happens and the joystick reads the frame's pointer. It runs first by class execution
// order: make it with EventSystem::Create(scene), or set
// scene.SetExecutionOrder<EventSystem>(EventSystem::kExecutionOrder) before adding it.
#include "platform/engine/Component.h"

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int kExecutionOrder = -32000;
    // An object named "EventSystem" carrying this, first in execution order.
    static EventSystem& Create(Scene& scene);

    void Update() override;
};

} // namespace engine
