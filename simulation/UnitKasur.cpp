/*
 * Plays a customer's sleep on the bed, takes one pillow per use and switches between the stocked
 * and the empty state. CekBantal derives that state from jumlahBantal after a use, a refill or a
 * delayed check.
 */
#include "simulation/UnitKasur.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/SaveCheck.h"
#include "simulation/NpcPelanggan.h"

#include "platform/Tween.h"

using namespace engine;

UnitKasur::UnitKasur() {
    // Binds the name that DelayCekBantal passes to Invoke; the two strings must stay equal.
    Method("CekBantal", [this] { CekBantal(); });
}

Routine UnitKasur::AnimasiTidur(Ref<NpcPelanggan> npc) {
    co_await WaitForSeconds(0.25f);

    if (npc && posisiTidur) {
        Tween::Move(npc->transform(), posisiTidur->transform().position(), 0.5f);
        npc->Tiduran(posisiTidur->transform());
    }
    Tampil(indikatorTidur, true);
    co_await WaitForSeconds(6.0f);

    if (npc) npc->Kembali();
    Tampil(indikatorTidur, false);
    // The bed stays reserved for these 5 seconds after the customer is sent back, about 11.25 in
    // all.
    co_await WaitForSeconds(5.0f);

    // Taken even if the customer was destroyed meanwhile. From 3, the third use reaches 0 and
    // CekBantal asks for a restock.
    jumlahBantal -= 1;
    CekBantal();
    Selesai();
    co_await NextFrame();
}

void UnitKasur::CekBantal() {
    if (jumlahBantal > 0) {
        bantalHabis = false;
        Tampil(bantal, true);
        Tampil(indikatorBantalHabis, false);
        Tampil(indikatorTriggerPlayer, false);
        return;
    }
    bantalHabis = true;
    Tampil(bantal, false);
    Tampil(indikatorBantalHabis, true);
    Tampil(indikatorTriggerPlayer, true);
    if (changeCamera) changeCamera->ShowTempatBantal();
    MintaRestock();
    // The request goes out either way; only without KaryawanTisu does the camera also turn to the
    // bed.
    if (gameVariable && gameVariable->KaryawanTisu) return;
    if (changeCamera && posisiTidur) changeCamera->Change(posisiTidur->transform());
}

void UnitKasur::DelayCekBantal() {
    Invoke("CekBantal", 2.0f);
}

void UnitKasur::Isi() {
    bantalHabis = false;
    jumlahBantal = kStokPenuh;
}

void UnitKasur::describeSave(SaveFields& save) {
    save.field("jumlahBantal", jumlahBantal);
    SaveCheck::NotNegative(save, "UnitKasur", "jumlahBantal", jumlahBantal);
}
