/*
 * Collects dirty stations from their OnKotor events and hands them to cleaners through a polling
 * coroutine. OnKotor fills the queue and starts the search, CariSekali empties it, and
 * mencariKaryawanYangKosong tells them whether a search is on.
 */
#include "staff/ManagerKaryawanCleaner.h"

#include "core/GameVariable.h"
#include "simulation/Mainan.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/PilihKaryawan.h"

using namespace engine;

void ManagerKaryawanCleaner::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!gameVariable) return;
    listKaryawan = &gameVariable->allKaryawanBersih2;
    // A copy, so OnDestroy unsubscribes from the very stations subscribed to here, even if
    // GameVariable's list has changed since.
    listMainan = gameVariable->allMainan;
    for (Ref<Mainan>& mainan : listMainan)
        if (mainan) mainan->OnKotor += Delegate<GameObject*>(this, &ManagerKaryawanCleaner::OnKotor);
}

void ManagerKaryawanCleaner::OnDestroy() {
    for (Ref<Mainan>& mainan : listMainan)
        if (mainan) mainan->OnKotor -= Delegate<GameObject*>(this, &ManagerKaryawanCleaner::OnKotor);
}

void ManagerKaryawanCleaner::OnKotor(GameObject* obj) {
    if (!obj) return;
    antrianMainanKotor.emplace_back(obj);
    // During a search a new station only joins the queue; the running loop will reach it.
    if (mencariKaryawanYangKosong) return;
    mencariKaryawanYangKosong = true;
    StartCoroutine(SearcKaryawan());
}

Routine ManagerKaryawanCleaner::SearcKaryawan() {
    while (mencariKaryawanYangKosong && !antrianMainanKotor.empty()) {
        CariSekali();
        co_await WaitForSeconds(1.0f);
    }
}

// Handles at most one request, so three waiting stations need at least three passes. With no
// cleaner to pick, the front one stays and holds back those behind it.
void ManagerKaryawanCleaner::CariSekali() {
    Ref<GameObject> target = antrianMainanKotor.front();
    KaryawanBersihBersih* pilihan = nullptr;
    if (target) {
        pilihan = PilihKaryawan(listKaryawan, target->transform().position());
        if (!pilihan) return;
    } else if (!AdaKaryawan(listKaryawan)) {
        return;
    }
    antrianMainanKotor.pop_front();
    if (antrianMainanKotor.empty()) mencariKaryawanYangKosong = false;
    // A station that is gone is dropped, never handed out.
    if (pilihan) pilihan->BersihkanMainan(*target);
}
