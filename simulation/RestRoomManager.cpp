/*
 * Supplies the bed-specific steps of the facility queue: the customer's own bed chance decides the
 * draw, and chooseUnitKasur counts as picked only while kasurAvaible is true.
 */
#include "simulation/RestRoomManager.h"

#include "core/CoinSpawner.h"
#include "simulation/NpcPelanggan.h"

using namespace engine;

bool RestRoomManager::Undi(NpcPelanggan& npc) {
    return npc.IsKeKasur();
}

// Finding no bed leaves the earlier choice and flag as they were.
void RestRoomManager::PilihUnit() {
    for (const Ref<UnitKasur>& unit : listUnitKasur) {
        if (!BisaDipilih(unit.get())) continue;
        chooseUnitKasur = unit;
        kasurAvaible = true;
        return;
    }
}

UnitFasilitas* RestRoomManager::UnitPilihan() const {
    return kasurAvaible ? chooseUnitKasur.get() : nullptr;
}

void RestRoomManager::SpawnKoin(int amount, const Transform& slot) {
    coinSpawner->SpawnCoin3dKasur(amount, slot, *this);
}
