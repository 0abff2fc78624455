#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/SceneVisuals.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/KaryawanSampahPickup.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanCleaner.h"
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

// Every employee of the café walks at the scene's base speed before any upgrade.
template <class K> K& Employee(GameObject& o) {
    K& k = *o.AddComponent<K>();
    k.movingSpeedDasar = cfg::kKaryawanSpeed;
    k.movingSpeed = cfg::kKaryawanSpeed;
    return k;
}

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

// The zone that hires an employee: it activates the figure and sets the hired flag, if the kind
// has one.
void HireZone(GameSceneContext& ctx, const cfg::ZoneConfig& z, GameObject& employee,
              bool GameVariable::*hired = nullptr) {
    Transform& zones = ctx.scene.Find("Zones")->transform();
    AktifasiKasir& zone = BuildZone(ctx, zones, z.name, z.position, z.price, z.minimumLevel, z.increaseLevel);
    if (ctx.levelSistem) OfferOnLevelUp(*ctx.levelSistem, zone);
    const Ref<GameObject> figure = &employee;
    const Ref<GameVariable> game = ctx.gameVariable;
    // Raised again at every start by a bought zone; doing it twice changes nothing.
    zone.onAktif.AddListener([figure, game, hired] {
        if (figure) figure->SetActive(true);
        if (game && hired) (*game).*hired = true;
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
    KaryawanKopi& kopi = Employee<KaryawanKopi>(barista);
    kopi.tempatKopi = FetchPlace(scene, camera.tempatKopi);
    kopi.tempatCola = FetchPlace(scene, camera.tempatCola);
    kopi.tempatMie = FetchPlace(scene, camera.tempatMie);
    kopi.managerKaryawanKopi = &kopiManager;
    barista.AddComponent<KaryawanKopiPickup>()->backpack = &BackPoint(scene, barista);
    barista.SetActive(false);

    GameObject& runner = Figure(scene, staff, "KaryawanTisu", cfg::kKaryawanTisuHome, cfg::kKaryawanTisuLook);
    KaryawanTisu& tisu = Employee<KaryawanTisu>(runner);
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

// The cleaner with its hire zone. Its dispatcher takes every station's mess as the stations raise
// it; the cleaner takes the bins as they are registered at its start.
void BuildKaryawanBersihBersih(GameSceneContext& ctx, Transform& staff) {
    Scene& scene = ctx.scene;
    auto& manager =
        *scene.CreateObject("ManagerKaryawanCleaner", &staff).AddComponent<ManagerKaryawanCleaner>();
    manager.gameVariable = ctx.gameVariable;
    GameObject& cleaner =
        Figure(scene, staff, "KaryawanBersihBersih", cfg::kKaryawanBersih2Home, cfg::kKaryawanBersih2Look);
    KaryawanBersihBersih& k = Employee<KaryawanBersihBersih>(cleaner);
    k.gameVariable = ctx.gameVariable;
    k.managerKaryawanCleaner = &manager;
    cleaner.AddComponent<KaryawanSampahPickup>()->backpack = &BackPoint(scene, cleaner);
    cleaner.SetActive(false);
    if (ctx.gameVariable) ctx.gameVariable->allKaryawanBersih2.emplace_back(&k);
    HireZone(ctx, cfg::kZoneKaryawanBersih2, cleaner);
}

// The cashier employee: a figure behind the desk that serves the queue in the player's stead once
// hired. It walks nowhere, so it has neither agent nor volume.
void BuildKaryawanKasir(GameSceneContext& ctx, Transform& staff) {
    GameObject& kasir = ctx.scene.CreateObject("KaryawanKasir", &staff);
    kasir.transform().setPosition(cfg::kKaryawanKasirPost);
    kasir.transform().setRotation(Quat::Euler(0, cfg::kKaryawanKasirYaw, 0));
    SetCharacterLook(kasir, cfg::kKaryawanKasirLook);
    kasir.AddComponent<Animator>();
    kasir.SetActive(false);
    HireZone(ctx, cfg::kZoneKaryawanKasir, kasir, &GameVariable::KaryawanKasir);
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
    BuildKaryawanBersihBersih(ctx, staff.transform());
    BuildKaryawanKasir(ctx, staff.transform());
}

} // namespace scenes
