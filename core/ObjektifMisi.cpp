/*
 * Keeps one done flag per objective and works on the first flag still false. Loaded flags arrive
 * in a separate list, and Awake copies them into the live one; Start then shows the objects of
 * finished objectives and hides the others. SetObjektif announces the open objective, shows its
 * objects and points the camera at them. CompletedObjektif only sets a flag, so moving on to the
 * next objective takes another SetObjektif call.
 */
#include "core/ObjektifMisi.h"

#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/NotifikasiSistem.h"

#include <algorithm>

using namespace engine;

// Invoke finds its target by name, so both delayed methods are registered here.
ObjektifMisi::ObjektifMisi() {
    Method("SetObjektif", [this] { SetObjektif(); });
    Method("ShowPeringatan", [this] { ShowPeringatan(); });
}

void ObjektifMisi::Awake() {
    // A duplicate destroys itself but still restores.
    RegisterSingleton(this);
    // Compares the pointers, not the flags: one shared list has nothing to copy.
    if (listSaveObjektif == listObjektif) return;
    // A save from a scene with more objectives than this one: the extra flags have no objective.
    const size_t n = std::min(listSaveObjektif->size(), listObjektif->size());
    // With 3 saved flags and 5 live ones, the first 3 are overwritten and the last 2 keep the
    // scene's values.
    for (size_t i = 0; i < n; ++i)
        (*listObjektif)[i] = (*listSaveObjektif)[i];
}

void ObjektifMisi::Start() {
    if (buttonMulaiObjektif) {
        buttonMulaiObjektif->onClick.AddListener([self = Ref<ObjektifMisi>(this)] {
            if (self) self->SetObjektif();
        });
    }
    const size_t n = std::min(listObjektif->size(), isi.size());
    for (size_t i = 0; i < n; ++i) {
        const bool done = (*listObjektif)[i];
        for (const Ref<GameObject>& objek : isi[i].Objek)
            if (objek) objek->SetActive(done);
    }
    Invoke("ShowPeringatan", 1.0f);
}

void ObjektifMisi::SetObjektif() {
    const auto& flags = *listObjektif;
    // Flags {true, false, true} give index 1: a later objective finished early does not hide an
    // earlier gap.
    const auto open = std::find(flags.begin(), flags.end(), false);
    if (open == flags.end()) return;
    const auto i = static_cast<size_t>(open - flags.begin());
    if (i >= isi.size()) return;
    const Objektif& objektif = isi[i];
    if (notifikasiSistem) notifikasiSistem->ShowNotifikasi(objektif.Pesan);
    for (const Ref<GameObject>& objek : objektif.Objek) {
        if (!objek) continue;
        objek->SetActive(true);
        const AktifasiKasir* zone = objek->GetComponent<AktifasiKasir>();
        // A zone already active needs no visit, so the camera skips it.
        if ((!zone || !zone->aktif) && changeCamera) changeCamera->Change(objek->transform());
    }
}

// The objective is chosen when the delay in seconds ends, so one completed meanwhile is passed
// over.
void ObjektifMisi::ShowObjektif(int delay) {
    Invoke("SetObjektif", static_cast<float>(delay));
}

void ObjektifMisi::CompletedObjektif(int index) {
    if (index < 0 || index >= static_cast<int>(listObjektif->size())) {
        Debug::LogWarning("ObjektifMisi: no objective {}", index);
        return;
    }
    (*listObjektif)[static_cast<size_t>(index)] = true;
}

// SaveGame::Save calls this before its snapshot, so the file gets the flags set since loading.
void ObjektifMisi::KetikaSaveObjektif() {
    listSaveObjektif = listObjektif;
}

void ObjektifMisi::describeSave(SaveFields& save) {
    save.field("listSaveObjektif", *listSaveObjektif);
}

void ObjektifMisi::ShowPeringatan() {
    if (panelPeringatan) panelPeringatan->SetActive(true);
}
