/*
 * Supplies the claw-machine side of the shared queue: the customer's roll, the choice of unit and
 * the coin spawn.
 */
#include "simulation/MesinCapitManager.h"

#include "core/CoinSpawner.h"
#include "simulation/NpcPelanggan.h"

using namespace engine;

bool MesinCapitManager::Undi(NpcPelanggan& npc) {
    return npc.IsKeMesinCapit();
}

void MesinCapitManager::PilihUnit() {
    for (const Ref<UnitMesinCapit>& unit : listUnitMesinCapit) {
        if (!BisaDipilih(unit.get())) continue;
        chooseUnitMesinCapit = unit;
        capitAvaible = true;
        return;
    }
}

UnitFasilitas* MesinCapitManager::UnitPilihan() const {
    // The flag decides, not the reference, because LepasPilihan clears only the flag.
    return capitAvaible ? chooseUnitMesinCapit.get() : nullptr;
}

void MesinCapitManager::SpawnKoin(int amount, const Transform& slot) {
    coinSpawner->SpawnCoin3dMesinCapit(amount, slot, *this);
}
