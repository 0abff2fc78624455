/*
 * Holds guard requests until a guard can take them. Maling::Setup adds thieves through
 * AddAntrianTugas, which starts a polling coroutine if no search is on. Each pass of CariSekali
 * settles at most the front request, and the pass that empties the queue clears the flag and so
 * ends the loop.
 */
#include "staff/ManagerKaryawanSecurity.h"

#include "core/GameVariable.h"
#include "staff/KaryawanSecurity.h"
#include "staff/PilihKaryawan.h"

using namespace engine;

void ManagerKaryawanSecurity::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanSecurity::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (gameVariable) listKaryawan = &gameVariable->allKaryawanSecurity;
}

void ManagerKaryawanSecurity::AddAntrianTugas(GameObject& pelanggan, const std::string& id) {
    antrianTugas.emplace_back(&pelanggan);
    antrianId.push_back(id);
    if (mencariKaryawanYangKosong) return;
    // Set before the coroutine starts, since its loop condition reads the flag and would otherwise
    // end at once.
    mencariKaryawanYangKosong = true;
    StartCoroutine(SearchKaryawan());
}

Routine ManagerKaryawanSecurity::SearchKaryawan() {
    while (mencariKaryawanYangKosong && !antrianTugas.empty()) {
        CariSekali();
        co_await WaitForSeconds(1.0f);
    }
}

void ManagerKaryawanSecurity::CariSekali() {
    if (!listKaryawan && gameVariable) listKaryawan = &gameVariable->allKaryawanSecurity;
    Ref<GameObject> target = antrianTugas.front();
    KaryawanSecurity* pilihan = nullptr;
    // A live target needs a guard picked by its position; one already destroyed has no position,
    // so it only waits for AdaKaryawan to pass and is then discarded with its id.
    if (target) {
        pilihan = PilihKaryawan(listKaryawan, target->transform().position());
        if (!pilihan) return;
    } else if (!AdaKaryawan(listKaryawan)) {
        return;
    }
    // Out of the queue before the job starts: whatever the employee does with it, it is handed out.
    const std::string id = antrianId.empty() ? std::string() : antrianId.front();
    antrianTugas.pop_front();
    if (!antrianId.empty()) antrianId.pop_front();
    // Cleared before MenujuTugas runs, so a request added from inside that call would start a new
    // search.
    if (antrianTugas.empty()) mencariKaryawanYangKosong = false;
    // A target that is gone is dropped, never handed out.
    if (pilihan) pilihan->MenujuTugas(*target, id);
}
