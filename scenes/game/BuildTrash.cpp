/*
 * Builds the trash side of the café: a spawner with one prefab per entry of kTrashTemplates, and
 * the bins at the places in kBins. The spawner is handed on through ctx.trashSpawner, the bins
 * through gameVariable's allTempatSampah, so ctx.gameVariable and ctx.cafe must be set before
 * BuildTrash runs.
 */
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "simulation/ItemSampah.h"
#include "simulation/TempatSampah.h"
#include "simulation/TrashSpawner.h"

#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Render.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Prefab TrashTemplate(const cfg::TrashLook& t) {
    // The look is captured by value, so the prefab doesn't depend on the reference passed in when
    // it makes an item later.
    return Prefab{t.name, [t](Scene& s) -> GameObject& {
                      GameObject& item = s.CreateObject(t.name);
                      item.setTag("Sampah");
                      SetLook(item, t.look);
                      // SetLook has to come first: the outline is set on the Visual found
                      // afterwards, and an item without one is left without an outline.
                      if (Visual* v = item.GetComponent<Visual>()) v->outline = true;
                      auto* box = item.AddComponent<BoxCollider>();
                      box->isTrigger = true;
                      box->size = t.look.size;
                      item.AddComponent<Rigidbody>();
                      item.AddComponent<ItemSampah>();
                      return item;
                  }};
}

// The place is a world position, while the parts hung on the bin use local ones. The index keeps
// names apart from each other and from the parent, which is plain "TempatSampah".
void Bin(GameSceneContext& ctx, Transform& parent, size_t index, Vector3 at) {
    Scene& scene = ctx.scene;
    GameObject& bin = scene.CreateObject("TempatSampah" + std::to_string(index), &parent);
    bin.transform().setPosition(at);
    SetLook(bin, cfg::kBinLook);
    auto* volume = bin.AddComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->size = cfg::kBinTrigger;
    // Raised by half its height so the volume stands on the floor: a height of 2.0 gives a centre
    // at y 1.0, covering 0 to 2.
    volume->center = Vector3(0, cfg::kBinTrigger.y * 0.5f, 0);
    GameObject& footprint = scene.CreateObject("Footprint", &bin.transform());
    // The obstacle takes the body's size, 0.8 across, not the trigger's 1.8, so agents can still
    // walk into the trigger's outer part.
    footprint.AddComponent<NavMeshObstacleBox>()->size = cfg::kBinLook.size;

    TempatSampah& tempat = *bin.AddComponent<TempatSampah>();
    GameObject& coin = scene.CreateObject("PosisiSpawnCoin", &bin.transform());
    coin.transform().setLocalPosition(Vector3(0, 1.6f, 0));
    tempat.posisiSpawmCoin = &coin;
    GameObject& unload = scene.CreateObject("PosisiTriggerSampah", &bin.transform());
    unload.transform().setLocalPosition(cfg::kBinUnloadLocal);
    tempat.posisiTriggerSampah = &unload;

    // Only the fill shows, while someone unloads here.
    Image& bar = WorldBar(ctx, bin.transform(), "Canvas", {0, 1.4f, 0}, cfg::kBarTrash, false);
    tempat.imageFillProgressSampah = &bar;

    ctx.gameVariable->allTempatSampah.push_back(&bin);
}

} // namespace

void BuildTrash(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    scene.SetExecutionOrder<TrashSpawner>(TrashSpawner::kExecutionOrder);
    TrashSpawner& spawner = *scene.CreateObject("TrashSpawner").AddComponent<TrashSpawner>();
    ctx.trashSpawner = &spawner;
    spawner.spawnHeight = cfg::kTrashSpawnHeight;
    for (const cfg::TrashLook& t : cfg::kTrashTemplates)
        spawner.trashListTemplate.push_back(TrashTemplate(t));

    GameObject& bins = scene.CreateObject("TempatSampah", &ctx.cafe->transform());
    for (size_t i = 0; i < cfg::kBins.size(); ++i)
        Bin(ctx, bins.transform(), i, cfg::kBins[i]);
}

} // namespace scenes
