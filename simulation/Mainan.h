#pragma once
// A game station: serves one reserved customer at a time, seats it, runs the play time, then lies
// dirty (trash, and a mess except at an arcade) until the player or a cleaner clears it.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <string>
#include <string_view>
#include <vector>

class AudioManager;
class LevelMainan;
class LevelSistem;
class NpcPelanggan;
class ObjektifMisi;
class TrashSpawner;

class Mainan : public engine::Component, public engine::Saveable {
public:
    enum class TipeMainan { Pc = 0, Console = 1, Arcade = 2, VR = 3 };

    // Parts the station reads: entry 0 (cleaning burst) and entry 2 (where customers and cleaners go).
    static constexpr size_t kMinKomponen = 3;

    TipeMainan thisTipeMainan = TipeMainan::Pc;
    bool pcZero = false;
    int keuntungan = 10;
    bool kotor = false;
    bool brantakan = false;
    float waktuBermain = 10;
    engine::Ref<engine::GameObject> progressMain;
    engine::Ref<engine::Image> valueProgressMain;
    engine::Ref<engine::GameObject> progressKotor;
    engine::Ref<engine::Image> valueProgressKotor;
    engine::Ref<engine::GameObject> progressBrantakan;
    engine::Ref<engine::Image> valueProgressBrantakan;
    engine::Ref<engine::GameObject> posisiDuduk;
    // The area the trash falls in; keep it off the station's own object (or disabled), so it is
    // not a second trigger volume of the station.
    engine::Ref<engine::BoxCollider> boxCollider;
    float waktuPickupSampah = 0.5f;
    float currentWaktuPickupSampah = 0;
    engine::Prefab fxBrantakan;
    float waktuBersihin = 3;
    // The parts shown at the current level: the level table's own list (see LevelMainan). The
    // scene may point it at a list of its own; it has at least kMinKomponen entries once started.
    std::vector<engine::Ref<engine::GameObject>>* komponen = nullptr;

    engine::Event<NpcPelanggan*> OnselesaiMain;
    engine::Event<> OnAktif;
    engine::Event<> OnMain;
    engine::Event<engine::GameObject*> OnKotor;
    engine::Event<engine::GameObject*> OnSelesaiDibersihin;
    engine::Event<Mainan*> OnTakken;
    engine::Event<Mainan*> OnFinish;
    engine::SceneEvent<> selesaiMain;
    engine::SceneEvent<> selesaiDibersihin;

    engine::Ref<NpcPelanggan> npcPelanggan;
    bool firstEnter = false;
    std::string idNpc;
    float currentTimeBermain = 0;
    float currentTimeBrantakan = 0;
    float totalProgressKotor = 0;
    bool firstPlay = false;
    bool firstClean = false;
    std::vector<engine::Ref<engine::GameObject>> listSampah;
    engine::Ref<LevelMainan> levelMainan;
    bool rewind = false;
    std::vector<engine::TweenHandle> rotationTweens;

    engine::Ref<AudioManager> audioManager;
    engine::Ref<ObjektifMisi> objektifMisi;
    engine::Ref<LevelSistem> levelSistem;
    engine::Ref<TrashSpawner> trashSpawner;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    void SetupMainan(const std::string& randomId);
    void KurangiSampah(engine::GameObject* item, bool player);

    // A parts list shorter than kMinKomponen gets an error line and is filled up with an empty
    // stand-in part at the station, so every reader of entries 0 to 2 finds a place.
    void CekKomponen(std::vector<engine::Ref<engine::GameObject>>& parts, std::string_view what);

    std::string_view saveName() const override { return "Mainan"; }
    void describeSave(engine::SaveFields& save) override;

private:
    struct PosisiAwal {
        engine::Ref<engine::GameObject> part;
        engine::Quaternion rotation;
    };

    void Datang(NpcPelanggan& npc);
    engine::Routine MulaiBermain(engine::Ref<NpcPelanggan> npc);
    engine::Routine Brantakin();
    engine::Routine SpawnSampah();
    void SampahHabis(bool player);
    void SelesaikanBrantakan();
    void Partikel();
    engine::GameObject* Komponen(size_t i) const;
    static void Tampil(const engine::Ref<engine::GameObject>& bar, bool on);
    static void Isi(const engine::Ref<engine::Image>& fill, float amount);

    std::vector<engine::Ref<engine::GameObject>> komponenScene_;
    engine::Ref<engine::GameObject> komponenCadangan_;
    // Where the spun parts stood, so the mess always ends with them exactly back.
    std::vector<PosisiAwal> posisiAwal_;
    // The reserved customer arrived while the last play still counted as running.
    engine::Ref<NpcPelanggan> menunggu_;
};
