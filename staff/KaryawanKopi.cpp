#include "staff/KaryawanKopi.h"

#include "simulation/NpcPelanggan.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/ManagerKaryawanKopi.h"

using namespace engine;

namespace {

// The flag of the customer's order for a key.
bool Pesan(const NpcPelanggan& npc, const std::string& key) {
    if (key == "Kopi") return npc.pesanKopi;
    if (key == "Cola") return npc.pesanCola;
    return npc.pesanMie;
}

} // namespace

KaryawanKopi::KaryawanKopi() {
    pakaiWatchdog = true;
}

void KaryawanKopi::Start() {
    Karyawan::Start();
    pickup = GetComponent<KaryawanKopiPickup>();
    if (!managerKaryawanKopi) managerKaryawanKopi = ManagerKaryawanKopi::Instance;
}

void KaryawanKopi::AntarPesanan(GameObject& pesanan, const std::string& id) {
    if (!tersedia) return;
    const NpcPelanggan* npc = pesanan.GetComponent<NpcPelanggan>();
    if (!npc) return;
    // Coffee first, whichever order made the request.
    const char* key = npc->pesanKopi ? "Kopi" : npc->pesanCola ? "Cola" : npc->pesanMie ? "Mie" : nullptr;
    // Served or given up while the request waited: nothing to do, still free.
    if (!key || !TerimaTugas()) return;
    gameObject().setName(id);
    MulaiTugas(MengantarPesanan(&pesanan, key));
}

Routine KaryawanKopi::MengantarPesanan(Ref<GameObject> pesanan, std::string key) {
    const Ref<GameObject> tempat = key == "Kopi" ? tempatKopi : key == "Cola" ? tempatCola : tempatMie;

    co_await Langkah(CekPickup(key, tempat));

    if (!pesanan) {
        Kembali();
        co_return;
    }
    // Where the customer sits now; it is not followed.
    if (agent) agent->SetDestination(pesanan->transform().position());
    AnimasiJalan(true);
    while (!Sampai()) {
        if (!pesanan) {
            Kembali();
            co_return;
        }
        const NpcPelanggan* npc = pesanan->GetComponent<NpcPelanggan>();
        if (!npc || !Pesan(*npc, key)) {
            // Served by the player or run out: free on the spot while other orders wait.
            if (managerKaryawanKopi && managerKaryawanKopi->mencariKaryawanYangKosong) {
                BebasDiTempat();
            } else {
                Kembali();
            }
            co_return;
        }
        co_await NextFrame();
    }

    const Ref<NpcPelanggan> npc = pesanan ? pesanan->GetComponent<NpcPelanggan>() : nullptr;
    if (npc) co_await Langkah(npc->DikasihBarista(*this, key));
    // No item of the kind reached the customer: the order goes back in line instead of being lost.
    // Queued while still busy, so the dispatcher cannot hand it back to this very job.
    if (npc && Pesan(*npc, key) && managerKaryawanKopi)
        managerKaryawanKopi->AddAntrianPesananKopi(npc->gameObject(), npc->karyawanKopiId);
    Kembali();
}

Routine KaryawanKopi::CekPickup(std::string tagObj, Ref<GameObject> tujuan) {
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

Routine KaryawanKopi::KeTempatPickup(Ref<GameObject> tempat) {
    if (agent && tempat) agent->SetDestination(tempat->transform().position());
    AnimasiJalan(true);
    while (!Sampai())
        co_await NextFrame();
    AnimasiJalan(false);
    // The supply point fills the stack while the barista stands in its zone.
    while (currentPickup < maksPickup)
        co_await NextFrame();
}

void KaryawanKopi::AnimasiJalan(bool jalan) {
    if (animator) animator->SetBool("move", jalan);
}
