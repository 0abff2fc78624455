#pragma once
// A station's level: its table of incomes, prices and the parts shown per level, the current level
// and the entry of the next upgrade. Applies the level to the station, offers the next upgrade on
// the station's pad, and gives an unbought station's build zone its purchase price.
#include "platform/Engine.h"
#include "platform/Save.h"

#include <string_view>
#include <vector>

class AktifasiKasir;
class LevelSistem;
class Mainan;
class TriggerUpgradeMainan;

class LevelMainan : public engine::Component, public engine::Saveable {
public:
    struct MainanAtribut {
        int level = 1;
        int keuntungan = 0;
        int hargaUpgrade = 0;
        // While this entry is the current one, the station's komponen points at this very list.
        std::vector<engine::Ref<engine::GameObject>> listKomponen;
    };

    // After the save load, before the upgrade-price split and before every build zone starts: the
    // zone must find the price written here when it works out what is left to pay.
    static constexpr int kExecutionOrder = -950;
    // Entries the upgrade-price split rewrites, and parts the station reads (burst, walking target).
    static constexpr size_t kMinEntries = 5;

    int currentLevel = 1;
    int currentIndex = 0;
    engine::Ref<TriggerUpgradeMainan> triggerUpgradeMainan;
    // Scene data. Not resized after creation: the station holds a pointer into it.
    std::vector<MainanAtribut> listMainanAtribut;
    engine::Ref<Mainan> mainan;
    engine::Ref<LevelSistem> levelSistem;
    engine::Ref<AktifasiKasir> aktifasiKasir;

    void Awake() override;
    void Start() override;

    void IncreaseIndex();
    void IncreaseLevel();
    float GetPrice() const;
    void CekLevel();

    std::string_view saveName() const override { return "LevelMainan"; }
    void describeSave(engine::SaveFields& save) override;

private:
    const MainanAtribut* NextEntry() const;
    void CekTabel();
    void SetLevel();
    void SetAktifasiKasir();
};
