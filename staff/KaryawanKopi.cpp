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
    Method("Ngebug", [this] { Ngebug(); });
}

void KaryawanKopi::Start() {
    posisiAwal = transform().position();
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponent<Animator>();
    pickup = GetComponent<KaryawanKopiPickup>();
    if (!managerKaryawanKopi) managerKaryawanKopi = ManagerKaryawanKopi::Instance;
}

bool KaryawanKopi::IsAvailable() const {
    return gameObject().activeInHierarchy() && tersedia;
}

void KaryawanKopi::AntarPesanan(GameObject& pesanan, const std::string& id) {
    if (!tersedia) return;
    const NpcPelanggan* npc = pesanan.GetComponent<NpcPelanggan>();
    if (!npc) return;
    // Coffee first, whichever order made the request.
    const char* key = npc->pesanKopi ? "Kopi" : npc->pesanCola ? "Cola" : npc->pesanMie ? "Mie" : nullptr;
    // Served or given up while the request waited: nothing to do, still free.
    if (!key) return;
    tersedia = false;
    gameObject().setName(id);
    StartCoroutine(MengantarPesanan(&pesanan, key));
}

Routine KaryawanKopi::MengantarPesanan(Ref<GameObject> pesanan, std::string key) {
    StopCoroutine(kembali_);
    CancelInvoke("Ngebug");
    Invoke("Ngebug", kWaktuNgebug);
    const Ref<GameObject> tempat = key == "Kopi" ? tempatKopi : key == "Cola" ? tempatCola : tempatMie;

    co_await StartCoroutine(CekPickup(key, tempat));

    if (!pesanan) {
        MulaiKembali();
        co_return;
    }
    // Where the customer sits now; it is not followed.
    if (agent) agent->SetDestination(pesanan->transform().position());
    Jalan(true);
    while (!Sampai()) {
        if (!pesanan) {
            MulaiKembali();
            co_return;
        }
        const NpcPelanggan* npc = pesanan->GetComponent<NpcPelanggan>();
        if (!npc || !Pesan(*npc, key)) {
            // Served by the player or run out: free on the spot while other orders wait.
            if (managerKaryawanKopi && managerKaryawanKopi->mencariKaryawanYangKosong) {
                CancelInvoke("Ngebug");
                tersedia = true;
            } else {
                MulaiKembali();
            }
            co_return;
        }
        co_await NextFrame();
    }

    const Ref<NpcPelanggan> npc = pesanan ? pesanan->GetComponent<NpcPelanggan>() : nullptr;
    if (npc) co_await StartCoroutine(npc->DikasihBarista(*this, key));
    MulaiKembali();
    // No item of the kind reached the customer: the order goes back in line instead of being lost.
    if (npc && Pesan(*npc, key) && managerKaryawanKopi)
        managerKaryawanKopi->AddAntrianPesananKopi(npc->gameObject(), npc->karyawanKopiId);
}

Routine KaryawanKopi::CekPickup(std::string tagObj, Ref<GameObject> tujuan) {
    if (agent) agent->speed = movingSpeed;
    if (currentPickup == 0) {
        co_await StartCoroutine(KeTempatPickup(tujuan));
        co_return;
    }
    if (pickup && pickup->IsItem(tagObj)) co_return;
    // A full stack of other kinds makes room by throwing everything away.
    if (currentPickup >= maksPickup && pickup) pickup->RemoveSemua();
    co_await StartCoroutine(KeTempatPickup(tujuan));
}

Routine KaryawanKopi::KeTempatPickup(Ref<GameObject> tempat) {
    if (agent && tempat) agent->SetDestination(tempat->transform().position());
    Jalan(true);
    while (!Sampai())
        co_await NextFrame();
    Jalan(false);
    // The supply point fills the stack while the barista stands in its zone.
    while (currentPickup < maksPickup)
        co_await NextFrame();
}

void KaryawanKopi::MulaiKembali() {
    StopCoroutine(kembali_);
    kembali_ = StartCoroutine(Kembali());
}

Routine KaryawanKopi::Kembali() {
    CancelInvoke("Ngebug");
    tersedia = true;
    if (agent) agent->SetDestination(posisiAwal);
    Jalan(true);
    while (!Sampai())
        co_await NextFrame();
    Jalan(false);
}

void KaryawanKopi::Ngebug() {
    // The stuck job ends here too, so it cannot steer the barista again later.
    StopAllCoroutines();
    MulaiKembali();
}

bool KaryawanKopi::Sampai() const {
    return !agent || (!agent->pathPending() && agent->remainingDistance() <= 0.1f);
}

void KaryawanKopi::Jalan(bool move) {
    if (animator) animator->SetBool("move", move);
}
