#pragma once
// The toilet room's queue: the head customer goes to the first free toilet with tissue.
#include "simulation/ManagerFasilitas.h"
#include "simulation/UnitToilet.h"

#include <vector>

class ToiletManager : public ManagerFasilitas {
public:
    // In order of preference.
    std::vector<engine::Ref<UnitToilet>> listUnitToilet;
    bool toiletAvaible = false;
    engine::Ref<UnitToilet> chooseUnitToilet;

protected:
    bool Undi(NpcPelanggan& npc) override;
    void PilihUnit() override;
    UnitFasilitas* UnitPilihan() const override;
    void LepasPilihan() override { toiletAvaible = false; }
    size_t JumlahUnit() const override { return listUnitToilet.size(); }
    void SpawnKoin(int amount, const engine::Transform& slot) override;
    std::string_view Nama() const override { return "ToiletManager"; }
};
