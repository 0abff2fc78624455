/*
 * Sets up the visit camera and the ChangeCamera component that holds both it and the follow
 * camera. ctx.followCamera must exist by then, because its game object is taken here, and
 * ctx.audioManager is copied as it stands.
 */
#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/PointerArrow.h"
#include "scenes/game/GameSceneParts.h"

#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

Prefab PointerArrowTemplate() {
    return Prefab{"PointerArrow", [](Scene& s) -> GameObject& {
                      GameObject& arrow = s.CreateObject("PointerArrow");
                      auto* trigger = arrow.AddComponent<BoxCollider>();
                      trigger->isTrigger = true;
                      trigger->size = cfg::kPointerArrowTrigger;
                      arrow.AddComponent<PointerArrow>();
                      SetLook(arrow, cfg::kPointerArrowLook);
                      return arrow;
                  }};
}

} // namespace

void BuildVisits(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    scene.SetExecutionOrder<ChangeCamera>(ChangeCamera::kExecutionOrder);

    // Shown instead of the follow camera during a visit; the brain blends between the two.
    GameObject& visit = scene.CreateObject("VisitCamera");
    ctx.visitCamera = visit.AddComponent<VirtualCamera>();
    ctx.visitCamera->priority = cfg::kVisitCameraPriority;
    ctx.visitCamera->cameraDistance = cfg::kVisitCameraDistance;
    ctx.visitCamera->tilt = cfg::kVisitCameraTilt;
    // The yaw is the general kCameraYaw, while distance and tilt are 12 and 50 against the usual
    // 20 and 60: a visit moves in and flattens the view without turning it.
    ctx.visitCamera->yaw = cfg::kCameraYaw;
    // Starts switched off, since its priority would otherwise put it over the follow camera from
    // the beginning.
    visit.SetActive(false);

    ctx.changeCamera = scene.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
    ctx.changeCamera->camera1 = &ctx.followCamera->gameObject();
    ctx.changeCamera->camera2 = &visit;
    ctx.changeCamera->visitCamera = ctx.visitCamera;
    ctx.changeCamera->pointerArrow = PointerArrowTemplate();
    ctx.changeCamera->audioManager = ctx.audioManager;
}

} // namespace scenes
