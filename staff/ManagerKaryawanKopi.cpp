/*
 * Queues orders as a customer and an id in two parallel queues, and lets a coroutine offer the
 * front one to the baristas until none wait. AddAntrianPesananKopi starts that search when none is
 * on; CariSekali ends it by clearing the flag with the last order.
 */
#include "staff/ManagerKaryawanKopi.h"

#include "core/GameVariable.h"
#include "staff/KaryawanKopi.h"
#include "staff/PilihKaryawan.h"

using namespace engine;

void ManagerKaryawanKopi::Awake() {
    RegisterSingleton(this);
}

void ManagerKaryawanKopi::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (gameVariable) listKaryawan = &gameVariable->allKaryawanKopi;
}

void ManagerKaryawanKopi::AddAntrianPesananKopi(GameObject& pelanggan, const std::string& id) {
    antrianPesananKopi.emplace_back(&pelanggan);
    antrianId.push_back(id);
    if (mencariKaryawanYangKosong) return;
    mencariKaryawanYangKosong = true;
    StartCoroutine(SearchKaryawan());
}

Routine ManagerKaryawanKopi::SearchKaryawan() {
    while (mencariKaryawanYangKosong && !antrianPesananKopi.empty()) {
        CariSekali();
        co_await WaitForSeconds(1.0f);
    }
}

void ManagerKaryawanKopi::CariSekali() {
    // Fetches the list late for an order that arrives before Start has run, provided gameVariable
    // is already set.
    if (!listKaryawan && gameVariable) listKaryawan = &gameVariable->allKaryawanKopi;
    Ref<GameObject> target = antrianPesananKopi.front();
    KaryawanKopi* pilihan = nullptr;
    if (target) {
        pilihan = PilihKaryawan(listKaryawan, target->transform().position());
        // Nothing has been popped yet, so the order keeps its place and is tried again on the next
        // pass.
        if (!pilihan) return;
    } else if (!AdaKaryawan(listKaryawan)) {
        return;
    }
    // Out of the queue before the job starts: whatever the employee does with it, it is handed out.
    const std::string id = antrianId.empty() ? std::string() : antrianId.front();
    // Both queues must lose their front together, or later customers would be served under someone
    // else's id. The target and id were copied first because popping destroys the stored ones.
    antrianPesananKopi.pop_front();
    if (!antrianId.empty()) antrianId.pop_front();
    if (antrianPesananKopi.empty()) mencariKaryawanYangKosong = false;
    // A target that is gone is dropped, never handed out.
    if (pilihan) pilihan->AntarPesanan(*target, id);
}
