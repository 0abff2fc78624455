/*
 * Carries a customer through queue, stations and exit, and opens and closes its needs on the way.
 * A need is a bool flag: a won draw sets it, shows its indicator, starts its countdown and calls
 * for help, and clearing it is what ends the loops that watch it. The player in OnTriggerStay, a
 * barista in DikasihBarista or a guard in DitegurSecurity can close one for pay, while an order
 * can also lapse unpaid. The three orders share one countdown value, so only one may be open at a
 * time. Movement methods steer the agent and the animator together, and Update fills in the
 * walking speed between them.
 */
#include "simulation/NpcPelanggan.h"

#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/LevelSistem.h"
#include "core/PlayerPickup.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/ManagerKaryawanKopi.h"
#include "staff/ManagerKaryawanSecurity.h"

#include "platform/Physics.h"

using namespace engine;

namespace {

// Length of the ids that pair this customer with a barista's or a guard's job.
constexpr int kRouteIdLength = 8;
// Paid alike for waking a sleeper and for stopping a smoker.
constexpr int kCoinBangun = 25;
constexpr float kExpBangun = 3;
constexpr int kCoinMinuman = 10;
constexpr int kCoinMie = 15;
constexpr float kExpPesanan = 2;

// A whole number from 1 to 100 that the chance is not below: 0 never succeeds, 100 always does.
bool Untung(float chance) {
    // Range leaves out its upper bound. A chance of 10 wins on rolls 1 to 10, ten times in a
    // hundred; 10.5 wins on the same ten rolls.
    const int r = Random::Range(1, 101);
    return chance >= static_cast<float>(r);
}

// What is left of a countdown, for its fill bar; a full time of 0 or less shows empty.
float Sisa(float current, float full) {
    return full > 0 ? current / full : 0.0f;
}

void IsiBar(const Ref<Image>& image, float amount) {
    if (image) image->setFillAmount(amount);
}

} // namespace

NpcPelanggan::NpcPelanggan() {
    // Kembali invokes SpawnCoin by this name after a delay, so the two strings must stay equal.
    Method("SpawnCoin", [this] { SpawnCoin(); });
}

// Fetched here and not in Start because the spawner sends a customer to its queue slot right after
// instantiating it; without an agent by then, SetDestination would do nothing.
void NpcPelanggan::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void NpcPelanggan::Start() {
    // The bubble canvas needs no camera of its own: world-space canvases are drawn through the
    // scene's camera.
    gameVariable = GameVariable::Instance;
    coinSpawner = CoinSpawner::Instance;
    audioManager = AudioManager::Instance;
    idCreator = IdCreator::Instance;
    managerKaryawanSecurity = ManagerKaryawanSecurity::Instance;
    managerKaryawanKopi = ManagerKaryawanKopi::Instance;
    changeCamera = ChangeCamera::Instace;
    levelSistem = LevelSistem::Instance;

    // What the café offers when the customer comes in: a customer made earlier keeps its chances.
    if (gameVariable) {
        if (gameVariable->PunyaCola) chancePesanKopi += 10;
        if (gameVariable->PunyaMie) chancePesanKopi += 10;
        if (gameVariable->PunyaKasur) chanceKeToilet += 5;
        if (gameVariable->PunyaMesinCapit) {
            chanceKeKasur += 5;
            chanceKeToilet += 5;
        }
    }
}

void NpcPelanggan::Update() {
    // At a station the speed value selects a pose, which a write from here would replace.
    if (dimainan) return;
    // Lying and standing at a unit switch the agent off; its "no path" then is not a walk ending, and
    // writing it would drop the pose.
    if (!_agent || !_agent->enabled()) return;
    // Having a path counts as walking. The value is written only when it flips, so a speed set by
    // another method stands until then.
    const float v = _agent->hasPath() ? 1.0f : 0.0f;
    if (v != lastSpeed) {
        SetSpeed(v);
        lastSpeed = v;
    }
}

void NpcPelanggan::SetDestination(const Vector3& target) {
    if (_agent) _agent->SetDestination(target);
}

void NpcPelanggan::SetStopped(bool stopped) {
    if (_agent) _agent->isStopped = stopped;
}

void NpcPelanggan::SetSpeed(float value) {
    if (_animator) _animator->SetFloat("Speed", value);
}

void NpcPelanggan::SetDuduk(bool value) {
    if (_animator) _animator->SetBool("duduk", value);
}

