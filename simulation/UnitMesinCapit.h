#pragma once
// A claw machine: the reserved customer is moved onto the playing spot, plays standing for 6 s and
// goes home; the doll it won is taken 5 s later.
#include "simulation/UnitFasilitas.h"

class UnitMesinCapit : public UnitFasilitas {
public:
    int jumlahBoneka = 0;
    bool bonekaHabis = false;
    engine::Ref<engine::GameObject> boneka;
    engine::Ref<engine::GameObject> indikatorBonekaHabis;
    // Shown while a customer plays.
    engine::Ref<engine::GameObject> indikatorTidur;
    engine::Ref<engine::GameObject> posisiMain;

    UnitMesinCapit();

    void CekBoneka();
    void DelayCekBoneka();
    engine::Routine AnimasiMain(engine::Ref<NpcPelanggan> npc);

    engine::GameObject* TempatPelanggan() const override { return posisiMain.get(); }

    std::string_view saveName() const override { return "UnitMesinCapit"; }
    void describeSave(engine::SaveFields& save) override;

protected:
    int Stok() const override { return jumlahBoneka; }
    bool Habis() const override { return bonekaHabis; }
    std::string_view TagIsi() const override { return "Boneka"; }
    void CekStok() override { CekBoneka(); }
    void DelayCekStok() override { DelayCekBoneka(); }
    engine::Routine Gunakan(engine::Ref<NpcPelanggan> npc) override { return AnimasiMain(npc); }
    void Isi() override;
};
