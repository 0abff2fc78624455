/*
 * Builds the purchasable facilities: toilets, beds and claw machines. For each entry in
 * kFacilities, BuildFacilities makes a zone, two units under it through Unit, and a manager whose
 * queue is laid out by Queue. The zone's onAktif event ties these together at run time: it shows
 * the second unit and sets the ownership flag in GameVariable, while the managers are handed to
 * one ManagerAksi. The café, the Zones object, and the level, coin, camera, id and game-variable
 * parts must be in place first.
 */
#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "simulation/ManagerAksi.h"
#include "simulation/MesinCapitManager.h"
#include "simulation/RestRoomManager.h"
#include "simulation/ToiletManager.h"
#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"

#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

GameObject& Child(Scene& scene, Transform& parent, const std::string& name, Vector3 local) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setLocalPosition(local);
    return o;
}

GameObject& Marker(Scene& scene, Transform& parent, const char* name, const cfg::Look& look, Vector3 local) {
    GameObject& o = Child(scene, parent, name, local);
    SetLook(o, look);
    o.SetActive(false);
    return o;
}

// The unit faces west, into the café: its customer's spot lies on that side.
UnitFasilitas& Unit(GameSceneContext& ctx, Transform& parent, const cfg::FacilityConfig& c, size_t index) {
    Scene& scene = ctx.scene;
    GameObject& o = scene.CreateObject(c.units[index], &parent);
    // World coordinates, so the configured place holds wherever the parent zone stands.
    o.transform().setPosition(Vector3(cfg::kUnitX, 0, c.unitZ[index]));
    Transform& t = o.transform();
    auto* volume = o.AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // The collider's centre is local, so the world x of the trigger becomes an offset: with the
    // unit at 8 and the trigger at 6, it is -2.
    volume->center = Vector3(cfg::kUnitTriggerX - cfg::kUnitX, 1.0f, 0);
    volume->size = cfg::kUnitTriggerSize;
    // Lifted slightly above the floor's top face, which lies at y = 0.
    GameObject& player =
        Marker(scene, t, "IndikatorTriggerPlayer", cfg::kMarkerPlayerLook, {-1.0f, 0.02f, 0});
    // Half a unit above the top of the look: a height of 2 gives 2.5.
    const Vector3 over(0, c.look.size.y + 0.5f, 0);

    // A new facility kind needs its case here and in BuildFacilities; without one this pointer
    // stays null and the lines after the switch use it.
    UnitFasilitas* unit = nullptr;
    switch (c.kind) {
    case cfg::FacilityKind::Toilet: {
        // Three walls and a door leaf on its hinge; the inside stays walkable.
        const Vector3 s = c.look.size;
        const Color wall = c.look.color;
        const auto panel = [&](const char* name, Vector3 at, Vector3 size) {
            GameObject& p = Child(scene, t, name, at);
            SetLook(p, {cfg::Shape::Box, size, wall});
        };
        // The back stands at +x because the unit faces west; the open side at -x is left to the
        // door.
        panel("DindingBelakang", {s.x * 0.5f, s.y * 0.5f, 0}, {0.08f, s.y, s.z});
        panel("DindingKiri", {0, s.y * 0.5f, -s.z * 0.5f}, {s.x, s.y, 0.08f});
        panel("DindingKanan", {0, s.y * 0.5f, s.z * 0.5f}, {s.x, s.y, 0.08f});
        // The hinge sits at the edge of the doorway and the leaf hangs half a width along z from
        // it, so turning the hinge swings the leaf about that edge. With s.z 1.2 the hinge is at
        // -0.6 and the closed leaf is centred at 0.
        GameObject& hinge = Child(scene, t, "PintuToilet", {-s.x * 0.5f, 0, -s.z * 0.5f});
        // Centred at 0.45 of the height and 0.9 of it tall, the leaf starts at the floor and
        // leaves a gap at the top.
        GameObject& leaf = Child(scene, hinge.transform(), "Daun", {0, s.y * 0.45f, s.z * 0.5f});
        SetLook(leaf, {cfg::Shape::Box, {0.06f, s.y * 0.9f, s.z}, {0.55f, 0.65f, 0.8f}});
        GameObject& seat = Child(scene, t, "Wc", {0.2f, 0, 0});
        SetLook(Child(scene, seat.transform(), "Kloset", {0, 0.22f, 0}),
                {cfg::Shape::Cylinder, {0.45f, 0.45f, 0.45f}, {0.97f, 0.97f, 0.97f}});
        seat.transform().setLocalEulerAngles(Vector3(0, -90, 0));
        UnitToilet& toilet = *o.AddComponent<UnitToilet>();
        toilet.jumlahTisu = UnitFasilitas::kStokPenuh;
        // Half a unit outside the doorway: with s.x 1.6 this is x -1.3.
        toilet.posisiPintu = &Child(scene, t, "PosisiPintu", {-s.x * 0.5f - 0.5f, 0, 0});
        toilet.wc = &seat;
        toilet.pintuToilet = &hinge;
        toilet.rotateY = -100;
        toilet.indikatorTisuHabis = &Marker(scene, t, "IndikatorTisuHabis", cfg::kMarkerHabisLook, over);
        unit = &toilet;
        break;
    }
    case cfg::FacilityKind::Kasur: {
        GameObject& bed = Child(scene, t, "Kasur", {0, c.look.size.y * 0.5f, 0});
        SetLook(bed, c.look);
        UnitKasur& kasur = *o.AddComponent<UnitKasur>();
        kasur.jumlahBantal = UnitFasilitas::kStokPenuh;
        GameObject& lie = Child(scene, t, "PosisiTidur", {0, c.look.size.y, 0});
        // Lying along the bed, head at the wall.
        lie.transform().setLocalEulerAngles(Vector3(0, -90, 0));
        kasur.posisiTidur = &lie;
        // Half of the pillow's 0.15 thickness is 0.075, so a lift of 0.08 rests it on the bed's
        // top without sinking in.
        GameObject& pillow = Child(scene, t, "Bantal", {0.7f, c.look.size.y + 0.08f, 0});
        SetLook(pillow, {cfg::Shape::Box, {0.35f, 0.15f, 0.7f}, {0.95f, 0.95f, 0.98f}});
        kasur.bantal = &pillow;
        kasur.indikatorBantalHabis = &Marker(scene, t, "IndikatorBantalHabis", cfg::kMarkerHabisLook, over);
        kasur.indikatorTidur = &Marker(scene, t, "IndikatorTidur", cfg::kMarkerPlayerLook, over);
        unit = &kasur;
        break;
    }
    case cfg::FacilityKind::MesinCapit: {
        GameObject& machine = Child(scene, t, "Mesin", {0.3f, c.look.size.y * 0.5f, 0});
        SetLook(machine, c.look);
        // This box belongs to the machine child and is not made a trigger, so the cabinet blocks
        // while the unit's own volume only detects.
        machine.AddComponent<BoxCollider>()->size = c.look.size;
        UnitMesinCapit& claw = *o.AddComponent<UnitMesinCapit>();
        claw.jumlahBoneka = UnitFasilitas::kStokPenuh;
        GameObject& play = Child(scene, t, "PosisiMain", {-0.55f, 0, 0});
        play.transform().setLocalEulerAngles(Vector3(0, 90, 0));
        claw.posisiMain = &play;
        GameObject& doll = Child(scene, t, "Boneka", {0.3f, c.look.size.y * 0.35f, 0});
        SetLook(doll, {cfg::Shape::Sphere, {0.3f, 0.3f, 0.3f}, {0.95f, 0.55f, 0.7f}});
        claw.boneka = &doll;
        claw.indikatorBonekaHabis = &Marker(scene, t, "IndikatorBonekaHabis", cfg::kMarkerHabisLook, over);
        claw.indikatorTidur = &Marker(scene, t, "IndikatorTidur", cfg::kMarkerPlayerLook, over);
        unit = &claw;
        break;
    }
    }
    unit->indikatorTriggerPlayer = &player;
    unit->gameVariable = ctx.gameVariable;
    unit->changeCamera = ctx.changeCamera;
    unit->idCreator = ctx.idCreator;
    return *unit;
}