// Also records the way out that Kembali uses later. The spawner calls this again each time the
// queue moves up, with the new slot and the exit's position.
void NpcPelanggan::Kekasir(Transform& transform1, Vector3 posKembali) {
    _posisiKembali = posKembali;
    SetDestination(transform1.position());
}

void NpcPelanggan::KeMainan(Transform& transform1, const std::string& randomId) {
    // The spawner takes the head out of its queue only when this is set, so it has to be true
    // before GeserAntrian runs.
    takkenMainan = true;
    SetDestination(transform1.position());
    gameObject().setName(randomId);
}

Routine NpcPelanggan::SampeDiMainan(Mainan::TipeMainan thisTipeMainan, int animasi) {
    // Set along with the pose, so that Update leaves the speed chosen below alone.
    dimainan = true;
    SetStopped(true);
    SetDuduk(true);
    // With duduk set, Speed picks the seated pose: 0 at a Pc, 2 at an Arcade or VR, and the
    // caller's animasi at a Console.
    switch (thisTipeMainan) {
    case Mainan::TipeMainan::Pc:
        SetSpeed(0);
        break;
    case Mainan::TipeMainan::Console:
        SetSpeed(static_cast<float>(animasi));
        break;
    case Mainan::TipeMainan::Arcade:
    case Mainan::TipeMainan::VR:
        SetSpeed(2);
        break;
    }
    // Everything is done by now; the single frame only gives an awaiting caller something to wait
    // on.
    co_await NextFrame();
}

Routine NpcPelanggan::KeTempatAksi(Transform& transform1) {
    // Hands the animator's speed back to Update, which ignores the customer while this is true.
    dimainan = false;
    SetStopped(false);
    SetDestination(transform1.position());
    SetDuduk(false);
    SetSpeed(1);
    co_await NextFrame();
}

// Like KeMainan, the object's name becomes the route id, but takkenMainan is left alone, since
// that flag concerns the entrance queue only.
void NpcPelanggan::KeUnitToilet(const std::string& randomId, Transform& posisiPintu) {
    SetStopped(false);
    SetDestination(posisiPintu.position());
    SetDuduk(false);
    SetSpeed(1);
    gameObject().setName(randomId);
}

void NpcPelanggan::Stop() {
    SetStopped(true);
}

void NpcPelanggan::KeSebuahTempat(Vector3 posisi) {
    SetStopped(false);
    SetDestination(posisi);
    SetDuduk(false);
    SetSpeed(1);
}

// Turns the customer but does not move it, and leaves the agent enabled, unlike Tiduran and
// Berdiri.
void NpcPelanggan::Duduk(Transform& targetRotasi) {
    SetStopped(true);
    SetDuduk(true);
    transform().setRotation(targetRotasi.rotation());
}

void NpcPelanggan::Tiduran(Transform& targetRotasi) {
    // Off the mesh, so the unit can move the customer by a tween.
    if (_agent) _agent->setEnabled(false);
    SetDuduk(true);
    // Lying is the seated state with Speed 3. It lasts because Update returns early while the
    // agent is off.
    SetSpeed(3);
    transform().setRotation(targetRotasi.rotation());
}

void NpcPelanggan::Berdiri(Transform& posisiMain) {
    // Switched off as in Tiduran, which also keeps Update from changing the standing pose; Kembali
    // switches it on again.
    if (_agent) _agent->setEnabled(false);
    SetDuduk(false);
    SetSpeed(0);
    transform().setRotation(posisiMain.rotation());
}

void NpcPelanggan::Kembali() {
    // Comes first, since Tiduran or Berdiri may have left the agent off and the walk to the exit
    // below needs it.
    if (_agent) _agent->setEnabled(true);
    // Untagged, so neither the cashier nor a facility queue serves it on its way out.
    gameObject().setTag("Untagged");
    dimainan = false;
    SetStopped(false);
    SetDuduk(false);
    SetSpeed(1);
    SetDestination(_posisiKembali);

    if (!gameVariable) gameVariable = GameVariable::Instance;
    // Same draw as Untung: a drop chance of 30 succeeds on rolls 1 to 30. The coins then fall 1 or
    // 2 seconds later, at the spot the customer has walked to by then.
    const int r = Random::Range(1, 101);
    if (gameVariable && gameVariable->chancePelangganDropCoin >= r)
        Invoke("SpawnCoin", static_cast<float>(Random::Range(1, 3)));
}

void NpcPelanggan::SpawnCoin() {
    // From 1 to 5, as the upper bound is left out.
    const int a = Random::Range(1, 6);
    if (!coinSpawner) coinSpawner = CoinSpawner::Instance;
    if (coinSpawner) coinSpawner->SpawnCoin3d(a, transform());
}

