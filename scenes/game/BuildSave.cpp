#include "core/SaveGame.h"
#include "scenes/game/GameSceneParts.h"
#include "services/CloudGameplay.h"

#include "platform/Settings.h"

namespace scenes {

using namespace engine;

void BuildSave(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // The load comes after every service has registered and before every class that reads saved
    // values at its creation.
    scene.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
    scene.SetExecutionOrder<CloudGameplay>(CloudGameplay::kExecutionOrder);

    ctx.cloudGameplay = scene.CreateObject("CloudGameplay").AddComponent<CloudGameplay>();
    ctx.saveGame = scene.CreateObject("SaveGame").AddComponent<SaveGame>();
    ctx.saveGame->aktifRepeat = Settings::current().saveRepeat;
    ctx.saveGame->cloudGameplay = ctx.cloudGameplay;
}

} // namespace scenes
