#pragma once
// The start-up scene: the progress bar, the two failure panels with their buttons, CloudMainMenu.
#include "platform/Engine.h"

namespace scenes {

void BuildStartUpScene(engine::Scene& scene);

} // namespace scenes
