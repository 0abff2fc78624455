#include "support/FullCafe.h"

#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "core/SaveGame.h"
#include "scenes/SceneList.h"
#include "simulation/NpcSpawner.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"

namespace support {

void WriteFullCafeSave(const std::filesystem::path& folder) {
    using namespace engine;
    // Built and created, but not a frame run: every saved field holds the scene's own default, and
    // the zones' prices are those the stations' level tables gave them.
    HeadlessRunner runner;
    scenes::AddScenesToBuild(runner.world().scenes());
    SaveLibrary::current().setFolder(folder);
    SaveLibrary::current().DeleteFile(SaveGame::kFile);
    runner.Load(scenes::kGameScene);
    Scene& scene = runner.scene();
    for (AktifasiKasir* zone : scene.FindObjectsOfType<AktifasiKasir>(true)) {
        zone->currentPrice = zone->price;
        zone->aktif = true;
    }
    if (ObjektifMisi* misi = scene.FindObjectOfType<ObjektifMisi>(true)) {
        misi->listSaveObjektif->assign(misi->isi.size(), true);
        *misi->listObjektif = *misi->listSaveObjektif;
    }
    if (LevelSistem* level = scene.FindObjectOfType<LevelSistem>(true)) {
        level->currentLevel = level->maxLevel;
        level->currentProgress = 0;
    }
    if (NpcSpawner* spawner = scene.FindObjectOfType<NpcSpawner>(true)) spawner->firstSpawn = true;
    SceneSaver::SaveAll(scene, SaveGame::kFile);
}

void HireCashierWithoutZone() {
    if (GameVariable::Instance) GameVariable::Instance->KaryawanKasir = true;
}

} // namespace support