// Fills in only the references that are still empty, so a service that was not there at Start is
// picked up at the next need, service or payment. One that stays empty is skipped by its users.
void NpcPelanggan::FindServices() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!coinSpawner) coinSpawner = CoinSpawner::Instance;
    if (!audioManager) audioManager = AudioManager::Instance;
    if (!idCreator) idCreator = IdCreator::Instance;
    if (!managerKaryawanSecurity) managerKaryawanSecurity = ManagerKaryawanSecurity::Instance;
    if (!managerKaryawanKopi) managerKaryawanKopi = ManagerKaryawanKopi::Instance;
    if (!changeCamera) changeCamera = ChangeCamera::Instace;
    if (!levelSistem) levelSistem = LevelSistem::Instance;
}

// Has to list every need flag: Sembunyikan relies on it to decide whether the bubble may close.
bool NpcPelanggan::AdaKebutuhan() const {
    return tidur || rokok || pesanKopi || pesanCola || pesanMie;
}

// Begins with a full bar; the countdown of the need then drains it.
void NpcPelanggan::Tampilkan(Ref<GameObject>& indikator, Ref<Image>& imageDurasi) {
    if (canvas) canvas->SetActive(true);
    if (indikator) indikator->SetActive(true);
    IsiBar(imageDurasi, 1);
}

// Clear the need's flag before calling this. A flag still set counts as an open need and would
// keep the bubble on screen.
void NpcPelanggan::Sembunyikan(Ref<GameObject>& indikator) {
    if (indikator) indikator->SetActive(false);
    // The bubble stays while another need is still open.
    if (canvas && !AdaKebutuhan()) canvas->SetActive(false);
}

// Coins appear where the customer stands. Coins and experience are independent, so a missing
// spawner does not hold back the experience.
void NpcPelanggan::Bayar(int coin, float exp) {
    FindServices();
    if (coinSpawner) coinSpawner->SpawnCoin3d(coin, transform());
    if (levelSistem) levelSistem->IncreaseProgress(exp);
}

// With guards hired, the job is queued under a fresh id that the customer also keeps; otherwise
// the camera turns to the customer so that the player can deal with it.
void NpcPelanggan::MintaSecurity() {
    if (gameVariable && gameVariable->KaryawanSecurity) {
        karyawanSecurityId = idCreator ? idCreator->GenerateRandomID(kRouteIdLength) : std::string();
        if (managerKaryawanSecurity)
            managerKaryawanSecurity->AddAntrianTugas(gameObject(), karyawanSecurityId);
    } else if (changeCamera) {
        changeCamera->Change(transform());
    }
}

void NpcPelanggan::IsTidur() {
    FindServices();
    // Nobody falls asleep below level 2, and no draw is made then.
    if (!levelSistem || levelSistem->currentLevel < 2) return;
    if (!Untung(chanceTidur)) return;
    tidur = true;
    Tampilkan(indikatorTidur, imageDurasiTidur);
    currentWaktuBangunin = waktuBangunin;
    MintaSecurity();
}

void NpcPelanggan::IsRokok() {
    FindServices();
    if (!levelSistem || levelSistem->currentLevel < 2) return;
    if (!Untung(chanceRokok)) return;
    rokok = true;
    Tampilkan(indikatorRokok, imageDurasiRokok);
    currentWaktuBanguninRokok = waktuBanguninRokok;
    // The smoke starts at headPos if there is one, otherwise at the customer's own position. The
    // reference is kept so that SelesaiRokok can remove it.
    if (templatePartikelRokok) {
        const Vector3 at = headPos ? headPos->transform().position() : transform().position();
        // A child of the customer, so the smoke follows it.
        partikelRokok = &scene().Instantiate(templatePartikelRokok, at, Quat::Identity(), &transform());
    }
    MintaSecurity();
}

void NpcPelanggan::IsPesanKopi() {
    FindServices();
    if (!gameVariable || !gameVariable->PunyaDapur) return;
    if (!Untung(chancePesanKopi)) return;
    // Range(0, 2) gives 0 or 1, so once cola is owned half of the orders are cola; before that
    // each one is coffee.
    if (gameVariable->PunyaCola && Random::Range(0, 2) == 1) {
        PesanCola();
    } else {
        PesanKopi();
    }
}

