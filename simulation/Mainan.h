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
    engine::Ref<engine::BoxCollider> boxCollider;
    float waktuPickupSampah = 0.5f;
    float currentWaktuPickupSampah = 0;
    engine::Prefab fxBrantakan;
    float waktuBersihin = 3;
    // The parts shown at the current level: the level table's own list (see LevelMainan).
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

    void SetupMainan(const std::string& randomId);
    void KurangiSampah(engine::GameObject* item, bool player);

    std::string_view saveName() const override { return "Mainan"; }
    void describeSave(engine::SaveFields& save) override;
};
