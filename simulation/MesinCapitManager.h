#pragma once
// The claw machines' queue: the head customer goes to the first free claw machine with a doll.
#include "simulation/ManagerFasilitas.h"
#include "simulation/UnitMesinCapit.h"

#include <vector>

class MesinCapitManager : public ManagerFasilitas {
public:
    // In order of preference.
    std::vector<engine::Ref<UnitMesinCapit>> listUnitMesinCapit;
    bool capitAvaible = false;
    engine::Ref<UnitMesinCapit> chooseUnitMesinCapit;

protected:
    bool Undi(NpcPelanggan& npc) override;
    void PilihUnit() override;
    UnitFasilitas* UnitPilihan() const override;
    void LepasPilihan() override { capitAvaible = false; }
    size_t JumlahUnit() const override { return listUnitMesinCapit.size(); }
    void SpawnKoin(int amount, const engine::Transform& slot) override;
    std::string_view Nama() const override { return "MesinCapitManager"; }
    bool TulisEnter() const override { return false; }
};
