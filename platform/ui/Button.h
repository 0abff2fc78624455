#pragma once
// A control that raises onClick when pressed and released on it while interactable.
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    SceneEvent<> onClick;

protected:
    void OnPointerClick(Vector2 position) override;
};

} // namespace engine
