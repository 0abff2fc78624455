/*
 * Registers the start-up scene first and the game scene second, matching kStartUpScene and
 * kGameScene.
 */
#include "scenes/SceneList.h"

#include "scenes/game/GameScene.h"
#include "scenes/startup/StartUpScene.h"

namespace scenes {

void AddScenesToBuild(engine::SceneLoader& loader) {
    loader.AddToBuild({"StartUp", BuildStartUpScene});
    loader.AddToBuild({"Game", BuildGameScene});
}

} // namespace scenes
