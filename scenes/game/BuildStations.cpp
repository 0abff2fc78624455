/*
 * Lays out the play stations listed in the config, each under a purchase zone of its own. For each
 * entry a zone is built first, then the station beneath it with its trigger volume, seat, trash
 * box, three progress bars and one set of furniture per level. The finished station is handed back
 * to its zone and entered in the lists that the game state and the build context keep. The context
 * must already hold the café, the game variable and the level system, and the scene an object
 * called Zones, as they are used unchecked. The bar builder also serves other parts of the scene.
 */
#include "core/AktifasiKasir.h"
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "simulation/LevelMainan.h"
#include "simulation/Mainan.h"
#include "simulation/Monitor.h"

#include "platform/Navigation.h"
#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// The prefab holds a function, not a finished object, so each use builds a fresh burst in the
// scene it is given.
Prefab CleanBurstTemplate() {
    return Prefab{"PartikelBersih", [](Scene& s) -> GameObject& {
                      GameObject& burst = s.CreateObject("PartikelBersih");
                      SetLook(burst, cfg::kBurstCleanLook);
                      // Removal is scheduled at creation, so whoever spawns a burst need not keep
                      // track of it.
                      s.Destroy(&burst, cfg::kBuildBurstSeconds);
                      return burst;
                  }};
}

// The device's screen: a small world-space canvas on its front face showing the slideshow.
void Screen(GameSceneContext& ctx, GameObject& device, const cfg::StationConfig& c) {
    Scene& scene = ctx.scene;
    GameObject& canvasObject = scene.CreateObject("Layar", &device.transform());
    // This is the device's size before any level growth. The depth is the same at every level, so
    // the offset below fits the bigger devices too.
    const Vector3 size = c.device.size;
    // Half the depth reaches the face at negative z; the extra 0.01 keeps the picture from lying
    // in the same plane as the device.
    canvasObject.transform().setLocalPosition(Vector3(0, 0, -size.z * 0.5f - 0.01f));
    canvasObject.transform().setLocalEulerAngles(Vector3(0, 180, 0));
    canvasObject.transform().setLocalScale(Vector3(cfg::kStationCanvasScale));
    canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    // The rect is measured in canvas units, so the world size is divided by the scale that shrinks
    // it again: a device 1 wide gets a screen 0.9 wide, whatever the scale.
    canvasObject.AddComponent<RectTransform>()->sizeDelta =
        Vector2(size.x * 0.9f / cfg::kStationCanvasScale, size.y * 0.8f / cfg::kStationCanvasScale);

    GameObject& picture = scene.CreateObject("Gambar", &canvasObject.transform());
    Stretch(picture);
    Monitor& monitor = *canvasObject.AddComponent<Monitor>();
    monitor.waktuGantiGambar = cfg::kMonitorInterval;
    monitor.image = &Picture(picture, cfg::kMonitorPictures[0], Color(0, 0, 0, 1));
    monitor.imageObj = &picture;
    for (const char* id : cfg::kMonitorPictures)
        monitor.listGambar.push_back(id);
}

// The position is local to the station. A solid part gets a collider of the same size as its look,
// the others can be walked through.
GameObject& Part(Scene& scene, Transform& station, const char* name, const cfg::Look& look, Vector3 at,
                 bool solid) {
    GameObject& part = scene.CreateObject(name, &station);
    part.transform().setLocalPosition(at);
    SetLook(part, look);
    if (solid) part.AddComponent<BoxCollider>()->size = look.size;
    return part;
}

