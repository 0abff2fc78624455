/*
 * Drives a thief from its first pause to its removal. Setup is the main line: it queues a guard
 * request, walks to the target, then runs back and destroys the object. OnTriggerEnter works
 * beside it and steers it only through ketangkap and jumlahAmbilDuit, which Setup checks each
 * frame of the walk in.
 */
#include "staff/Maling.h"

#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "staff/ManagerKaryawanSecurity.h"

using namespace engine;

namespace {

void Tampilkan(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

void Maling::Start() {
    AmbilKomponen();
}

void Maling::AmbilKomponen() {
    if (!agent) agent = GetComponent<NavMeshAgent>();
    if (!animator) animator = GetComponent<Animator>();
}

bool Maling::Sampai() const {
    // While a path is being planned the remaining distance is not trusted, so a new destination
    // does not pass for an arrival.
    return agent && !agent->pathPending() && agent->remainingDistance() <= 0.1f;
}

Routine Maling::Setup(Ref<GameObject> tempatKembali, Ref<GameObject> target) {
    // The coroutine can outlast this object, so after every wait the thief is reached through this
    // reference, tested first, and not through this.
    const Ref<Maling> maling(this);
    co_await WaitForSeconds(1.0f);
    if (!maling) co_return;
    maling->AmbilKomponen();

    if (GameVariable::Instance && GameVariable::Instance->KaryawanSecurity && IdCreator::Instance &&
        ManagerKaryawanSecurity::Instance) {
        const std::string id = IdCreator::Instance->GenerateRandomID(8);
        ManagerKaryawanSecurity::Instance->AddAntrianTugas(maling->gameObject(), id);
    }
    if (!maling) co_return;

    Tampilkan(maling->canvas, true);
    Tampilkan(maling->roberIndikator, true);
    if (maling->agent) {
        if (target) maling->agent->SetDestination(target->transform().position());
        maling->agent->speed = maling->walkSpeed;
    }

    // Three things end the walk in: a catch, the fifth pile or reaching the target.
    while (maling && !maling->ketangkap && maling->jumlahAmbilDuit < kMaksAmbilDuit && !maling->Sampai())
        co_await NextFrame();
    if (!maling) co_return;

    // Set for all three endings: a thief that turned back uncaught can no longer be caught for a
    // reward, and a guard waiting on this flag is let go.
    maling->ketangkap = true;
    Tampilkan(maling->roberIndikator, false);
    Tampilkan(maling->ketahuanIndikator, true);
    if (maling->animator) maling->animator->SetBool("ketahuan", true);
    if (maling->agent) {
        if (tempatKembali) maling->agent->SetDestination(tempatKembali->transform().position());
        maling->agent->speed = maling->runSpeed;
    }

    while (maling && !maling->Sampai())
        co_await NextFrame();
    if (maling) Destroy(&maling->gameObject());
}

void Maling::OnTriggerEnter(Collider& other) {
    if (ketangkap) return;
    GameObject& o = other.gameObject();
    if (o.CompareTag("KaryawanSecurity") || o.CompareTag("Player")) {
        ketangkap = true;
        // The flag is already set, so touching a guard and the player together still pays
        // kHadiahTangkap once.
        if (CoinSpawner::Instance) CoinSpawner::Instance->SpawnCoin3d(kHadiahTangkap, transform());
    } else if (o.CompareTag("Coin") && jumlahAmbilDuit < kMaksAmbilDuit) {
        Coin3D* coin = o.GetComponent<Coin3D>();
        // A pile the player has already taken is on its way to the wallet.
        if (!coin || coin->firstEnter) return;
        // Counts 0 to 4 let a pile through; the fifth makes it 5, and further piles are refused
        // even before Setup wakes to turn back.
        jumlahAmbilDuit += 1;
        coin->DiambilMaling();
    }
}