// The queue runs west from the unit; its head volume holds slot 0 only.
void Queue(GameSceneContext& ctx, ManagerFasilitas& manager, Transform& t, float z) {
    Scene& scene = ctx.scene;
    auto* head = manager.gameObject().AddComponent<BoxCollider>();
    head->isTrigger = true;
    head->size = cfg::kFacilityHeadSize;
    // The centre is relative to the manager, which stands at y = 0, so half the height up makes
    // the volume stand on the floor.
    head->center = Vector3(0, cfg::kFacilityHeadSize.y * 0.5f, 0);
    // The manager is moved to slot 0 because its head volume is on the same object; the slots hang
    // under t instead and are not moved along with it.
    manager.transform().setPosition(Vector3(cfg::kFacilitySlotsX[0], 0, z));
    // Pushed in index order, so the list's first entry is the head of the queue.
    for (size_t i = 0; i < cfg::kFacilitySlotsX.size(); ++i) {
        GameObject& slot = scene.CreateObject("PosisiAntri" + std::to_string(i), &t);
        slot.transform().setPosition(Vector3(cfg::kFacilitySlotsX[i], 0, z));
        manager.listPosisiAntri.push_back(&slot);
    }
    // Coin spots lie 0.9 to the +z side of the first two slots, so kFacilitySlotsX needs at least
    // two entries.
    for (size_t i = 0; i < 2; ++i) {
        GameObject& slot = scene.CreateObject("PosisiCoin" + std::to_string(i), &t);
        slot.transform().setPosition(Vector3(cfg::kFacilitySlotsX[i], 0, z + 0.9f));
        manager.posisiSpawnCoin.push_back(&slot);
    }
    manager.maksNpc = cfg::kFacilityQueue;
    manager.levelSistem = ctx.levelSistem;
    manager.coinSpawner = ctx.coinSpawner;
}

} // namespace

