/*
 * Runs a cleaning job as one coroutine with nested steps. BersihkanMainan claims the employee and
 * starts Membersihkan, which walks to the station, collects trash through SampaiDiMainan, may go
 * on to KeTempatSampah, and ends in Kembali, which frees the employee. Nested steps go through
 * Langkah so that they stop with the job. currentPickup carries over between jobs, so a small load
 * stays on the back for a later trip.
 */
#include "staff/KaryawanBersihBersih.h"

#include "core/GameVariable.h"
#include "simulation/ItemSampah.h"
#include "simulation/Mainan.h"
#include "simulation/TempatSampah.h"
#include "staff/KaryawanSampahPickup.h"
#include "staff/ManagerKaryawanCleaner.h"

#include <limits>

using namespace engine;

void KaryawanBersihBersih::Start() {
    Karyawan::Start();
    karyawanSampahPickup = GetComponent<KaryawanSampahPickup>();
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (gameVariable) tempatSampah = gameVariable->allTempatSampah;
    if (!managerKaryawanCleaner) managerKaryawanCleaner = scene().FindObjectOfType<ManagerKaryawanCleaner>();
}

void KaryawanBersihBersih::BersihkanMainan(GameObject& mainan) {
    if (!TerimaTugas()) return;
    MulaiTugas(Membersihkan(&mainan));
}

Routine KaryawanBersihBersih::Membersihkan(Ref<GameObject> obj) {
    const Ref<Mainan> mainan = obj ? obj->GetComponent<Mainan>() : nullptr;
    AnimasiJalan(true);
    if (agent) agent->speed = movingSpeed;
    // Index 2 of komponen is the spot the cleaner walks to, hence the size test before it is read.
    if (mainan && mainan->komponen && mainan->komponen->size() > 2 && (*mainan->komponen)[2] && agent)
        agent->SetDestination((*mainan->komponen)[2]->transform().position());

    while (!Sampai()) {
        // Tested on each frame of the walk; a station that no longer exists ends the job the same
        // way. With maksPickup 5 the half is 2, so a load of 3 still goes to the bin first.
        if (!mainan || (!mainan->kotor && !mainan->brantakan)) {
            // Cleaned by the player meanwhile.
            if (SetengahPenuh()) co_await Langkah(KeTempatSampah());
            co_await WaitForSeconds(2.0f);
            Kembali();
            co_return;
        }
        co_await NextFrame();
    }

    AnimasiJalan(false);
    co_await Langkah(SampaiDiMainan(mainan));
    // Whatever is left to do there goes back in line as the cleaner leaves, once: the mess may
    // still come undone while it stands there.
    if (SetengahPenuh()) {
        AntriLagi(obj, mainan);
        co_await Langkah(KeTempatSampah());
        co_await WaitForSeconds(2.0f);
    } else {
        co_await WaitForSeconds(2.0f);
        AntriLagi(obj, mainan);
    }
    Kembali();
}

Routine KaryawanBersihBersih::SampaiDiMainan(Ref<Mainan> mainan) {
    if (!mainan || mainan->listSampah.empty()) co_return;
    // A copy, because the routine pauses between items and listSampah may change meanwhile.
    const std::vector<Ref<GameObject>> sampah = mainan->listSampah;
    for (const Ref<GameObject>& item : sampah) {
        ItemSampah* itemSampah = item ? item->GetComponent<ItemSampah>() : nullptr;
        // Capacity counts what was already carried: arriving with 2 and a maksPickup of 5, the
        // cleaner takes at most 3 and leaves the rest.
        if (currentPickup >= maksPickup || !itemSampah || itemSampah->diambilPlayer) continue;
        // Counted here because KaryawanSampahPickup::Pickup leaves the count alone; RemoveSampah
        // there lowers it again.
        currentPickup += 1;
        itemSampah->DiambilKaryawan();
        if (karyawanSampahPickup) karyawanSampahPickup->Pickup(*item);
        co_await WaitForSeconds(0.25f);
    }
    co_await WaitForSeconds(2.0f);
}

// Only walks and waits; this routine does not take the load off itself.
Routine KaryawanBersihBersih::KeTempatSampah() {
    GameObject* bin = FindClosestActiveObject(tempatSampah);
    // No active bin: the load stays on the back and the cleaner goes on home.
    if (!bin) co_return;
    AnimasiJalan(true);
    if (agent) agent->speed = movingSpeed;
    const TempatSampah* tempat = bin->GetComponent<TempatSampah>();
    const GameObject* posisi =
        tempat && tempat->posisiTriggerSampah ? tempat->posisiTriggerSampah.get() : bin;
    if (agent) agent->SetDestination(posisi->transform().position());
    while (!Sampai())
        co_await NextFrame();
    AnimasiJalan(false);
    co_await WaitForSeconds(1.0f);
}

GameObject*
KaryawanBersihBersih::FindClosestActiveObject(const std::vector<Ref<GameObject>>& gameObjectsList) const {
    GameObject* closest = nullptr;
    float terdekat = std::numeric_limits<float>::max();
    const Vector3 posisi = transform().position();
    for (const Ref<GameObject>& obj : gameObjectsList) {
        if (!obj || !obj->activeSelf()) continue;
        const float jarak = Vec::Distance(obj->transform().position(), posisi);
        // Strictly nearer, so of two bins at equal distance the earlier in the list wins.
        if (jarak < terdekat) {
            terdekat = jarak;
            closest = obj.get();
        }
    }
    return closest;
}

void KaryawanBersihBersih::AntriLagi(const Ref<GameObject>& obj, const Ref<Mainan>& mainan) {
    if (!obj || !mainan || (!mainan->kotor && !mainan->brantakan)) return;
    if (managerKaryawanCleaner) managerKaryawanCleaner->OnKotor(obj.get());
}
