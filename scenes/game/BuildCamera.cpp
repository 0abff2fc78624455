/*
 * Creates the main scene camera and a virtual camera that follows the player. It reads ctx.player,
 * so the player must be built first, and it hands both cameras on through the context.
 */
#include "scenes/game/GameSceneParts.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

void BuildCamera(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& main = scene.CreateObject("Main Camera");
    ctx.mainCamera = main.AddComponent<SceneCamera>();
    ctx.mainCamera->fieldOfView = cfg::kCameraFieldOfView;

    GameObject& follow = scene.CreateObject("FollowCamera");
    ctx.followCamera = follow.AddComponent<VirtualCamera>();
    ctx.followCamera->cameraDistance = cfg::kCameraDistance;
    ctx.followCamera->tilt = cfg::kCameraTilt;
    ctx.followCamera->yaw = cfg::kCameraYaw;
    ctx.followCamera->setFollow(&ctx.player->transform());
}

} // namespace scenes
