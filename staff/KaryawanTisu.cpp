#include "staff/KaryawanTisu.h"

#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanTisu.h"

using namespace engine;

void KaryawanTisu::Start() {
    Karyawan::Start();
    pickup = GetComponent<KaryawanTisuPickup>();
    if (!managerKaryawanTisu) managerKaryawanTisu = ManagerKaryawanTisu::Instance;
}

void KaryawanTisu::AntarPesanan(GameObject& pesanan, const std::string& id) {
    if (!TerimaTugas()) return;
    karyawanId = id;
    gameObject().setName(id);
    if (pesanan.GetComponent<UnitToilet>()) {
        MulaiTugas(MengantarTisu(&pesanan));
    } else if (pesanan.GetComponent<UnitKasur>()) {
        MulaiTugas(MengantarBantal(&pesanan));
    } else if (pesanan.GetComponent<UnitMesinCapit>()) {
        MulaiTugas(MengantarBoneka(&pesanan));
    } else {
        // Not a unit: nothing to restock.
        BebasDiTempat();
    }
}

Routine KaryawanTisu::MengantarTisu(Ref<GameObject> toilet) {
    const Ref<UnitToilet> unit = toilet->GetComponent<UnitToilet>();
    const Ref<GameObject> wc = unit->wc;
    co_await Langkah(
        Mengantar("Tisu", tempatTisu, wc ? wc : toilet, [unit] { return unit && unit->tisuHabis; }));
}

Routine KaryawanTisu::MengantarBantal(Ref<GameObject> kasur) {
    const Ref<UnitKasur> unit = kasur->GetComponent<UnitKasur>();
    const Ref<GameObject> tidur = unit->posisiTidur;
    co_await Langkah(Mengantar("Bantal", tempatBantal, tidur ? tidur : kasur,
                               [unit] { return unit && unit->bantalHabis; }));
}

Routine KaryawanTisu::MengantarBoneka(Ref<GameObject> pesanan) {
    const Ref<UnitMesinCapit> unit = pesanan->GetComponent<UnitMesinCapit>();
    // The machine is refilled at its own place, not where its customer plays.
    co_await Langkah(
        Mengantar("Boneka", tempatBoneka, pesanan, [unit] { return unit && unit->bonekaHabis; }));
}

Routine KaryawanTisu::Mengantar(std::string tagObj, Ref<GameObject> tempat, Ref<GameObject> tujuan,
                                std::function<bool()> habis) {
    co_await Langkah(CekPickup(tagObj, tempat));

    if (agent && tujuan) agent->SetDestination(tujuan->transform().position());
    SetMoveAnimator();
    // The unit may take its item as soon as the runner walks into its volume, before it arrives.
    const int bawa = currentPickup;
    while (true) {
        // A unit gone meanwhile counts as refilled by someone else.
        if (tujuan && Sampai()) {
            SetStopAnimator();
            tersedia = true;
            co_return;
        }
        if (tujuan && (habis() || currentPickup < bawa)) {
            co_await NextFrame();
            continue;
        }
        // Refilled by someone else: free at once while other units wait, else back home first.
        if (managerKaryawanTisu && managerKaryawanTisu->mencariKaryawanYangKosong) {
            tersedia = true;
            co_return;
        }
        if (agent) agent->SetDestination(posisiAwal);
        SetMoveAnimator();
        while (!Sampai())
            co_await NextFrame();
        SetStopAnimator();
        tersedia = true;
        co_return;
    }
}

Routine KaryawanTisu::CekPickup(std::string tagObj, Ref<GameObject> tujuan) {
    if (agent) agent->speed = movingSpeed;
    if (currentPickup == 0) {
        co_await Langkah(KeTempatPickup(tujuan));
        co_return;
    }
    if (pickup && pickup->IsItem(tagObj)) co_return;
    // A full stack of other kinds makes room by throwing everything away.
    if (currentPickup >= maksPickup && pickup) pickup->RemoveSemua();
    co_await Langkah(KeTempatPickup(tujuan));
}

Routine KaryawanTisu::KeTempatPickup(Ref<GameObject> tempat) {
    if (agent && tempat) agent->SetDestination(tempat->transform().position());
    SetMoveAnimator();
    while (!Sampai())
        co_await NextFrame();
    SetStopAnimator();
    // The supply point fills the stack while the runner stands in its zone.
    while (currentPickup < maksPickup)
        co_await NextFrame();
}

void KaryawanTisu::SetMoveAnimator() {
    if (!animator) return;
    animator->SetBool("Carrying", currentPickup != 0);
    animator->SetFloat("Speed", 1);
}

void KaryawanTisu::SetStopAnimator() {
    if (!animator) return;
    animator->SetBool("Carrying", currentPickup != 0);
    animator->SetFloat("Speed", 0);
}

void KaryawanTisu::AnimasiJalan(bool jalan) {
    if (jalan) {
        SetMoveAnimator();
    } else {
        SetStopAnimator();
    }
}
