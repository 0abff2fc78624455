#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/SceneVisuals.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanKopi.h"
#include "staff/ManagerKaryawanSecurity.h"
#include "staff/ManagerKaryawanTisu.h"

#include "platform/Animator.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// A walking employee: its figure, a volume the supply points and units see (blocking nobody), an
// agent, an animator and a back point for its stack. Inactive until hired.
GameObject& Figure(Scene& scene, Transform& parent, const char* tag, Vector3 home, const cfg::Look& look) {
    GameObject& o = scene.CreateObject(tag, &parent);
    o.setTag(tag);
    o.transform().setPosition(home);
    SetCharacterLook(o, look);
    auto* body = o.AddComponent<CapsuleCollider>();
    body->isTrigger = true;
    body->radius = cfg::kKaryawanRadius;
    body->height = cfg::kKaryawanHeight;
    body->center = Vector3(0, cfg::kKaryawanHeight * 0.5f, 0);
    auto* agent = o.AddComponent<NavMeshAgent>();
    agent->radius = cfg::kKaryawanRadius;
    agent->height = cfg::kKaryawanHeight;
    agent->acceleration = cfg::kKaryawanAcceleration;
    agent->angularSpeed = cfg::kKaryawanAngularSpeed;
    o.AddComponent<Animator>();
    return o;
}

GameObject& BackPoint(Scene& scene, GameObject& o) {
    GameObject& back = scene.CreateObject("BackPoint", &o.transform());
    back.transform().setLocalPosition(cfg::kBackPoint);
    return back;
}

// Where an employee waits at a supply point: inside the point's volume, in front of its counter.
GameObject* FetchPlace(Scene& scene, const Ref<GameObject>& point) {
    GameObject* o = point.get();
    if (!o) return nullptr;
    GameObject& place = scene.CreateObject("TempatKaryawan", &o->transform());
    place.transform().setLocalPosition(Vector3(cfg::kSupplyTriggerCenter.x, 0, cfg::kSupplyTriggerCenter.z));
    return &place;
}

// The zone that hires an employee: it activates the figure and sets the hired flag.
void HireZone(GameSceneContext& ctx, const cfg::ZoneConfig& z, GameObject& employee,
              bool GameVariable::*hired) {
    Transform& zones = ctx.scene.Find("Zones")->transform();
    AktifasiKasir& zone = BuildZone(ctx, zones, z.name, z.position, z.price, z.minimumLevel, z.increaseLevel);
    if (ctx.levelSistem) OfferOnLevelUp(*ctx.levelSistem, zone);
    const Ref<GameObject> figure = &employee;
    const Ref<GameVariable> game = ctx.gameVariable;
    // Raised again at every start by a bought zone; doing it twice changes nothing.
    zone.onAktif.AddListener([figure, game, hired] {
        if (figure) figure->SetActive(true);
        if (game) (*game).*hired = true;
    });
}

// The barista and the supply runner, each with its hire zone.
void BuildKaryawanKopiDanTisu(GameSceneContext& ctx, Transform& staff, ManagerKaryawanKopi& kopiManager,
                              ManagerKaryawanTisu& tisuManager) {
    Scene& scene = ctx.scene;
    // The supply points, as the camera visits know them.
    const ChangeCamera& camera = *ctx.changeCamera;
    GameObject& barista =
        Figure(scene, staff, "KaryawanKopi", cfg::kKaryawanKopiHome, cfg::kKaryawanKopiLook);
    KaryawanKopi& kopi = *barista.AddComponent<KaryawanKopi>();
    kopi.tempatKopi = FetchPlace(scene, camera.tempatKopi);
    kopi.tempatCola = FetchPlace(scene, camera.tempatCola);
    kopi.tempatMie = FetchPlace(scene, camera.tempatMie);
    kopi.managerKaryawanKopi = &kopiManager;
    barista.AddComponent<KaryawanKopiPickup>()->backpack = &BackPoint(scene, barista);
    barista.SetActive(false);

    GameObject& runner = Figure(scene, staff, "KaryawanTisu", cfg::kKaryawanTisuHome, cfg::kKaryawanTisuLook);
    KaryawanTisu& tisu = *runner.AddComponent<KaryawanTisu>();
    tisu.tempatTisu = FetchPlace(scene, camera.tempatTisu);
    tisu.tempatBantal = FetchPlace(scene, camera.tempatBantal);
    tisu.tempatBoneka = FetchPlace(scene, camera.tempatBoneka);
    tisu.managerKaryawanTisu = &tisuManager;
    runner.AddComponent<KaryawanTisuPickup>()->backpack = &BackPoint(scene, runner);
    runner.SetActive(false);

    if (ctx.gameVariable) {
        ctx.gameVariable->allKaryawanKopi.emplace_back(&kopi);
        ctx.gameVariable->allKaryawanTisu.emplace_back(&tisu);
    }
    HireZone(ctx, cfg::kZoneKaryawanKopi, barista, &GameVariable::KaryawanKopi);
    HireZone(ctx, cfg::kZoneKaryawanTisu, runner, &GameVariable::KaryawanTisu);
}

} // namespace

void BuildStaff(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // The dispatchers register with the other services, before the save load.
    scene.SetExecutionOrder<ManagerKaryawanKopi>(ManagerKaryawanKopi::kExecutionOrder);
    scene.SetExecutionOrder<ManagerKaryawanSecurity>(ManagerKaryawanSecurity::kExecutionOrder);
    scene.SetExecutionOrder<ManagerKaryawanTisu>(ManagerKaryawanTisu::kExecutionOrder);
    GameObject& staff = scene.CreateObject("Karyawan");
    auto& kopi =
        *scene.CreateObject("ManagerKaryawanKopi", &staff.transform()).AddComponent<ManagerKaryawanKopi>();
    scene.CreateObject("ManagerKaryawanSecurity", &staff.transform()).AddComponent<ManagerKaryawanSecurity>();
    auto& tisu =
        *scene.CreateObject("ManagerKaryawanTisu", &staff.transform()).AddComponent<ManagerKaryawanTisu>();
    BuildKaryawanKopiDanTisu(ctx, staff.transform(), kopi, tisu);
}

} // namespace scenes
