/*
 * Sets up the customer side of the café: where customers appear, queue, pay and leave, and the
 * recipe for one customer. BuildQueue hangs everything under one root object and copies the shared
 * references it needs out of the context, so the game variables, mission objective, main camera
 * and cashier desk zone must be in the context before it runs. It puts the spawner and the cashier
 * trigger back into the context for other builders. No customer is made here: the spawner receives
 * a Prefab whose function builds the body, stats, head point and need bubble when it is run.
 * Spawning begins with the desk zone's activation event.
 */
#include "core/AktifasiKasir.h"
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "core/ObjektifMisi.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/SceneVisuals.h"
#include "scenes/game/UiParts.h"
#include "simulation/MejaKasirTrigger.h"
#include "simulation/NpcDestroyer.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"
#include "simulation/TriggerNpcKasir.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// The position goes through setPosition, not the setLocalPosition used for the bubble, so the
// point is given in world space and does not shift with the parent it is filed under.
GameObject& Place(Scene& scene, Transform& parent, const std::string& name, Vector3 at) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().setPosition(at);
    return o;
}

// The object itself stands at the centre and the collider keeps its own offset untouched, so the
// box extends half of size to each side of that point. As a trigger it reports overlaps without
// blocking movement.
GameObject& Volume(Scene& scene, Transform& parent, const char* name, Vector3 center, Vector3 size) {
    GameObject& o = Place(scene, parent, name, center);
    auto* box = o.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

// Returns a recipe, not an object: each run of the function makes a fresh smoke object in the
// scene it is given, without a parent.
Prefab SmokeTemplate() {
    return Prefab{"PartikelRokok", [](Scene& s) -> GameObject& {
                      GameObject& smoke = s.CreateObject("PartikelRokok");
                      SetLook(smoke, cfg::kSmokeLook);
                      return smoke;
                  }};
}

// The need bubble: a world-space canvas over the head, hidden until a need starts, with a sign and a
// countdown bar per need.
void Bubble(Scene& s, GameObject& npc, NpcPelanggan& c, Ref<SceneCamera> camera) {
    // Parented to the customer, so the bubble moves with it and needs no position updates of its
    // own.
    GameObject& root = s.CreateObject("Canvas", &npc.transform());
    root.transform().setLocalPosition(Vector3(0, cfg::kBubbleHeight, 0));
    // The canvas is laid out in interface units; this scale brings it down to world size over the
    // head.
    root.transform().setLocalScale(Vector3(cfg::kBubbleScale));
    Canvas& canvas = *root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    root.AddComponent<RectTransform>()->sizeDelta = cfg::kBubbleSize;
    root.AddComponent<FacingCamera>()->mainCamera = camera;
    c.canvasss = &canvas;
    c.canvas = &root;

    // Both arrays hold the addresses of the customer's fields and run parallel to kNeedSigns:
    // index 1 fills indikatorRokok and imageDurasiRokok. Reordering the config without reordering
    // these would show the wrong sign for a need, and the config may hold no more than the five
    // entries listed here.
    Ref<GameObject>* signs[] = {&c.indikatorTidur, &c.indikatorRokok, &c.indikatorKopi, &c.indikatorCola,
                                &c.indikatorMie};
    Ref<Image>* bars[] = {&c.imageDurasiTidur, &c.imageDurasiRokok, &c.imageDurasiPesanKopi,
                          &c.imageDurasiPesanCola, &c.imageDurasiPesanMie};
    for (size_t i = 0; i < cfg::kNeedSigns.size(); ++i) {
        const cfg::NeedSign& n = cfg::kNeedSigns[i];
        GameObject& sign = s.CreateObject(n.name, &root.transform());
        ui::Stretch(sign);
        ui::Picture(sign, "panel", n.color);
        GameObject& label = s.CreateObject("Text", &sign.transform());
        ui::Rect(label, {0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        ui::Label(label, cfg::kBubbleFontSize, n.text);
        GameObject& bar = s.CreateObject("Fill", &sign.transform());
        // The bar covers 5% to 25% of the sign's height and the label starts at 30%, so the two do
        // not overlap at any sign size.
        ui::Rect(bar, {0.05f, 0.05f}, {0.95f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Image& fill = ui::Picture(bar, "bar", cfg::kBarPlay);
        // With a horizontal fill the countdown can be shown by changing the fill amount, leaving
        // the bar's rectangle as it is.
        fill.fillMethod = Image::FillMethod::Horizontal;
        *signs[i] = &sign;
        *bars[i] = &fill;
        // Each sign is switched off separately from the canvas, so showing a need takes both: the
        // canvas on and that need's sign on. Otherwise opening the bubble would show all signs on
        // top of each other.
        sign.SetActive(false);
    }
    root.SetActive(false);
}

// The camera reference is captured by value, because the function inside the Prefab can run long
// after this call has returned.
Prefab CustomerTemplate(Ref<SceneCamera> camera) {
    return Prefab{"NpcPelanggan", [camera](Scene& s) -> GameObject& {
                      GameObject& npc = s.CreateObject("NpcPelanggan");
                      npc.setTag("NpcPelanggan");
                      // Its volume is where the player serves its needs; it blocks nobody.
                      auto* body = npc.AddComponent<CapsuleCollider>();
                      body->isTrigger = true;
                      body->radius = cfg::kNpcRadius;
                      body->height = cfg::kNpcHeight;
                      // A capsule is centred on its object by default; lifting it by half its
                      // height puts its lower end at the customer's origin. With a height of 2 the
                      // centre is at 1 and the capsule spans 0 to 2.
                      body->center = Vector3(0, cfg::kNpcHeight * 0.5f, 0);
                      auto* agent = npc.AddComponent<NavMeshAgent>();
                      // The agent uses the same radius and height as the capsule, so the space
                      // used for path finding matches the volume the player touches.
                      agent->radius = cfg::kNpcRadius;
                      agent->height = cfg::kNpcHeight;
                      agent->speed = cfg::kNpcSpeed;
                      agent->acceleration = cfg::kNpcAcceleration;
                      agent->angularSpeed = cfg::kNpcAngularSpeed;
                      npc.AddComponent<Animator>();
                      AddCustomerLook(npc);
                      NpcPelanggan& c = *npc.AddComponent<NpcPelanggan>();
                      c.waktuBangunin = cfg::kWaktuBangunin;
                      c.waktuBanguninRokok = cfg::kWaktuBanguninRokok;
                      c.waktuNungguPesanan = cfg::kWaktuNungguPesanan;
                      c.chancePesanKopi = cfg::kChancePesanKopi;
                      c.chancePesanMie = cfg::kChancePesanMie;
                      c.chanceKeToilet = cfg::kChanceKeToilet;
                      c.chanceKeKasur = cfg::kChanceKeKasur;
                      c.chanceKeMesinCapit = cfg::kChanceKeMesinCapit;
                      // Only the recipe is stored on the customer; no smoke object exists until it
                      // is run.
                      c.templatePartikelRokok = SmokeTemplate();
                      GameObject& head = s.CreateObject("HeadPos", &npc.transform());
                      head.transform().setLocalPosition(cfg::kHeadLocal);
                      // Bubble and HeadPos are separate children: one carries the canvas, this one
                      // is a bare point the customer can look up through headPos.
                      c.headPos = &head;
                      Bubble(s, npc, c, camera);
                      return npc;
                  }};
}

} // namespace

void BuildQueue(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& root = scene.CreateObject("Pelanggan");
    Transform& t = root.transform();

    // Made before the cashier trigger and the desk listener, since both keep a reference to it.
    NpcSpawner& spawner = *scene.CreateObject("NpcSpawner", &t).AddComponent<NpcSpawner>();
    ctx.npcSpawner = &spawner;
    spawner.gameVariable = ctx.gameVariable;
    spawner.spawnInterval = cfg::kSpawnInterval;
    spawner.maxNpc = cfg::kMaxNpc;
    spawner.objektifMisi = ctx.objektifMisi;
    spawner.templateNpc = CustomerTemplate(ctx.mainCamera);
    spawner.firstSpawnPoint = &Place(scene, t, "FirstSpawnPoint", cfg::kFirstSpawnPoint);
    spawner.posisiSpawn = &Place(scene, t, "PosisiSpawn", cfg::kSpawnPoint);
    spawner.posisiEnd = &Place(scene, t, "PosisiEnd", cfg::kExitPoint);
    // Slots are appended in config order, so posisiAntri[i] is always the point built from
    // kQueueSlots[i]; the order of the config is the order of the list.
    for (size_t i = 0; i < cfg::kQueueSlots.size(); ++i)
        spawner.posisiAntri.push_back(
            &Place(scene, t, "PosisiAntri" + std::to_string(i), cfg::kQueueSlots[i]));

    // The box is raised by half its height so that it stands on the exit point instead of being
    // half sunk below it: with a height of 2 its centre is 1 above the point. It shares its spot
    // with PosisiEnd, so a customer walking to that point enters the volume.
    Volume(scene, t, "Exit", cfg::kExitPoint + Vector3(0, cfg::kExitTrigger.y * 0.5f, 0), cfg::kExitTrigger)
        .AddComponent<NpcDestroyer>();

    GameObject& kasir = Volume(scene, t, "TriggerNpcKasir", cfg::kKasirTriggerCenter, cfg::kKasirTriggerSize);
    TriggerNpcKasir& cashier = *kasir.AddComponent<TriggerNpcKasir>();
    ctx.triggerNpcKasir = &cashier;
    cashier.gameVariable = ctx.gameVariable;
    cashier.npcSpawner = &spawner;
    // The coin points are children of the cashier volume, yet their coordinates are world
    // positions, as with the other points made by Place.
    for (size_t i = 0; i < cfg::kKasirCoinSlots.size(); ++i)
        cashier.posisiSpawnCoin.push_back(
            &Place(scene, kasir.transform(), "PosisiCoin" + std::to_string(i), cfg::kKasirCoinSlots[i]));

    Volume(scene, t, "MejaKasirTrigger", cfg::kMejaKasirTriggerCenter, cfg::kMejaKasirTriggerSize)
        .AddComponent<MejaKasirTrigger>()
        ->gameVariable = ctx.gameVariable;

    // The cashier desk opens the café: customers start coming once it is bought.
    const Ref<NpcSpawner> spawnerRef(&spawner);
    // The listener keeps a Ref and tests it on each call, so an activation with no spawner left
    // behind the Ref does nothing. The zone is dereferenced here, so it must already exist.
    ctx.zoneMejaKasir->onAktif.AddListener([spawnerRef] {
        if (spawnerRef) spawnerRef->SpawnPertama();
    });
}

} // namespace scenes
