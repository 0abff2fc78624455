#include "core/ChangeCamera.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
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

GameObject& Place(Scene& scene, Transform& parent, const std::string& name, Vector3 at) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(at);
    return o;
}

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
                      volume->center = Vector3(0, cfg::kMalingTriggerRadius, 0);
                      auto* agent = o.AddComponent<NavMeshAgent>();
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
                      m.canvas = &canvas;
                      m.roberIndikator =
                          &Marker(s, canvas.transform(), "RoberIndikator", cfg::kRoberIndikatorLook);
                      m.ketahuanIndikator =
                          &Marker(s, canvas.transform(), "KetahuanIndikator", cfg::kKetahuanIndikatorLook);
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
    spawner.levelSistem = ctx.levelSistem;
    spawner.changeCamera = ctx.changeCamera;
    spawner.tempatSpawn = &Place(scene, t, "TempatSpawnMaling", cfg::kMalingSpawn);
    // Its rotation is a new thief's: facing into the café.
    spawner.tempatTarget = &Place(scene, t, "TempatTargetMaling", cfg::kMalingTarget);
    spawner.maling = ThiefTemplate();
    ctx.malingSpawner = &spawner;
}

} // namespace scenes
