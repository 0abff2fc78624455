#include "simulation/NpcPelanggan.h"

#include "core/CoinSpawner.h"
#include "core/GameVariable.h"

using namespace engine;

NpcPelanggan::NpcPelanggan() {
    Method("SpawnCoin", [this] { SpawnCoin(); });
}

void NpcPelanggan::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void NpcPelanggan::Start() {
    // The bubble canvas needs no camera of its own: world-space canvases are drawn through the
    // scene's camera.
    gameVariable = GameVariable::Instance;
    coinSpawner = CoinSpawner::Instance;
}

void NpcPelanggan::Update() {
    if (dimainan) return;
    // Lying and standing at a unit switch the agent off; its "no path" then is not a walk ending, and
    // writing it would drop the pose.
    if (!_agent || !_agent->enabled()) return;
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

void NpcPelanggan::Kekasir(Transform& transform1, Vector3 posKembali) {
    _posisiKembali = posKembali;
    SetDestination(transform1.position());
}

void NpcPelanggan::KeMainan(Transform& transform1, const std::string& randomId) {
    takkenMainan = true;
    SetDestination(transform1.position());
    gameObject().setName(randomId);
}

Routine NpcPelanggan::SampeDiMainan(Mainan::TipeMainan thisTipeMainan, int animasi) {
    dimainan = true;
    SetStopped(true);
    SetDuduk(true);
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
    co_await NextFrame();
}

Routine NpcPelanggan::KeTempatAksi(Transform& transform1) {
    dimainan = false;
    SetStopped(false);
    SetDestination(transform1.position());
    SetDuduk(false);
    SetSpeed(1);
    co_await NextFrame();
}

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

void NpcPelanggan::Duduk(Transform& targetRotasi) {
    SetStopped(true);
    SetDuduk(true);
    transform().setRotation(targetRotasi.rotation());
}

void NpcPelanggan::Tiduran(Transform& targetRotasi) {
    // Off the mesh, so the unit can move the customer by a tween.
    if (_agent) _agent->setEnabled(false);
    SetDuduk(true);
    SetSpeed(3);
    transform().setRotation(targetRotasi.rotation());
}

void NpcPelanggan::Berdiri(Transform& posisiMain) {
    if (_agent) _agent->setEnabled(false);
    SetDuduk(false);
    SetSpeed(0);
    transform().setRotation(posisiMain.rotation());
}

void NpcPelanggan::Kembali() {
    if (_agent) _agent->setEnabled(true);
    // Untagged, so neither the cashier nor a facility queue serves it on its way out.
    gameObject().setTag("Untagged");
    dimainan = false;
    SetStopped(false);
    SetDuduk(false);
    SetSpeed(1);
    SetDestination(_posisiKembali);

    if (!gameVariable) gameVariable = GameVariable::Instance;
    const int r = Random::Range(1, 101);
    if (gameVariable && gameVariable->chancePelangganDropCoin >= r)
        Invoke("SpawnCoin", static_cast<float>(Random::Range(1, 3)));
}

void NpcPelanggan::SpawnCoin() {
    const int a = Random::Range(1, 6);
    if (!coinSpawner) coinSpawner = CoinSpawner::Instance;
    if (coinSpawner) coinSpawner->SpawnCoin3d(a, transform());
}

// No need arises yet: the flags stay false, so whoever waits on them goes on at once.
void NpcPelanggan::IsTidur() {}

void NpcPelanggan::IsRokok() {}

void NpcPelanggan::IsPesanKopi() {}

void NpcPelanggan::IsPesanMie() {}
