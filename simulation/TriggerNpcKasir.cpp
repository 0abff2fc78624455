/*
 * Runs the service of the customer at the head of the queue as a coroutine started by the trigger
 * volume. OnTriggerEnter claims the desk through firstEnter, Serve walks through the waits, the
 * payment and the reservation, and OnTriggerExit frees the desk and lets Serve end. Station events
 * keep the shared list holding the free stations, active ones first. Because any wait can outlast
 * the customer or a station, both are held as Ref and tested again after it.
 */
#include "simulation/TriggerNpcKasir.h"

#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

bool IsActive(const Ref<Mainan>& station) {
    // A destroyed station counts as inactive, so sorting moves it behind the active ones.
    return station && station->gameObject().activeInHierarchy();
}

} // namespace

void TriggerNpcKasir::Awake() {
    RegisterSingleton(this);
}

void TriggerNpcKasir::Start() {
    coinSpawner = CoinSpawner::Instance;
    idCreator = IdCreator::Instance;
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!gameVariable) {
        Debug::LogError("TriggerNpcKasir: no GameVariable; nobody is served");
        return;
    }
    // Points into GameVariable, so the pointer is good only while that object lives; FreeList
    // tests this before each use.
    listMainan = &gameVariable->allMainan;
    for (const Ref<Mainan>& station : *listMainan) {
        if (!station) continue;
        station->OnTakken += Delegate<Mainan*>(this, &TriggerNpcKasir::OnTakken);
        station->OnFinish += Delegate<Mainan*>(this, &TriggerNpcKasir::OnFinish);
        station->OnAktif += Delegate<>(this, &TriggerNpcKasir::OnAktif);
        // Taken stations leave listMainan, so OnDestroy could not find them there to unsubscribe.
        // This separate list keeps every station that was subscribed.
        subscribed_.push_back(station);
    }
    if (posisiSpawnCoin.empty())
        Debug::LogError("TriggerNpcKasir: posisiSpawnCoin is empty; payments lie at the cashier");
}

void TriggerNpcKasir::OnDestroy() {
    for (const Ref<Mainan>& station : subscribed_) {
        if (!station) continue;
        station->OnTakken -= Delegate<Mainan*>(this, &TriggerNpcKasir::OnTakken);
        station->OnFinish -= Delegate<Mainan*>(this, &TriggerNpcKasir::OnFinish);
        station->OnAktif -= Delegate<>(this, &TriggerNpcKasir::OnAktif);
    }
    subscribed_.clear();
}

void TriggerNpcKasir::OnTakken(Mainan* obj) {
    if (!FreeList()) return;
    auto it = std::find(listMainan->begin(), listMainan->end(), obj);
    // A station that is not in the list is ignored, as erasing end() would be undefined.
    if (it != listMainan->end()) listMainan->erase(it);
    UrutkanMainanBerdasarkanAktif();
}

void TriggerNpcKasir::OnFinish(Mainan* obj) {
    if (!FreeList()) return;
    // Goes to the back, so among active stations the one freed last is offered last.
    listMainan->emplace_back(obj);
    UrutkanMainanBerdasarkanAktif();
}

void TriggerNpcKasir::OnAktif() {
    UrutkanMainanBerdasarkanAktif();
}

