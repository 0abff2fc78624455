#pragma once
// A toilet cubicle: the reserved customer is stopped where it walks in, the door opens, it walks to
// the seat, sits behind the shut door, walks back out and goes home. Each use takes one tissue.
#include "simulation/UnitFasilitas.h"

#include "platform/Tween.h"

class UnitToilet : public UnitFasilitas {
public:
    int jumlahTisu = 0;
    bool tisuHabis = false;
    engine::Ref<engine::GameObject> indikatorTisuHabis;
    engine::Ref<engine::GameObject> posisiPintu;
    engine::Ref<engine::GameObject> wc;
    engine::Ref<engine::GameObject> pintuToilet;
    // The door's open angle about the vertical axis, in degrees.
    float rotateY = 90;

    UnitToilet();

    void CekTisu();
    void DelayCekTisu();
    engine::Routine AnimasiMasukToilet(engine::Ref<NpcPelanggan> npc);

    engine::GameObject* TempatPelanggan() const override { return posisiPintu.get(); }

    std::string_view saveName() const override { return "UnitToilet"; }
    void describeSave(engine::SaveFields& save) override;

protected:
    int Stok() const override { return jumlahTisu; }
    bool Habis() const override { return tisuHabis; }
    std::string_view TagIsi() const override { return "Tisu"; }
    void CekStok() override { CekTisu(); }
    void DelayCekStok() override { DelayCekTisu(); }
    engine::Routine Gunakan(engine::Ref<NpcPelanggan> npc) override { return AnimasiMasukToilet(npc); }
    void Isi() override;

private:
    void Pintu(bool buka);

    engine::TweenHandle tweenPintu_;
};
