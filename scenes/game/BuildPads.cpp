#include "core/AktifasiKasir.h"
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "simulation/LevelMainan.h"
#include "simulation/Mainan.h"
#include "simulation/TriggerUpgradeMainan.h"
#include "simulation/UpgradeManager.h"

#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Prefab PadBurstTemplate() {
    return Prefab{"PartikelUpgrade", [](Scene& s) -> GameObject& {
                      GameObject& burst = s.CreateObject("PartikelUpgrade");
                      SetLook(burst, cfg::kPadBurstLook);
                      // The burst ends itself.
                      s.Destroy(&burst, cfg::kPadBurstSeconds);
                      return burst;
                  }};
}

// The pad's floor patch, and over it a world-space label with the remaining price and a fill bar
// of the paid share. Children of the pad, so they hide with it.
void PadMarker(GameSceneContext& ctx, TriggerUpgradeMainan& pad) {
    Scene& scene = ctx.scene;
    GameObject& marker = scene.CreateObject("TriggerUi", &pad.transform());
    SetLook(marker, cfg::kPadMarkerLook);

    GameObject& canvasObject = scene.CreateObject("Canvas", &marker.transform());
    canvasObject.transform().setLocalPosition(Vector3(0, cfg::kPadCanvasHeight, 0));
    canvasObject.transform().setLocalScale(Vector3(cfg::kPadCanvasScale));
    canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>()->sizeDelta = cfg::kPadCanvasSize;
    canvasObject.AddComponent<FacingCamera>()->mainCamera = ctx.mainCamera;

    GameObject& fill = scene.CreateObject("ProgressPrice", &canvasObject.transform());
    Rect(fill, {0, 0}, {1, 0.2f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& bar = Picture(fill, "bar", cfg::kPadFill);
    bar.fillMethod = Image::FillMethod::Horizontal;
    pad.progressPrice = &bar;

    GameObject& price = scene.CreateObject("TextPrice", &canvasObject.transform());
    Rect(price, {0, 0.2f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    pad.textPrice = &Label(price, cfg::kPadFontSize, TextAnchor::MiddleCenter);
}

TriggerUpgradeMainan& Pad(GameSceneContext& ctx, Transform& parent, Mainan& station, Vector3 position,
                          const Prefab& burst) {
    Scene& scene = ctx.scene;
    GameObject& object = scene.CreateObject(std::string("Upgrade") + station.gameObject().name(), &parent);
    object.transform().setPosition(position);
    auto* trigger = object.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = cfg::kPadTriggerSize;
    trigger->center = Vector3(0, cfg::kPadTriggerSize.y * 0.5f, 0);

    TriggerUpgradeMainan& pad = *object.AddComponent<TriggerUpgradeMainan>();
    pad.gameVariable = ctx.gameVariable;
    pad.partikelBuild = burst;
    PadMarker(ctx, pad);
    return pad;
}

// When the station should look whether its next upgrade is due: once it is bought (at the purchase
// and at every start of a bought station), when a level-up panel closes, and when its pad has
// raised it a level.
void BindCekLevel(GameSceneContext& ctx, AktifasiKasir& zone, LevelMainan& level, TriggerUpgradeMainan& pad) {
    const Ref<LevelMainan> station = &level;
    // Entry 0 is the level the station is bought at: the purchase moves on to the first upgrade.
    zone.onFirstAktif.AddListener([station] {
        if (station && station->currentIndex == 0) station->IncreaseIndex();
    });
    zone.onAktif.AddListener([station] {
        if (station) station->CekLevel();
    });
    pad.onAktif.AddListener([station] {
        if (station) station->CekLevel();
    });
    const LevelSistem& levels = *ctx.levelSistem;
    for (const Ref<GameObject>& control : {levels.button, levels.button2, levels.buttonDouble,
                                           levels.buttonDouble2, levels.noThanks, levels.noThanks2}) {
        if (!control) continue;
        if (Button* button = control->GetComponent<Button>())
            button->onClick.AddListener([station] {
                if (station) station->CekLevel();
            });
    }
}

} // namespace

void BuildPads(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    scene.SetExecutionOrder<UpgradeManager>(UpgradeManager::kExecutionOrder);
    GameObject& pads = scene.CreateObject("UpgradePads");
    const Prefab burst = PadBurstTemplate();
    UpgradeManager& manager = *scene.CreateObject("UpgradeManager").AddComponent<UpgradeManager>();
    for (size_t i = 0; i < ctx.stations.size() && i < cfg::kPadPositions.size(); ++i) {
        Mainan* station = ctx.stations[i];
        LevelMainan* level = station->GetComponent<LevelMainan>();
        AktifasiKasir* zone = station->gameObject().GetComponentInParent<AktifasiKasir>();
        if (!level || !zone) continue;
        TriggerUpgradeMainan& pad = Pad(ctx, pads.transform(), *station, cfg::kPadPositions[i], burst);
        pad.levelMainan = level;
        level->triggerUpgradeMainan = &pad;
        manager.levelMainan.push_back(level);
        BindCekLevel(ctx, *zone, *level, pad);
    }
}

} // namespace scenes