void BuildFacilities(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& root = scene.CreateObject("Fasilitas", &ctx.cafe->transform());
    Transform& zones = scene.Find("Zones")->transform();

    ManagerAksi& aksi = *scene.CreateObject("ManagerAksi", &root.transform()).AddComponent<ManagerAksi>();
    aksi.gameVariable = ctx.gameVariable;
    const Ref<GameVariable> game = ctx.gameVariable;
    for (const cfg::FacilityConfig& c : cfg::kFacilities) {
        AktifasiKasir& zone = BuildZone(ctx, zones, c.zone.name, c.zone.position, c.zone.price,
                                        c.zone.minimumLevel, c.zone.increaseLevel);
        OfferOnLevelUp(*ctx.levelSistem, zone);
        // Both units hang under the zone; the configuration must hold two unit names and two z
        // values for them.
        UnitFasilitas& unit = Unit(ctx, zone.transform(), c, 0);
        UnitFasilitas& second = Unit(ctx, zone.transform(), c, 1);
        zone.buildObj = &unit.gameObject();
        // The zone pops the first unit in; the second comes with it, at the purchase and at every start.
        second.gameObject().SetActive(false);
        const Ref<GameObject> secondRef(&second.gameObject());
        // A bought zone may raise onAktif twice at start; this listener and the ownership ones
        // below just set a value, so a repeat changes nothing.
        zone.onAktif.AddListener([secondRef] {
            if (secondRef) secondRef->SetActive(true);
        });
        GameObject& managerObject = scene.CreateObject(c.manager, &root.transform());
        switch (c.kind) {
        case cfg::FacilityKind::Toilet: {
            auto& m = *managerObject.AddComponent<ToiletManager>();
            // The casts hold because Unit chose the component type from the same c.kind.
            m.listUnitToilet.push_back(static_cast<UnitToilet*>(&unit));
            m.listUnitToilet.push_back(static_cast<UnitToilet*>(&second));
            aksi.toiletManager = &m;
            Queue(ctx, m, root.transform(), c.z);
            zone.onAktif.AddListener([game] {
                if (game) game->PunyaToilet = true;
            });
            break;
        }
        case cfg::FacilityKind::Kasur: {
            auto& m = *managerObject.AddComponent<RestRoomManager>();
            m.listUnitKasur.push_back(static_cast<UnitKasur*>(&unit));
            m.listUnitKasur.push_back(static_cast<UnitKasur*>(&second));
            aksi.restRoomManager = &m;
            Queue(ctx, m, root.transform(), c.z);
            zone.onAktif.AddListener([game] {
                if (game) game->PunyaKasur = true;
            });
            break;
        }
        case cfg::FacilityKind::MesinCapit: {
            auto& m = *managerObject.AddComponent<MesinCapitManager>();
            m.listUnitMesinCapit.push_back(static_cast<UnitMesinCapit*>(&unit));
            m.listUnitMesinCapit.push_back(static_cast<UnitMesinCapit*>(&second));
            aksi.mesinCapitManager = &m;
            Queue(ctx, m, root.transform(), c.z);
            zone.onAktif.AddListener([game] {
                if (game) game->PunyaMesinCapit = true;
            });
            break;
        }
        }
    }
}

} // namespace scenes