void NpcPelanggan::PesanKopi() {
    pesanKopi = true;
    Tampilkan(indikatorKopi, imageDurasiPesanKopi);
    currentWaktuNungguPesanan = waktuNungguPesanan;
    // Coffee goes to the baristas' queue only when one is hired. Otherwise the camera shows the
    // player the customer and the coffee place, and no job is queued.
    if (gameVariable && gameVariable->KaryawanKopi) {
        karyawanKopiId = idCreator ? idCreator->GenerateRandomID(kRouteIdLength) : std::string();
        if (managerKaryawanKopi) managerKaryawanKopi->AddAntrianPesananKopi(gameObject(), karyawanKopiId);
    } else if (changeCamera) {
        changeCamera->Change(transform());
        changeCamera->ShowTempatKopi();
    }
    // Started last, because the loop needs both the flag and the full waiting time already set.
    StartCoroutine(KurangiWaktuKopi());
}

void NpcPelanggan::PesanCola() {
    pesanCola = true;
    Tampilkan(indikatorCola, imageDurasiPesanCola);
    currentWaktuNungguPesanan = waktuNungguPesanan;
    if (changeCamera) {
        changeCamera->ShowTempatCola();
        changeCamera->ShowPelangganCola(transform());
    }
    // Queued whether or not a barista is hired: it waits for one.
    karyawanKopiId = idCreator ? idCreator->GenerateRandomID(kRouteIdLength) : std::string();
    if (managerKaryawanKopi) managerKaryawanKopi->AddAntrianPesananKopi(gameObject(), karyawanKopiId);
    StartCoroutine(KurangiWaktuCola());
}

void NpcPelanggan::IsPesanMie() {
    FindServices();
    // The draw alone does not open an order: the café must also own noodles.
    if (!Untung(chancePesanMie)) return;
    if (!gameVariable || !gameVariable->PunyaMie) return;
    pesanMie = true;
    Tampilkan(indikatorMie, imageDurasiPesanMie);
    currentWaktuNungguPesanan = waktuNungguPesanan;
    if (changeCamera) {
        changeCamera->ShowTempatMie();
        changeCamera->ShowPelangganMie(transform());
    }
    karyawanKopiId = idCreator ? idCreator->GenerateRandomID(kRouteIdLength) : std::string();
    if (managerKaryawanKopi) managerKaryawanKopi->AddAntrianPesananKopi(gameObject(), karyawanKopiId);
    StartCoroutine(KurangiWaktuMie());
}

Routine NpcPelanggan::KurangiWaktuKopi() {
    return KurangiWaktuPesanan(&NpcPelanggan::pesanKopi, &NpcPelanggan::indikatorKopi,
                               &NpcPelanggan::imageDurasiPesanKopi);
}

Routine NpcPelanggan::KurangiWaktuCola() {
    return KurangiWaktuPesanan(&NpcPelanggan::pesanCola, &NpcPelanggan::indikatorCola,
                               &NpcPelanggan::imageDurasiPesanCola);
}

Routine NpcPelanggan::KurangiWaktuMie() {
    return KurangiWaktuPesanan(&NpcPelanggan::pesanMie, &NpcPelanggan::indikatorMie,
                               &NpcPelanggan::imageDurasiPesanMie);
}

// One body for all three orders; the member pointers say which flag, indicator and bar to use.
// With a waiting time of 30 the first pass takes off a second at once and shows 29/30; the
// thirtieth empties the bar and still waits a second, so the order stays open for 30 seconds in
// all. Serving it clears the flag, which this loop notices at its next wake-up, up to a second
// later.
Routine NpcPelanggan::KurangiWaktuPesanan(bool NpcPelanggan::*pesan, Ref<GameObject> NpcPelanggan::*indikator,
                                          Ref<Image> NpcPelanggan::*imageDurasi) {
    while (currentWaktuNungguPesanan > 0 && this->*pesan) {
        currentWaktuNungguPesanan -= 1;
        IsiBar(this->*imageDurasi, Sisa(currentWaktuNungguPesanan, waktuNungguPesanan));
        co_await WaitForSeconds(1);
    }
    // Still open: nobody served it in time, and it costs and pays nothing.
    if (this->*pesan) this->*pesan = false;
    // Lapsed or served, this order's indicator goes; the bubble only when no other need is open.
    Sembunyikan(this->*indikator);
}

// Reached from the player's countdown or the guard's. Clearing the flag ends the other one too, so
// the wake-up pays once.
void NpcPelanggan::SelesaiTidur() {
    tidur = false;
    Sembunyikan(indikatorTidur);
    Bayar(kCoinBangun, kExpBangun);
}

