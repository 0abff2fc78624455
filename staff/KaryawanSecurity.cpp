/*
 * Turns a job into one of two coroutines, chosen by whether the target carries a Maling. Both walk
 * over the NavMesh and end through Kembali, whichever way they finish. The thief route waits at a
 * fixed point and watches the thief's ketangkap flag; the customer route walks up to the customer
 * and runs that customer's own routine.
 */
#include "staff/KaryawanSecurity.h"

#include "simulation/NpcPelanggan.h"
#include "staff/Maling.h"

using namespace engine;

KaryawanSecurity::KaryawanSecurity() {
    pakaiWatchdog = true;
}

void KaryawanSecurity::MenujuTugas(GameObject& tugas, const std::string& id) {
    if (!TerimaTugas()) return;
    gameObject().setName(id);
    if (agent) agent->speed = movingSpeed;
    // A target with neither component gives PergiBertugas a null reference, which sends the guard
    // home at once.
    if (Maling* maling = tugas.GetComponent<Maling>())
        MulaiTugas(TangkapMaling(Ref<Maling>(maling)));
    else
        MulaiTugas(PergiBertugas(Ref<NpcPelanggan>(tugas.GetComponent<NpcPelanggan>())));
}

Routine KaryawanSecurity::TangkapMaling(Ref<Maling> tugas) {
    if (!tugas || !agent) {
        Kembali();
        co_return;
    }
    agent->speed = movingSpeed;
    Vector3 tujuan(0);
    // The intercept point is moved onto the NavMesh, looking no further than 1 unit; with nothing
    // that near the job is given up.
    if (!tempatCegatMaling ||
        !NavMesh::SamplePosition(tempatCegatMaling->transform().position(), 1.0f, tujuan)) {
        Debug::LogWarning("Posisi tujuan tidak berada di area NavMesh.");
        Kembali();
        co_return;
    }
    agent->SetDestination(tujuan);
    AnimasiJalan(true);
    if (!Sampai()) {
        for (;;) {
            co_await NextFrame();
            // A path still being planned is not lost; one that went stale or vanished is.
            if (agent->isPathStale() || (!agent->pathPending() && !agent->hasPath() && !Sampai())) {
                Debug::LogWarning("Path tidak valid atau basi.");
                Kembali();
                co_return;
            }
            if (Sampai()) break;
        }
    }
    AnimasiJalan(false);
    // ketangkap is also set when the thief turns back uncaught, so either ending releases the
    // guard, up to about a second late.
    for (;;) {
        if (!tugas || tugas->ketangkap) {
            Kembali();
            co_return;
        }
        co_await WaitForSeconds(1.0f);
    }
}

Routine KaryawanSecurity::PergiBertugas(Ref<NpcPelanggan> tugas) {
    if (!tugas || !agent) {
        Kembali();
        co_return;
    }
    agent->SetDestination(tugas->transform().position());
    AnimasiJalan(true);
    for (;;) {
        if (Sampai()) break;
        // Arrival is tested before this, so a customer who stops just as the guard gets there
        // still goes on to DitegurSecurity.
        if (!tugas || (!tugas->tidur && !tugas->rokok)) {
            Kembali();
            co_return;
        }
        co_await NextFrame();
    }
    AnimasiJalan(false);
    if (tugas) co_await Langkah(tugas->DitegurSecurity());
    Kembali();
}

void KaryawanSecurity::AnimasiJalan(bool jalan) {
    if (animator) animator->SetBool("move", jalan);
}
