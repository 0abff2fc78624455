/*
 * Walks a customer through a toilet visit on fixed waits, swinging the door as it goes, and tracks
 * the tissue left. The routine does not test whether a walk has arrived, so the waits have to suit
 * the distances. CekTisu turns the count into the empty flag, the signs and a restock request.
 */
#include "simulation/UnitToilet.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/SaveCheck.h"
#include "simulation/NpcPelanggan.h"

using namespace engine;

UnitToilet::UnitToilet() {
    Method("CekTisu", [this] { CekTisu(); });
}

void UnitToilet::Pintu(bool buka) {
    if (!pintuToilet) return;
    // A swing still under way is stopped first, so two tweens do not turn the door against each
    // other.
    tweenPintu_.Kill();
    tweenPintu_ = Tween::LocalRotate(pintuToilet->transform(), Vector3(0, buka ? rotateY : 0.0f, 0), 1.0f);
}

Routine UnitToilet::AnimasiMasukToilet(Ref<NpcPelanggan> npc) {
    if (npc) npc->Stop();
    Pintu(true);
    co_await WaitForSeconds(0.5f);

    if (npc && wc) npc->KeSebuahTempat(wc->transform().position());
    co_await WaitForSeconds(1.0f);

    Pintu(false);
    if (npc && wc) npc->Duduk(wc->transform());
    co_await WaitForSeconds(3.0f);

    if (npc && posisiPintu) npc->KeSebuahTempat(posisiPintu->transform().position());
    Pintu(true);
    co_await WaitForSeconds(1.0f);

    Pintu(false);
    if (npc) npc->Kembali();
    // The tissue is taken as the customer leaves, 5.5 s into the routine and 3 s before Selesai;
    // going from 1 to 0 asks for a restock here.
    jumlahTisu -= 1;
    CekTisu();
    co_await WaitForSeconds(3.0f);

    Selesai();
}

void UnitToilet::CekTisu() {
    if (jumlahTisu > 0) {
        tisuHabis = false;
        Tampil(indikatorTisuHabis, false);
        Tampil(indikatorTriggerPlayer, false);
        return;
    }
    tisuHabis = true;
    Tampil(indikatorTisuHabis, true);
    Tampil(indikatorTriggerPlayer, true);
    MintaRestock();
    // With a supply runner hired the toilet shows nothing: the runner goes.
    if (gameVariable && gameVariable->KaryawanTisu) return;
    if (changeCamera) {
        if (posisiPintu) changeCamera->Change(posisiPintu->transform());
        changeCamera->ShowTempatTisu();
    }
}

void UnitToilet::DelayCekTisu() {
    Invoke("CekTisu", 2.0f);
}

void UnitToilet::Isi() {
    tisuHabis = false;
    jumlahTisu = kStokPenuh;
}

void UnitToilet::describeSave(SaveFields& save) {
    save.field("jumlahTisu", jumlahTisu);
    SaveCheck::NotNegative(save, "UnitToilet", "jumlahTisu", jumlahTisu);
}
