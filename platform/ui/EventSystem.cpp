/*
 * Makes the scene's pointer handling run on Update; Create sets the execution order before adding
 * the component it applies to.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Scene.h"
#include "platform/ui/UISystem.h"

namespace engine {

EventSystem& EventSystem::Create(Scene& scene) {
    scene.SetExecutionOrder<EventSystem>(kExecutionOrder);
    return *scene.CreateObject("EventSystem").AddComponent<EventSystem>();
}

void EventSystem::Update() {
    scene().GetSystem<UISystem>().Process();
}

} // namespace engine
