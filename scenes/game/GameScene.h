#pragma once
#include "platform/Engine.h"

namespace scenes {

// Builds the café: floor, walls, the player, the HUD and the game's services.
void BuildGameScene(engine::Scene& scene);

} // namespace scenes
