#pragma once
// The beds' queue: the head customer goes to the first free bed with a pillow.
#include "simulation/ManagerFasilitas.h"
#include "simulation/UnitKasur.h"

#include <vector>

class RestRoomManager : public ManagerFasilitas {
public:
    // In order of preference.
    std::vector<engine::Ref<UnitKasur>> listUnitKasur;
    bool kasurAvaible = false;
    engine::Ref<UnitKasur> chooseUnitKasur;

protected:
    bool Undi(NpcPelanggan& npc) override;
    void PilihUnit() override;
    UnitFasilitas* UnitPilihan() const override;
    void LepasPilihan() override { kasurAvaible = false; }
    size_t JumlahUnit() const override { return listUnitKasur.size(); }
    void SpawnKoin(int amount, const engine::Transform& slot) override;
    std::string_view Nama() const override { return "RestRoomManager"; }
};
