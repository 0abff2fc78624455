#pragma once
// A bed: the reserved customer is moved onto the lying spot, lies for 6 s and goes home; the pillow
// it used is taken 5 s later.
#include "simulation/UnitFasilitas.h"

class UnitKasur : public UnitFasilitas {
public:
    int jumlahBantal = 0;
    bool bantalHabis = false;
    engine::Ref<engine::GameObject> bantal;
    engine::Ref<engine::GameObject> indikatorBantalHabis;
    engine::Ref<engine::GameObject> indikatorTidur;
    engine::Ref<engine::GameObject> posisiTidur;

    UnitKasur();

    void CekBantal();
    void DelayCekBantal();
    engine::Routine AnimasiTidur(engine::Ref<NpcPelanggan> npc);

    engine::GameObject* TempatPelanggan() const override { return posisiTidur.get(); }

    std::string_view saveName() const override { return "UnitKasur"; }
    void describeSave(engine::SaveFields& save) override;

protected:
    int Stok() const override { return jumlahBantal; }
    bool Habis() const override { return bantalHabis; }
    std::string_view TagIsi() const override { return "Bantal"; }
    void CekStok() override { CekBantal(); }
    void DelayCekStok() override { DelayCekBantal(); }
    engine::Routine Gunakan(engine::Ref<NpcPelanggan> npc) override { return AnimasiTidur(npc); }
    void Isi() override;
};
