/*
 * Sets up the supply points, where drinks, food and comfort items are made, and the zones that
 * open them. Each point gets a solid counter, a trigger volume and a spawner with its item
 * template, slots and bars. The points are then made known to the camera by their index in the
 * config, and the zones hide them until they are bought. The staff builder takes the points from
 * the camera to place its waiting spots, so it has to run after this one.
 */
#include "core/AktifasiKasir.h"
#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/PlayerPickup.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "simulation/KopiSpawner.h"
#include "simulation/TisuSpawner.h"

#include "platform/Navigation.h"
#include "platform/Physics.h"

#include <functional>
#include <string>
#include <vector>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// The config is captured by copy, so the template does not depend on the reference passed in.
Prefab ItemTemplate(const cfg::SupplyConfig& c) {
    return Prefab{c.tag, [c](Scene& s) -> GameObject& {
                      GameObject& item = s.CreateObject(c.tag);
                      item.setTag(c.tag);
                      SetLook(item, {cfg::Shape::Cylinder, cfg::kSupplyItemSize, c.item});
                      auto* box = item.AddComponent<BoxCollider>();
                      box->isTrigger = true;
                      box->size = cfg::kSupplyItemSize;
                      auto* body = item.AddComponent<Rigidbody>();
                      // Without gravity and kinematic, an item stays on its slot or wherever it is
                      // put instead of falling.
                      body->useGravity = false;
                      body->isKinematic = true;
                      return item;
                  }};
}

// A template because the two spawner types share these field names; the slot list is passed apart
// as its name differs between them.
template <class Spawner>
void Fill(Spawner& point, std::vector<Ref<GameObject>>& slots, GameSceneContext& ctx, GameObject& o) {
    Scene& scene = ctx.scene;
    const Vector3 size = cfg::kSupplyCounterLook.size;
    for (int i = 0; i < cfg::kSupplySlots; ++i) {
        GameObject& slot = scene.CreateObject("Posisi" + std::to_string(i), &o.transform());
        // The counter is split into equal cells with a slot in the middle of each: with a width of
        // 2 and 4 slots, x is -0.75, -0.25, 0.25 and 0.75.
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / cfg::kSupplySlots;
        // The counter's height plus half an item rests the item on the top.
        slot.transform().setLocalPosition(Vector3(x, size.y + cfg::kSupplyItemSize.y * 0.5f, 0));
        slots.push_back(&slot);
    }
    // The limit equals the number of slots, so each item can have its own.
    point.maxJumlahSpawn = cfg::kSupplySlots;
    point.cooldownSpawn = cfg::kSupplyCooldown;
    point.gameVariable = ctx.gameVariable;
    point.playerPickup = ctx.playerPickup;
    point.audioManager = ctx.audioManager;
    GameObject* indicator = nullptr;
    // The making of the next item, and the dwell of whoever waits for one.
    point.imageSpawn =
        &WorldBar(ctx, o.transform(), "ProgressSpawn", {0, 1.6f, 0.6f}, cfg::kBarPlay, false, &indicator);
    point.indicatorSpawn = indicator;
    indicator->SetActive(false);
    point.imageTrigger =
        &WorldBar(ctx, o.transform(), "ProgressTrigger", {0, 1.95f, 0.6f}, cfg::kZoneFill, false);
}