void NpcPelanggan::SelesaiRokok() {
    rokok = false;
    // Removed by hand because it is a child of the customer and would otherwise go on smoking with
    // it.
    if (partikelRokok) Destroy(partikelRokok.get());
    partikelRokok = nullptr;
    Sembunyikan(indikatorRokok);
    Bayar(kCoinBangun, kExpBangun);
}

void NpcPelanggan::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    FindServices();
    PlayerPickup* stack = other.GetComponent<PlayerPickup>();
    const float dt = Time::deltaTime();

    if (tidur) {
        // The countdown is kept when the player steps away and goes on from there at the next
        // contact. Payment comes on the contact after it reaches 0, not on the one that empties
        // it.
        if (currentWaktuBangunin > 0) {
            if (audioManager) audioManager->PlayFx2("build");
            currentWaktuBangunin -= dt;
            IsiBar(imageDurasiTidur, Sisa(currentWaktuBangunin, waktuBangunin));
        } else {
            if (audioManager) audioManager->StopFx2();
            SelesaiTidur();
        }
    }
    // The flag is tested before CekItem, so the player's stack is asked only while this order is
    // open.
    if (pesanKopi && stack && stack->CekItem("Kopi")) {
        pesanKopi = false;
        Sembunyikan(indikatorKopi);
        Bayar(kCoinMinuman, kExpPesanan);
    }
    if (pesanCola && stack && stack->CekItem("Cola")) {
        pesanCola = false;
        Sembunyikan(indikatorCola);
        Bayar(kCoinMinuman, kExpPesanan);
    }
    if (pesanMie && stack && stack->CekItem("Mie")) {
        pesanMie = false;
        Sembunyikan(indikatorMie);
        Bayar(kCoinMie, kExpPesanan);
    }
    if (rokok) {
        if (currentWaktuBanguninRokok > 0) {
            if (audioManager) audioManager->PlayFx2("build");
            currentWaktuBanguninRokok -= dt;
            IsiBar(imageDurasiRokok, Sisa(currentWaktuBanguninRokok, waktuBanguninRokok));
        } else {
            if (audioManager) audioManager->StopFx2();
            SelesaiRokok();
        }
    }
}

Routine NpcPelanggan::DikasihBarista(KaryawanKopi& karyawan, std::string key) {
    KaryawanKopiPickup* stack = karyawan.GetComponent<KaryawanKopiPickup>();
    // Only while an order is open: one that lapsed as the barista arrived takes no item and pays
    // nothing.
    const bool adaPesanan = pesanKopi || pesanCola || pesanMie;
    if (adaPesanan && karyawan.currentPickup > 0 && stack && stack->CekItem(key)) {
        // All three can be cleared without asking which was open, since at most one order is;
        // hiding an indicator that is already off changes nothing.
        pesanKopi = false;
        pesanCola = false;
        pesanMie = false;
        Sembunyikan(indikatorKopi);
        Sembunyikan(indikatorCola);
        Sembunyikan(indikatorMie);
        // Noodles pay 15 coins, coffee and cola 10, the same as when the player serves them.
        Bayar(key == "Mie" ? kCoinMie : kCoinMinuman, kExpPesanan);
    }
    co_await NextFrame();
}

Routine NpcPelanggan::DitegurSecurity() {
    // The routine runs on the guard; the customer may be gone by a later frame.
    const Ref<NpcPelanggan> self(this);
    if (rokok) {
        // self is tested first, as rokok belongs to the customer and must not be read once it is
        // destroyed. The countdown is the one the player works on, so both together finish it
        // sooner.
        while (self && rokok) {
            if (currentWaktuBanguninRokok > 0) {
                currentWaktuBanguninRokok -= Time::deltaTime();
                IsiBar(imageDurasiRokok, Sisa(currentWaktuBanguninRokok, waktuBanguninRokok));
            } else {
                SelesaiRokok();
            }
            co_await NextFrame();
        }
    } else if (tidur) {
        while (self && tidur) {
            if (currentWaktuBangunin > 0) {
                currentWaktuBangunin -= Time::deltaTime();
                IsiBar(imageDurasiTidur, Sisa(currentWaktuBangunin, waktuBangunin));
            } else {
                SelesaiTidur();
            }
            co_await NextFrame();
        }
    }
}

bool NpcPelanggan::IsKetoilet() {
    return Untung(chanceKeToilet);
}

// The rest room's queue uses this as its draw for the head customer.
bool NpcPelanggan::IsKeKasur() {
    return Untung(static_cast<float>(chanceKeKasur));
}

bool NpcPelanggan::IsKeMesinCapit() {
    return Untung(static_cast<float>(chanceKeMesinCapit));
}
