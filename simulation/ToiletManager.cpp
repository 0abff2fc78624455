/*
 * Supplies the toilet-specific steps of the facility queue: the chance roll, the choice of a unit
 * and the coin payout.
 */
#include "simulation/ToiletManager.h"

#include "core/CoinSpawner.h"
#include "simulation/NpcPelanggan.h"

using namespace engine;

bool ToiletManager::Undi(NpcPelanggan& npc) {
    // The roll is 1 to 100, so a chance of 30 passes on 1 to 30, and 0 never passes.
    return npc.chanceKeToilet >= static_cast<float>(Random::Range(1, 101));
}

void ToiletManager::PilihUnit() {
    for (const Ref<UnitToilet>& unit : listUnitToilet) {
        if (!BisaDipilih(unit.get())) continue;
        chooseUnitToilet = unit;
        toiletAvaible = true;
        return;
    }
}

UnitFasilitas* ToiletManager::UnitPilihan() const {
    return toiletAvaible ? chooseUnitToilet.get() : nullptr;
}

void ToiletManager::SpawnKoin(int amount, const Transform& slot) {
    coinSpawner->SpawnCoin3dToilet(amount, slot, *this);
}