// The origin stays on the floor and the counter is a child lifted by half its height. The counter
// blocks, while the volume on the point itself only detects.
GameObject& Point(GameSceneContext& ctx, Transform& parent, const cfg::SupplyConfig& c) {
    Scene& scene = ctx.scene;
    GameObject& o = scene.CreateObject(c.name, &parent);
    o.transform().setPosition(Vector3(c.x, 0, cfg::kSupplyZ));
    GameObject& counter = scene.CreateObject("Meja", &o.transform());
    counter.transform().setLocalPosition(Vector3(0, cfg::kSupplyCounterLook.size.y * 0.5f, 0));
    SetLook(counter, cfg::kSupplyCounterLook);
    counter.AddComponent<BoxCollider>()->size = cfg::kSupplyCounterLook.size;
    auto* volume = o.AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->center = cfg::kSupplyTriggerCenter;
    volume->size = cfg::kSupplyTriggerSize;
    // Any kind other than Kopi gets a TisuSpawner, so a new kind needs its own branch here.
    if (c.kind == cfg::SupplyKind::Kopi) {
        KopiSpawner& point = *o.AddComponent<KopiSpawner>();
        point.kopi = ItemTemplate(c);
        Fill(point, point.posisiSpawnKopi, ctx, o);
    } else {
        TisuSpawner& point = *o.AddComponent<TisuSpawner>();
        point.tisu = ItemTemplate(c);
        Fill(point, point.posisiSpawnTisu, ctx, o);
    }
    // The counter stays out of the walking mesh whether or not it is built.
    GameObject& footprint = scene.CreateObject(std::string("Footprint") + c.name, &ctx.cafe->transform());
    footprint.transform().setPosition(Vector3(c.x, 0, cfg::kSupplyZ));
    footprint.AddComponent<NavMeshObstacleBox>()->size = cfg::kSupplyCounterLook.size;
    return o;
}

// The first object becomes the zone's buildObj and the listener shows the rest. For the kitchen,
// point 0 is the buildObj and 3, 4 and 5 are the rest; an empty list leaves both unset.
AktifasiKasir& Zone(GameSceneContext& ctx, Transform& parent, const cfg::ZoneConfig& z,
                    std::vector<GameObject*> opens, std::function<void(GameVariable&)> flag) {
    AktifasiKasir& zone =
        BuildZone(ctx, parent, z.name, z.position, z.price, z.minimumLevel, z.increaseLevel);
    OfferOnLevelUp(*ctx.levelSistem, zone);
    if (!opens.empty()) zone.buildObj = opens.front();
    std::vector<Ref<GameObject>> rest(opens.begin() + (opens.empty() ? 0 : 1), opens.end());
    // The first object is hidden here too, although the listener below does not show it.
    for (GameObject* o : opens)
        o->SetActive(false);
    // The listener runs long after this function returns, so it holds its own references and
    // checks them before use.
    const Ref<GameVariable> game = ctx.gameVariable;
    // Setting a flag and showing objects twice changes nothing, so a second raise at start is harmless.
    zone.onAktif.AddListener([game, rest, flag] {
        for (const Ref<GameObject>& o : rest)
            if (o) o->SetActive(true);
        if (game) flag(*game);
    });
    return zone;
}

} // namespace

void BuildSupply(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& kitchen = scene.CreateObject("Dapur", &ctx.cafe->transform());
    std::vector<GameObject*> points;
    for (const cfg::SupplyConfig& c : cfg::kSupplyPoints)
        points.push_back(&Point(ctx, kitchen.transform(), c));
    ChangeCamera& camera = *ctx.changeCamera;
    // The indices follow the order of kSupplyPoints, which needs at least six entries; reordering
    // that table would swap the points here and in the zones below.
    camera.tempatKopi = points[0];
    camera.tempatCola = points[1];
    camera.tempatMie = points[2];
    camera.tempatTisu = points[3];
    camera.tempatBantal = points[4];
    camera.tempatBoneka = points[5];

    Transform& zones = scene.Find("Zones")->transform();
    Zone(ctx, zones, cfg::kZoneDapur, {points[0], points[3], points[4], points[5]},
         [](GameVariable& g) { g.PunyaDapur = true; });
    Zone(ctx, zones, cfg::kZoneCola, {points[1]}, [](GameVariable& g) { g.PunyaCola = true; });
    Zone(ctx, zones, cfg::kZoneMie, {points[2]}, [](GameVariable& g) { g.PunyaMie = true; });
}

} // namespace scenes
