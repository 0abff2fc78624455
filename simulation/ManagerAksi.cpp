/*
 * Decides where a customer goes once its play ends. Start attaches one handler to the
 * play-finished event of each station in the shared list; the handler picks a facility by what the
 * player owns, asks that facility's manager to queue the customer, and sends the customer home if
 * it is not taken. The subscribed stations are remembered separately, so OnDestroy detaches
 * exactly those that Start attached, even if the shared list has changed.
 */
#include "simulation/ManagerAksi.h"

#include "core/GameVariable.h"
#include "simulation/Mainan.h"
#include "simulation/MesinCapitManager.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/RestRoomManager.h"
#include "simulation/ToiletManager.h"

using namespace engine;

void ManagerAksi::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!gameVariable) {
        Debug::LogError("ManagerAksi: no GameVariable; every customer goes home after its play");
        return;
    }
    if (!toiletManager) Debug::LogError("ManagerAksi: no toiletManager; its customers go home");
    if (!restRoomManager) Debug::LogError("ManagerAksi: no restRoomManager; its customers go home");
    if (!mesinCapitManager) Debug::LogError("ManagerAksi: no mesinCapitManager; its customers go home");
    listMainan = &gameVariable->allMainan;
    for (const Ref<Mainan>& station : *listMainan) {
        if (!station) continue;
        station->OnselesaiMain += Delegate<NpcPelanggan*>(this, &ManagerAksi::OnselesaiMain);
        subscribed_.push_back(station);
    }
}

void ManagerAksi::OnDestroy() {
    for (const Ref<Mainan>& station : subscribed_)
        if (station) station->OnselesaiMain -= Delegate<NpcPelanggan*>(this, &ManagerAksi::OnselesaiMain);
    subscribed_.clear();
}

void ManagerAksi::OnselesaiMain(NpcPelanggan* npc) {
    // The customer left before its play ended.
    if (!npc) return;
    if (!gameVariable) {
        npc->Kembali();
        return;
    }
    enum class Fasilitas { Toilet, Kasur, MesinCapit };
    Fasilitas pilihan = Fasilitas::Toilet;
    if (gameVariable->PunyaKasur && !gameVariable->PunyaMesinCapit) {
        // Range leaves out its upper bound, so this draws 0 or 1, an even chance.
        pilihan = Random::Range(0, 2) == 0 ? Fasilitas::Kasur : Fasilitas::Toilet;
    } else if (gameVariable->PunyaKasur) {
        // Draws 0, 1 or 2, one third for each facility.
        const int r = Random::Range(0, 3);
        pilihan = r == 0 ? Fasilitas::Toilet : r == 1 ? Fasilitas::Kasur : Fasilitas::MesinCapit;
    }

    // IsAvaible does more than ask: when it returns true the customer is already queued and
    // walking, so it is called last and for one facility only.
    bool masuk = false;
    switch (pilihan) {
    case Fasilitas::Toilet:
        masuk = gameVariable->PunyaToilet && toiletManager && toiletManager->IsAvaible(*npc);
        break;
    case Fasilitas::Kasur:
        masuk = gameVariable->PunyaKasur && restRoomManager && restRoomManager->IsAvaible(*npc);
        break;
    case Fasilitas::MesinCapit:
        masuk = gameVariable->PunyaMesinCapit && mesinCapitManager && mesinCapitManager->IsAvaible(*npc);
        break;
    }
    // A refusal is final: no second facility is tried.
    if (!masuk) npc->Kembali();
}
