/*
 * Plays out a visit to the machine as a timed routine and keeps the doll count and its signs in
 * step. AnimasiMain takes one doll near the end, CekBoneka turns the new count into the empty
 * flag, the signs, a restock request and camera cues, and Selesai runs last.
 */
#include "simulation/UnitMesinCapit.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/SaveCheck.h"
#include "simulation/NpcPelanggan.h"

#include "platform/Tween.h"

using namespace engine;

UnitMesinCapit::UnitMesinCapit() {
    Method("CekBoneka", [this] { CekBoneka(); });
}

Routine UnitMesinCapit::AnimasiMain(Ref<NpcPelanggan> npc) {
    co_await WaitForSeconds(0.25f);

    // The customer may be gone by the time a wait ends, so npc is tested anew before it is used.
    if (npc && posisiMain) {
        Tween::Move(npc->transform(), posisiMain->transform().position(), 0.5f);
        npc->Berdiri(posisiMain->transform());
    }
    Tampil(indikatorTidur, true);
    co_await WaitForSeconds(6.0f);

    if (npc) npc->Kembali();
    Tampil(indikatorTidur, false);
    co_await WaitForSeconds(5.0f);

    // Taken before the check, so the last doll brings 1 to 0 and CekBoneka reports empty at once.
    jumlahBoneka -= 1;
    CekBoneka();
    Selesai();
    co_await NextFrame();
}

void UnitMesinCapit::CekBoneka() {
    if (jumlahBoneka > 0) {
        bonekaHabis = false;
        Tampil(boneka, true);
        Tampil(indikatorBonekaHabis, false);
        Tampil(indikatorTriggerPlayer, false);
        return;
    }
    bonekaHabis = true;
    Tampil(boneka, false);
    Tampil(indikatorBonekaHabis, true);
    Tampil(indikatorTriggerPlayer, true);
    if (changeCamera) changeCamera->ShowTempatBoneka();
    MintaRestock();
    if (gameVariable && gameVariable->KaryawanTisu) return;
    if (changeCamera && posisiMain) changeCamera->Change(posisiMain->transform());
}

void UnitMesinCapit::DelayCekBoneka() {
    Invoke("CekBoneka", 2.0f);
}

// The signs stay as they are until CekBoneka next runs.
void UnitMesinCapit::Isi() {
    bonekaHabis = false;
    jumlahBoneka = kStokPenuh;
}

void UnitMesinCapit::describeSave(SaveFields& save) {
    save.field("jumlahBoneka", jumlahBoneka);
    SaveCheck::NotNegative(save, "UnitMesinCapit", "jumlahBoneka", jumlahBoneka);
}
