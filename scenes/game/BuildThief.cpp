/*
 * Sets the scene for theft: a spawner with a thief template and the places a thief starts from and
 * heads for, and a security guard with the zone that hires it. No thief is created here; the
 * spawner only receives the template, its chance and its interval. The guard is built at once but
 * kept inactive, and buying its zone activates it and sets the flag in the game state. The context
 * must already hold the level system and the game variable, while the spawner is left in it for
 * later use.
 */
#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "staff/KaryawanSecurity.h"
#include "staff/Maling.h"
#include "staff/MalingSpawner.h"

#include "platform/Animator.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Render.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// An empty object that only marks a spot. The position is in world space, so the parent serves for
// grouping alone.
GameObject& Place(Scene& scene, Transform& parent, const std::string& name, Vector3 at) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(at);
    return o;
}

// Each marker starts hidden on its own, apart from the canvas that carries it, so one can be shown
// without the other.
GameObject& Marker(Scene& s, Transform& parent, const char* name, const cfg::Look& look) {
    GameObject& o = s.CreateObject(name, &parent);
    SetLook(o, look);
    o.SetActive(false);
    return o;
}

// A figure in dark clothes, walking on the mesh, whose volume meets the player, the guards and the
// coin piles; its markers over the head stay hidden until it sets off.
Prefab ThiefTemplate() {
    return Prefab{"Maling", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("Maling");
                      o.setTag("Maling");
                      CharacterLook look;
                      look.skin = cfg::kMalingSkin;
                      look.shirt = cfg::kMalingShirt;
                      look.trousers = cfg::kMalingTrousers;
                      look.height = cfg::kMalingHeight;
                      look.AddTo(*o.AddComponent<Visual>());
                      auto* volume = o.AddComponent<SphereCollider>();
                      volume->isTrigger = true;
                      volume->radius = cfg::kMalingTriggerRadius;
                      // Raising the sphere by its own radius makes it touch the floor: a radius of
                      // 1 covers heights 0 to 2.
                      volume->center = Vector3(0, cfg::kMalingTriggerRadius, 0);
                      auto* agent = o.AddComponent<NavMeshAgent>();
                      // The agent has a radius of its own, separate from the trigger's, so the
                      // reach at which a thief is met can be tuned without changing how it fits
                      // through gaps.
                      agent->radius = cfg::kMalingRadius;
                      agent->height = cfg::kMalingHeight;
                      agent->acceleration = cfg::kMalingAcceleration;
                      agent->angularSpeed = cfg::kMalingAngularSpeed;
                      o.AddComponent<Animator>();
                      Maling& m = *o.AddComponent<Maling>();
                      m.walkSpeed = cfg::kMalingWalkSpeed;
                      m.runSpeed = cfg::kMalingRunSpeed;
                      GameObject& canvas = s.CreateObject("Canvas", &o.transform());
                      canvas.transform().setLocalPosition(Vector3(0, cfg::kMalingMarkerHeight, 0));
                      // The canvas and markers are children built in the same call, so every thief
                      // refers to its own.
                      m.canvas = &canvas;
                      m.roberIndikator =
                          &Marker(s, canvas.transform(), "RoberIndikator", cfg::kRoberIndikatorLook);
                      m.ketahuanIndikator =
                          &Marker(s, canvas.transform(), "KetahuanIndikator", cfg::kKetahuanIndikatorLook);
                      // A marker is seen only when both it and this canvas are active.
                      canvas.SetActive(false);
                      return o;
                  }};
}

} // namespace

void BuildThief(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& root = scene.CreateObject("Maling");
    Transform& t = root.transform();

    MalingSpawner& spawner = *scene.CreateObject("MalingSpawner", &t).AddComponent<MalingSpawner>();
    spawner.chanceToSpawn = cfg::kMalingChance;
    spawner.interval = cfg::kMalingInterval;
    // These are copied from the context now, so they have to be set there before this builder
    // runs.
    spawner.levelSistem = ctx.levelSistem;
    spawner.changeCamera = ctx.changeCamera;
    spawner.tempatSpawn = &Place(scene, t, "TempatSpawnMaling", cfg::kMalingSpawn);
    // Its rotation is a new thief's: facing into the café.
    spawner.tempatTarget = &Place(scene, t, "TempatTargetMaling", cfg::kMalingTarget);
    spawner.maling = ThiefTemplate();
    ctx.malingSpawner = &spawner;

    // The guard stands at its post, inactive until its zone hires it.
    GameObject& guard = scene.CreateObject("KaryawanSecurity", &t);
    guard.setTag("KaryawanSecurity");
    guard.transform().setPosition(cfg::kSecurityPost);
    CharacterLook look;
    look.shirt = cfg::kSecurityShirt;
    look.trousers = cfg::kSecurityTrousers;
    look.height = cfg::kSecurityHeight;
    look.AddTo(*guard.AddComponent<Visual>());
    // Its volume is what a thief runs into; it blocks nobody.
    auto* body = guard.AddComponent<CapsuleCollider>();
    body->isTrigger = true;
    body->radius = cfg::kSecurityRadius;
    body->height = cfg::kSecurityHeight;
    // Half the height puts the capsule's foot on the floor: a height of 1.8 has its centre at 0.9.
    body->center = Vector3(0, cfg::kSecurityHeight * 0.5f, 0);
    auto* agent = guard.AddComponent<NavMeshAgent>();
    agent->radius = cfg::kSecurityRadius;
    agent->height = cfg::kSecurityHeight;
    // The guard shares the thief's acceleration and turning values, so tuning those changes both
    // sides of the chase.
    agent->acceleration = cfg::kMalingAcceleration;
    agent->angularSpeed = cfg::kMalingAngularSpeed;
    guard.AddComponent<Animator>();
    KaryawanSecurity& security = *guard.AddComponent<KaryawanSecurity>();
    // Base and current speed start equal, at the same value as the other walking employees.
    security.movingSpeedDasar = cfg::kKaryawanSpeed;
    security.movingSpeed = cfg::kKaryawanSpeed;
    security.tempatCegatMaling = &Place(scene, t, "TempatCegatMaling", cfg::kTempatCegatMaling);
    // The guard is listed before it is hired, so being in the list does not mean it is on duty;
    // the KaryawanSecurity flag tells that.
    ctx.gameVariable->allKaryawanSecurity.emplace_back(&security);
    guard.SetActive(false);

    const cfg::ZoneConfig& z = cfg::kZoneKaryawanSecurity;
    // This zone hangs under the thief root, not under the Zones object that the other hire zones
    // use.
    AktifasiKasir& zone = BuildZone(ctx, t, z.name, z.position, z.price, z.minimumLevel, z.increaseLevel);
    OfferOnLevelUp(*ctx.levelSistem, zone);
    // The listener outlives this function, so it captures these references by copy and checks each
    // before use.
    const Ref<GameObject> hired(&guard);
    const Ref<GameVariable> game = ctx.gameVariable;
    // Raised again at every start by a bought zone; hiring twice changes nothing.
    zone.onAktif.AddListener([hired, game] {
        if (hired) hired->SetActive(true);
        if (game) game->KaryawanSecurity = true;
    });
}

} // namespace scenes
