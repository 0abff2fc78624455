/*
 * Builds the zones where the player pays to open something, and the first of them, the cashier
 * desk's. BuildZones creates the shared BuildObjek and then the desk with its zone; BuildZone
 * makes the trigger, the AktifasiKasir component and the marker that shows its price.
 * OfferOnLevelUp ties a zone to the level panel's buttons, so closing the panel makes the zone
 * check its level.
 */
#include "core/AktifasiKasir.h"
#include "core/BuildObjek.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"

#include "platform/Navigation.h"
#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// Each instance schedules its own removal, 1 second after it is created, so whoever spawns one
// must not count on it beyond that.
Prefab BurstTemplate() {
    return Prefab{"PartikelBuild", [](Scene& s) -> GameObject& {
                      GameObject& burst = s.CreateObject("PartikelBuild");
                      SetLook(burst, cfg::kBuildBurstLook);
                      // The burst ends itself.
                      s.Destroy(&burst, cfg::kBuildBurstSeconds);
                      return burst;
                  }};
}

// Where the anchors lie apart, the size is added to the span between them, so a zero size fills
// that span exactly.
RectTransform& Rect(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 at, Vector2 size) {
    RectTransform& r = *o.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return r;
}

// The zone's marker: the floor patch, and over it a world-space label with the remaining price and
// a fill bar of the paid share.
void Marker(Scene& scene, AktifasiKasir& zone) {
    GameObject& marker = scene.CreateObject("TriggerUi", &zone.transform());
    SetLook(marker, cfg::kZoneMarkerLook);
    zone.triggerUi = &marker;

    GameObject& canvasObject = scene.CreateObject("Canvas", &marker.transform());
    canvasObject.transform().setLocalPosition(Vector3(0, cfg::kZoneCanvasHeight, 0));
    // The canvas is laid out in 240 x 120 units; at a scale of 0.01 that is 2.4 x 1.2, as wide as
    // the floor patch.
    canvasObject.transform().setLocalScale(Vector3(cfg::kZoneCanvasScale));
    canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>()->sizeDelta = cfg::kZoneCanvasSize;

    GameObject& fill = scene.CreateObject("ProgressPrice", &canvasObject.transform());
    // The bar takes the bottom fifth of the canvas, 24 of its 120 units, and the price text the 96
    // above it.
    Rect(fill, {0, 0}, {1, 0.2f}, {0, 0}, {0, 0});
    Image& bar = *fill.AddComponent<Image>();
    bar.sprite = "bar";
    bar.color = cfg::kZoneFill;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.raycastTarget = false;
    zone.progressPrice = &bar;

    GameObject& price = scene.CreateObject("TextPrice", &canvasObject.transform());
    Rect(price, {0, 0.2f}, {1, 1}, {0, 0}, {0, 0});
    Text& text = *price.AddComponent<Text>();
    text.fontSize = cfg::kZoneFontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    zone.textPrice = &text;
}

} // namespace

// ctx.gameVariable and ctx.buildObjek are copied into the zone here, so both must be set before
// the call. The zone comes back without a buildObj or onAktif listeners; the caller adds what the
// purchase opens.
AktifasiKasir& BuildZone(GameSceneContext& ctx, Transform& parent, const char* name, Vector3 position,
                         int price, int minimumLevel, float increaseLevel) {
    Scene& scene = ctx.scene;
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().setPosition(position);
    auto* trigger = object.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = cfg::kZoneTriggerSize;
    trigger->center = Vector3(0, cfg::kZoneTriggerSize.y * 0.5f, 0);

    AktifasiKasir& zone = *object.AddComponent<AktifasiKasir>();
    zone.price = price;
    zone.minimumLevel = minimumLevel;
    zone.increaseLevel = increaseLevel;
    zone.gameVariable = ctx.gameVariable;
    zone.buildObjekClass = ctx.buildObjek;
    Marker(scene, zone);
    return zone;
}

// A control that is unset or has no Button is skipped. Listeners add up, so a second call for the
// same zone would run its check twice per click.
void OfferOnLevelUp(LevelSistem& level, AktifasiKasir& zone) {
    // The listener keeps its own Ref and tests it at each click, because clicks come long after
    // this function has returned.
    const Ref<AktifasiKasir> offered = &zone;
    for (const Ref<GameObject>& control : {level.button, level.button2, level.noThanks, level.noThanks2}) {
        if (!control) continue;
        if (Button* button = control->GetComponent<Button>())
            button->onClick.AddListener([offered] {
                if (offered) offered->CekAktivasiLevel();
            });
    }
}

void BuildZones(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    scene.SetExecutionOrder<BuildObjek>(BuildObjek::kExecutionOrder);
    // Must come before the first BuildZone call, which copies this pointer into the zone.
    ctx.buildObjek = scene.CreateObject("BuildObjek").AddComponent<BuildObjek>();
    ctx.buildObjek->templatePartikel = BurstTemplate();

    GameObject& zones = scene.CreateObject("Zones");
    // Bound effects only set state, so the second raise at start (a silent completion followed by
    // the restore) changes nothing.
    const cfg::ZoneConfig& desk = cfg::kZoneMejaKasir;
    ctx.zoneMejaKasir = &BuildZone(ctx, zones.transform(), desk.name, desk.position, desk.price,
                                   desk.minimumLevel, desk.increaseLevel);
    // The desk hangs beside its zone, not under it, so switching the zone off doesn't take the
    // desk along.
    GameObject& build = scene.CreateObject(desk.build, &zones.transform());
    build.transform().setPosition(desk.buildPosition);
    SetLook(build, desk.buildLook);
    // The player walks round the desk; customers queue in front of it.
    build.AddComponent<BoxCollider>()->size = desk.buildLook.size;
    // Its footprint stays out of the walking mesh before it is bought too, so buying needs no new bake.
    GameObject& footprint = scene.CreateObject("FootprintMejaKasir", &ctx.cafe->transform());
    footprint.transform().setPosition(desk.buildPosition);
    // Place and size are the desk's own, so the gap in the mesh follows the collider when the
    // configuration changes.
    footprint.AddComponent<NavMeshObstacleBox>()->size = desk.buildLook.size;
    ctx.zoneMejaKasir->buildObj = &build;
    // Copied out of the context because the listener outlives it: ctx is a local of
    // BuildGameScene, and capturing it would leave a dangling reference.
    const Ref<GameVariable> gameVariable = ctx.gameVariable;
    ctx.zoneMejaKasir->onAktif.AddListener([gameVariable] {
        if (gameVariable) gameVariable->MejaKasirAktif = true;
    });
}

} // namespace scenes
