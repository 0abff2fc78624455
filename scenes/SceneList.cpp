#include "scenes/SceneList.h"

#include "scenes/game/GameScene.h"

namespace scenes {

void AddScenesToBuild(engine::SceneLoader& loader) {
    // The start-up scene gets its content with the cloud identity; until then it is empty.
    loader.AddToBuild({"StartUp", [](engine::Scene&) {}});
    loader.AddToBuild({"Game", BuildGameScene});
}

} // namespace scenes
