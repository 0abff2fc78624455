/*
 * Builds the game scene in a headless runner, changes its components to those of a finished game
 * and lets the game's saver write them out. The same finished state can be set directly on a live
 * scene, and a run folder can be prepared with settings beside the save.
 */
#include "support/FullCafe.h"

#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "core/SaveGame.h"
#include "core/Tralis.h"
#include "scenes/SceneList.h"
#include "services/SettingGame.h"
#include "simulation/NpcSpawner.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/Settings.h"

#include <cstdio>

namespace support {

void WriteFullCafeSave(const std::filesystem::path& folder, const PictureState& picture) {
    using namespace engine;
    // Built and created, but not a frame run: every saved field holds the scene's own default, and
    // the zones' prices are those the stations' level tables gave them.
    HeadlessRunner runner;
    scenes::AddScenesToBuild(runner.world().scenes());
    SaveLibrary::current().setFolder(folder);
    // An earlier save has to go before the scene loads, or its values could stand in for the
    // defaults.
    SaveLibrary::current().DeleteFile(SaveGame::kFile);
    runner.Load(scenes::kGameScene);
    Scene& scene = runner.scene();
    for (AktifasiKasir* zone : scene.FindObjectsOfType<AktifasiKasir>(true)) {
        // currentPrice is the amount already paid, so equal to price means nothing is left to pay.
        zone->currentPrice = zone->price;
        zone->aktif = true;
    }
    if (ObjektifMisi* misi = scene.FindObjectOfType<ObjektifMisi>(true)) {
        // Sized from isi, so there is one entry for each objective whatever length the list had
        // before.
        misi->listSaveObjektif->assign(misi->isi.size(), true);
        *misi->listObjektif = *misi->listSaveObjektif;
    }
    if (LevelSistem* level = scene.FindObjectOfType<LevelSistem>(true)) {
        level->currentLevel = level->maxLevel;
        level->currentProgress = 0;
    }
    if (NpcSpawner* spawner = scene.FindObjectOfType<NpcSpawner>(true)) spawner->firstSpawn = true;
    // Such a player has long seen the gate roll up and every supply place shown twice.
    for (Tralis* gate : scene.FindObjectsOfType<Tralis>(true))
        gate->firstOpen = true;
    if (ChangeCamera* visits = scene.FindObjectOfType<ChangeCamera>(true)) {
        for (int* shown : {&visits->jumlahTempatKopi, &visits->jumlahTempatTisu, &visits->jumlahTempatBantal,
                           &visits->jumlahTempatCola, &visits->jumlahTempatMie, &visits->jumlahTempatBoneka})
            *shown = 2;
    }
    // Coin and gem are written even when zero, so a default picture empties the wallet.
    if (GameVariable* wallet = scene.FindObjectOfType<GameVariable>(true)) {
        wallet->coin = picture.coin;
        wallet->gem = picture.gem;
    }
    if (SettingGame* setting = scene.FindObjectOfType<SettingGame>(true);
        setting && picture.cameraDistance > 0)
        setting->cameraDistance = picture.cameraDistance;
    SceneSaver::SaveAll(scene, SaveGame::kFile);
}

// The scene must hold an ObjektifMisi and a LevelSistem. The objective list keeps its length here;
// only its entries change.
void BuyEverything(engine::Scene& scene, int level) {
    ObjektifMisi& misi = *scene.FindObjectOfType<ObjektifMisi>(true);
    for (size_t i = 0; i < misi.listObjektif->size(); ++i)
        (*misi.listObjektif)[i] = true;
    scene.FindObjectOfType<LevelSistem>(true)->currentLevel = level;
    for (AktifasiKasir* zone : scene.FindObjectsOfType<AktifasiKasir>(true))
        zone->aktif = true;
}

void PrepareFullCafe(const std::filesystem::path& folder) {
    using namespace engine;
    // The folder must exist already, as fopen creates none.
    if (std::FILE* f = std::fopen((folder / "settings.json").c_str(), "wb")) {
        std::fputs(R"({"save": {"repeat": true}})", f);
        std::fclose(f);
    }
    Settings::setPath(folder / "settings.json");
    WriteFullCafeSave(folder);
}

} // namespace support