void TriggerNpcKasir::UrutkanMainanBerdasarkanAktif() {
    if (!FreeList()) return;
    // Stable, and in place: it runs every frame while the cashier waits for an active station.
    std::vector<Ref<Mainan>>& list = *listMainan;
    // An insertion pass that moves each active station forward past inactive ones only. With A
    // inactive and B and C active, A B C becomes B A C, then B C A; B and C keep their order.
    for (size_t i = 1; i < list.size(); ++i) {
        if (!IsActive(list[i])) continue;
        for (size_t j = i; j > 0 && !IsActive(list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
    }
}

std::vector<Ref<Mainan>>* TriggerNpcKasir::FreeList() const {
    // The list lives in the shared state; without it there is none.
    return gameVariable ? listMainan : nullptr;
}

Mainan* TriggerNpcKasir::FirstStation() {
    if (!FreeList()) return nullptr;
    for (const Ref<Mainan>& station : *listMainan)
        if (station) return station.get();
    return nullptr;
}

void TriggerNpcKasir::OnTriggerEnter(Collider& other) {
    if (firstEnter || !FreeList() || !other.gameObject().CompareTag("NpcPelanggan")) return;
    NpcPelanggan* npc = other.gameObject().GetComponent<NpcPelanggan>();
    // One that already has a station is passing through, not queuing.
    if (!npc || npc->takkenMainan) return;
    // Claims the desk before the coroutine starts, so a second customer entering meanwhile is
    // turned away by the test above.
    firstEnter = true;
    exit = false;
    npcPelanggan = npc;
    StartCoroutine(CariTempatInteraktif());
}

void TriggerNpcKasir::OnTriggerExit(Collider& other) {
    // Only the customer being served ends its service by leaving.
    if (!firstEnter || !npcPelanggan || other.gameObject().GetComponent<NpcPelanggan>() != npcPelanggan.get())
        return;
    firstEnter = false;
    // Ends the last wait in Serve, after which the queue moves up.
    exit = true;
}

Routine TriggerNpcKasir::CariTempatInteraktif() {
    // A local copy, since npcPelanggan may name the next customer by the time Serve returns.
    const Ref<NpcPelanggan> customer = npcPelanggan;
    co_await StartCoroutine(Serve(customer));
    // A customer destroyed on the way ends its service as leaving would; a newer service keeps its own.
    if (npcPelanggan == customer) firstEnter = false;
    if (npcSpawner) co_await npcSpawner->StartCoroutine(npcSpawner->GeserAntrian());
}

// The customer is taken by value so that it lives in the coroutine frame; the wait conditions
// refer to it across suspensions. Each wait also ends when the customer is destroyed, and the test
// that follows keeps a dead one from being used.
Routine TriggerNpcKasir::Serve(Ref<NpcPelanggan> customer) {
    // A free station whose object is active.
    for (;;) {
        if (!FirstStation()) co_await WaitUntil([this, &customer] { return !customer || FirstStation(); });
        if (!customer) co_return;
        if (FirstStation() && FirstStation()->gameObject().activeInHierarchy()) break;
        // The first station is inactive: bring an active one forward, if there is one, and look
        // again next frame.
        UrutkanMainanBerdasarkanAktif();
        co_await NextFrame();
        if (!customer) co_return;
    }
    // Either flag will do: dikasir or KaryawanKasir.
    co_await WaitUntil([this, &customer] {
        return !customer || (gameVariable && (gameVariable->dikasir || gameVariable->KaryawanKasir));
    });
    if (!customer) co_return;
    customer->IsTidur();
    // The service holds here until the customer's tidur flag is down; rokok is handled the same
    // way after it.
    co_await WaitUntil([&customer] { return !customer || !customer->tidur; });
    if (!customer) co_return;
    customer->IsRokok();
    co_await WaitUntil([&customer] { return !customer || !customer->rokok; });
    if (!customer) co_return;
    co_await WaitUntil([this, &customer] { return !customer || FirstStation(); });
    if (!customer) co_return;

    // Held as a Ref so that a station destroyed during the payment reads as null below.
    Ref<Mainan> station = FirstStation();
    const std::string routeId = idCreator ? idCreator->GenerateRandomID(8) : std::string();
    const RoutineHandle paying = StartCoroutine(AnimasiCoinKasir(station->keuntungan));
    // Waits on the handle rather than on the routine itself, so a customer destroyed during the
    // payment ends the service at once.
    co_await WaitUntil([&customer, &paying] { return !customer || !paying.running(); });
    if (!customer) co_return;
    // Paid for a station that went away meanwhile: the next free one is given instead.
    while (!station) {
        co_await WaitUntil([this, &customer] { return !customer || FirstStation(); });
        if (!customer) co_return;
        // The replacement is not charged again; the customer has paid the first station's
        // keuntungan.
        station = FirstStation();
    }
    // Station and customer get the same routeId, and the station is set up before the customer is
    // sent.
    station->SetupMainan(routeId);
    customer->KeMainan(StationSpot(*station), routeId);
    co_await WaitUntil([this, &customer] { return !customer || exit; });
}

Transform& TriggerNpcKasir::StationSpot(Mainan& station) {
    // Index 2 needs at least three parts, and that part must still exist.
    if (station.komponen && station.komponen->size() > 2 && (*station.komponen)[2])
        return (*station.komponen)[2]->transform();
    Debug::LogError("TriggerNpcKasir: {} has no komponen 2; the customer walks to the station itself",
                    station.gameObject().name());
    return station.transform();
}

Routine TriggerNpcKasir::AnimasiCoinKasir(int mainanKeuntungan) {
    const int slot = TakeCoinSlot(static_cast<int>(posisiSpawnCoin.size()));
    // A slot number past the end, which includes any when there are no slots, leaves place null
    // and the coins go to the cashier's own position.
    const Ref<GameObject> place = slot < static_cast<int>(posisiSpawnCoin.size())
                                      ? posisiSpawnCoin[static_cast<size_t>(slot)]
                                      : nullptr;
    if (coinSpawner)
        coinSpawner->SpawnCoin3dKasir(mainanKeuntungan, place ? place->transform() : transform(), *this);
    // Serve waits for this routine, so this second is the pause between the coins appearing and
    // the customer being sent.
    co_await WaitForSeconds(1.0f);
}