Mainan& Station(GameSceneContext& ctx, AktifasiKasir& zone, const cfg::StationConfig& c) {
    Scene& scene = ctx.scene;
    GameObject& station = scene.CreateObject(c.name, &zone.transform());
    station.setTag("Mainan");
    // This is a world position, so the parent zone, which lies kZoneInFront before the station,
    // does not shift it.
    station.transform().setPosition(Vector3(c.x, 0, c.z));
    Transform& t = station.transform();
    auto* volume = station.AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->center = cfg::kStationTriggerCenter;
    volume->size = cfg::kStationTriggerSize;

    Mainan& mainan = *station.AddComponent<Mainan>();
    // The config's number is cast unchecked, so it has to match the order of the TipeMainan
    // values.
    mainan.thisTipeMainan = static_cast<Mainan::TipeMainan>(c.type);
    mainan.pcZero = c.pcZero;
    mainan.waktuBermain = c.waktuBermain;
    mainan.fxBrantakan = CleanBurstTemplate();

    GameObject& seat = scene.CreateObject("PosisiDuduk", &t);
    seat.transform().setLocalPosition(cfg::kDudukLocal);
    mainan.posisiDuduk = &seat;

    // Only a box for the drops: disabled, so it is no second volume of the station.
    GameObject& trashArea = scene.CreateObject("AreaSampah", &t);
    trashArea.transform().setLocalPosition(cfg::kTrashBoxCenter);
    auto* box = trashArea.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = cfg::kTrashBoxSize;
    box->setEnabled(false);
    mainan.boxCollider = box;

    // The play, trash and mess bars over the station, hidden until each is needed.
    Ref<GameObject>* roots[] = {&mainan.progressMain, &mainan.progressKotor, &mainan.progressBrantakan};
    // The four arrays here are read with one index; an entry moved in one must be moved in all, or
    // a bar drives the wrong progress.
    Ref<Image>* fills[] = {&mainan.valueProgressMain, &mainan.valueProgressKotor,
                           &mainan.valueProgressBrantakan};
    const char* names[] = {"ProgressMain", "ProgressKotor", "ProgressBrantakan"};
    const Color colors[] = {cfg::kBarPlay, cfg::kBarTrash, cfg::kBarMess};
    for (int i = 0; i < 3; ++i) {
        GameObject* root = nullptr;
        // The bars are stacked 0.35 apart: play at the base height, trash at +0.35, mess at +0.70.
        const Vector3 at(0, cfg::kStationBarHeight + 0.35f * static_cast<float>(i), -0.6f);
        *fills[i] = &WorldBar(ctx, t, names[i], at, colors[i], true, &root);
        *roots[i] = root;
        // The root is the bar's canvas, so hiding it hides back and fill together.
        root->SetActive(false);
    }

    LevelMainan& level = *station.AddComponent<LevelMainan>();
    // Every level's desk, device and seat are built now, at the same places, and recorded under
    // their level in listKomponen, so an upgrade has its parts at hand.
    for (const cfg::StationLevel& l : c.levels) {
        LevelMainan::MainanAtribut entry;
        entry.level = l.level;
        entry.keuntungan = l.keuntungan;
        entry.hargaUpgrade = l.hargaUpgrade;
        cfg::Look device = c.device;
        device.color = l.device;
        cfg::Look seatLook = c.seat;
        seatLook.color = l.seat;
        // A better level is a bigger device.
        const float grow = 1.0f + 0.08f * static_cast<float>(l.level - 1);
        // Width and height grow by 8% a level, so level 1 gives 1.00 and level 3 gives 1.16. Depth
        // stays, which keeps the screen right at the front face.
        device.size = Vector3(device.size.x * grow, device.size.y * grow, device.size.z);
        GameObject& meja = Part(scene, t, "meja", c.meja, cfg::kMejaLocal, true);
        GameObject& perangkat = Part(scene, t, "Perangkat", device, c.deviceLocal, false);
        GameObject& kursi =
            Part(scene, t, "Kursi", seatLook, cfg::kSeatLocal + Vector3(0, seatLook.size.y * 0.5f, 0), false);
        // The screen is a child of this level's device and so follows it when it is shown or
        // hidden.
        Screen(ctx, perangkat, c);
        entry.listKomponen = {&meja, &perangkat, &kursi};
        level.listMainanAtribut.push_back(std::move(entry));
    }
    return mainan;
}

// The desk's footprint stays out of the walking mesh whether or not the station is bought, so a
// purchase needs no new bake.
void Footprint(Scene& scene, Transform& parent, const cfg::StationConfig& c) {
    GameObject& o = scene.CreateObject(std::string("Footprint") + c.name, &parent);
    // The same spot as the desk: the station's place plus the desk's local offset. The parent is
    // the café, so an inactive zone or station cannot take the obstacle along.
    o.transform().setPosition(Vector3(c.x, 0, c.z) + cfg::kMejaLocal);
    o.AddComponent<NavMeshObstacleBox>()->size = c.meja.size;
}

} // namespace

// Returns the fill image, whose fill amount is the progress shown. The canvas is handed out
// through root for callers that show and hide the whole bar; those that don't may pass null.
Image& WorldBar(GameSceneContext& ctx, Transform& parent, const char* name, Vector3 local, Color fill,
                bool back, GameObject** root) {
    Scene& scene = ctx.scene;
    GameObject& canvasObject = scene.CreateObject(name, &parent);
    canvasObject.transform().setLocalPosition(local);
    canvasObject.transform().setLocalScale(Vector3(cfg::kStationCanvasScale));
    canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>()->sizeDelta = cfg::kStationBarSize;
    canvasObject.AddComponent<FacingCamera>()->mainCamera = ctx.mainCamera;
    if (back) {
        GameObject& backObject = scene.CreateObject("Back", &canvasObject.transform());
        Stretch(backObject);
        Picture(backObject, "bar", cfg::kBarBack);
    }
    GameObject& bar = scene.CreateObject("Fill", &canvasObject.transform());
    Stretch(bar);
    Image& image = Picture(bar, "bar", fill);
    image.fillMethod = Image::FillMethod::Horizontal;
    image.setFillAmount(0);
    if (root) *root = &canvasObject;
    return image;
}

void BuildStations(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // Each station's level table gives its zone its price before the zone works out what is left.
    scene.SetExecutionOrder<LevelMainan>(LevelMainan::kExecutionOrder);
    GameObject& zones = *scene.Find("Zones");
    for (const cfg::StationConfig& c : cfg::kStations) {
        // The price passed is 0 because the station's level table supplies it later.
        AktifasiKasir& zone =
            BuildZone(ctx, zones.transform(), c.zone, Vector3(c.x, 0, c.z - cfg::kZoneInFront), 0,
                      c.minimumLevel, c.increaseLevel);
        Mainan& mainan = Station(ctx, zone, c);
        zone.buildObj = &mainan.gameObject();
        ctx.gameVariable->allMainan.push_back(&mainan);
        ctx.stations.push_back(&mainan);
        Footprint(scene, ctx.cafe->transform(), c);
        OfferOnLevelUp(*ctx.levelSistem, zone);
        // Remembers the marked station and its zone for other builders; if several entries were
        // marked, the last would win.
        if (c.pcZero) {
            ctx.zonePc1 = &zone;
            ctx.pcZero = &mainan;
        }
    }
}

} // namespace scenes
