#pragma once
// Switches scenes by name for the buttons of either scene.
#include "platform/Engine.h"

#include <string_view>

class OpenSceneManager : public engine::Component {
public:
    // Loads the named scene at once, in place of every loaded scene.
    void OpenScene(std::string_view sceneName);
};
