#include "core/SaveGame.h"

#include "core/AktifasiKasir.h"
#include "core/IObjektifSave.h"
#include "services/CloudGameplay.h"

#include "platform/Save.h"
#include "platform/Settings.h"

using namespace engine;

SaveGame::SaveGame() {
    Method("Save", [this] { Save(); });
    Method("SaveClouud", [this] { SaveClouud(); });
}

void SaveGame::Awake() {
    // A duplicate destroys its object but still loads.
    RegisterSingleton(this);
    SceneSaver::LoadAll(scene(), kFile);
}

void SaveGame::Start() {
    if (aktifRepeat) {
        InvokeRepeating("Save", 30.0f, 30.0f);
        InvokeRepeating("SaveClouud", 300.0f, 300.0f);
    }
    StartCoroutine(RestoreHiddenZones());
}

Routine SaveGame::RestoreHiddenZones() {
    // After the first frame every zone shown at start has started; the rest are hidden.
    co_await NextFrame();
    AktifasiKasir::RestoreHiddenZones(scene());
}

void SaveGame::Update() {
    // The lines of a write that failed on the writer thread.
    SaveLibrary::current().ReportWrites();
    if (Input::GetKeyDown(KeyCode::F3)) Save();
}

void SaveGame::OnDestroy() {
    SaveLibrary::current().WaitForWrites();
    SaveLibrary::current().ReportWrites();
}

void SaveGame::Save() {
    if (auto* objektif = dynamic_cast<IObjektifSave*>(objektifMisi.get())) objektif->KetikaSaveObjektif();
    // The frame only takes the snapshot; encoding and writing it would hold the frame up.
    SceneSaver::SaveAllInBackground(scene(), kFile, snapshot_);
}

void SaveGame::SaveClouud() {
    if (cloudGameplay) cloudGameplay->AutomaticSaveToCloud();
}

void SaveGame::CancelSave() {
    CancelInvoke("Save");
    CancelInvoke("SaveClouud");
}

bool SaveGame::SaveOnQuit() {
    if (!World::exists() || !Instance || !Settings::current().saveOnQuit) return false;
    Instance->Save();
    SaveLibrary::current().WaitForWrites();
    SaveLibrary::current().ReportWrites();
    return true;
}
