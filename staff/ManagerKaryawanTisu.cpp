/*
 * Requests wait in two parallel queues that AddAntrianTisu fills and CariSekali empties from the
 * front. The first request starts the search routine, which makes one attempt a second until a
 * flag or an empty queue ends it. While no employee is free the front request stays put, so those
 * behind it wait too.
 */
#include "staff/ManagerKaryawanTisu.h"

#include "core/GameVariable.h"
#include "staff/KaryawanTisu.h"
#include "staff/PilihKaryawan.h"

using namespace engine;

void ManagerKaryawanTisu::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanTisu::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (gameVariable) listKaryawan = &gameVariable->allKaryawanTisu;
}

void ManagerKaryawanTisu::AddAntrianTisu(GameObject& unitToilet, const std::string& generateRandomID) {
    Debug::Log("add antrian");
    antrianTisu.emplace_back(&unitToilet);
    antrianId.push_back(generateRandomID);
    // A routine already under way serves this request as well, once those ahead of it are gone.
    if (mencariKaryawanYangKosong) return;
    mencariKaryawanYangKosong = true;
    StartCoroutine(SearchKaryawan());
}

Routine ManagerKaryawanTisu::SearchKaryawan() {
    while (mencariKaryawanYangKosong && !antrianTisu.empty()) {
        CariSekali();
        co_await WaitForSeconds(1.0f);
    }
}

void ManagerKaryawanTisu::CariSekali() {
    if (!listKaryawan && gameVariable) listKaryawan = &gameVariable->allKaryawanTisu;
    // A copy of the reference, because pop_front below removes the one the queue holds.
    Ref<GameObject> target = antrianTisu.front();
    KaryawanTisu* pilihan = nullptr;
    if (target) {
        pilihan = PilihKaryawan(listKaryawan, target->transform().position());
        if (!pilihan) return;
    } else if (!AdaKaryawan(listKaryawan)) {
        return;
    }
    // Out of the queue before the job starts: whatever the employee does with it, it is handed out.
    const std::string id = antrianId.empty() ? std::string() : antrianId.front();
    antrianTisu.pop_front();
    if (!antrianId.empty()) antrianId.pop_front();
    if (antrianTisu.empty()) mencariKaryawanYangKosong = false;
    // A target that is gone is dropped, never handed out.
    if (pilihan) pilihan->AntarPesanan(*target, id);
}
