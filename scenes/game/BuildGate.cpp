#include "core/AktifasiKasir.h"
#include "core/Tralis.h"
#include "scenes/game/GameSceneParts.h"

#include <memory>

namespace scenes {

using namespace engine;
namespace cfg = game_config;

void BuildGate(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& gate = scene.CreateObject("Tralis", &ctx.cafe->transform());
    gate.transform().setLocalPosition(cfg::kTralisLocalPosition);
    SetLook(gate, cfg::kTralisLook);
    ctx.tralis = gate.AddComponent<Tralis>();

    // Below the follow and visit cameras until the first opening lifts it above them.
    GameObject& shot = scene.CreateObject("CameraTralis");
    ctx.gateCamera = shot.AddComponent<VirtualCamera>();
    ctx.gateCamera->priority = 0;
    ctx.gateCamera->cameraDistance = cfg::kTralisCameraDistance;
    ctx.gateCamera->tilt = cfg::kTralisCameraTilt;
    ctx.gateCamera->yaw = cfg::kTralisCameraYaw;
    ctx.gateCamera->setFollow(&gate.transform());
    ctx.tralis->gateCamera = ctx.gateCamera;

    // The café opens with its cashier desk, again at every start once it is bought. A bought zone
    // hidden at start raises onAktif twice (the restore, then its own start): the gate rolls up
    // once, or two opening tweens would run against each other.
    const Ref<Tralis> tralis(ctx.tralis);
    ctx.zoneMejaKasir->onAktif.AddListener([tralis, opened = std::make_shared<bool>(false)] {
        if (!tralis || *opened) return;
        *opened = true;
        tralis->OpenTralis();
    });
}

} // namespace scenes
