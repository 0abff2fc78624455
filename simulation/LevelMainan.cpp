/*
 * Keeps a table of levels in step with the station that uses it. Awake() brings the table to its
 * least size, so that Start() and later calls can rely on it; SetLevel() then points the station
 * at the entry whose level is current. currentLevel is what the station has, while currentIndex
 * names the entry to buy next: CekLevel() offers that entry on the pad and IncreaseLevel() moves
 * to it.
 */
#include "simulation/LevelMainan.h"

#include "core/AktifasiKasir.h"
#include "core/LevelSistem.h"
#include "core/SaveCheck.h"
#include "simulation/Mainan.h"
#include "simulation/TriggerUpgradeMainan.h"

#include <algorithm>
#include <string>

using namespace engine;

void LevelMainan::Awake() {
    mainan = GetComponent<Mainan>();
    aktifasiKasir = GetComponentInParent<AktifasiKasir>();
    if (!mainan) Debug::LogError("LevelMainan {}: no Mainan on the station", gameObject().name());
    CekTabel();
}

void LevelMainan::CekTabel() {
    const std::string& name = gameObject().name();
    if (listMainanAtribut.empty()) {
        // The station as the scene set it up, at the zone's own price.
        Debug::LogError("LevelMainan {}: listMainanAtribut is empty", name);
        MainanAtribut entry;
        entry.level = 1;
        entry.keuntungan = mainan ? mainan->keuntungan : 0;
        entry.hargaUpgrade = aktifasiKasir ? aktifasiKasir->price : 0;
        if (mainan && mainan->komponen) entry.listKomponen = *mainan->komponen;
        listMainanAtribut.push_back(std::move(entry));
    }
    if (listMainanAtribut.size() < kMinEntries) {
        Debug::LogError("LevelMainan {}: listMainanAtribut has {} entries, needs {}", name,
                        listMainanAtribut.size(), kMinEntries);
        // Repeats of the last level: nothing more to offer, and the split finds all its entries.
        const MainanAtribut last = listMainanAtribut.back();
        listMainanAtribut.resize(kMinEntries, last);
    }
    if (mainan) {
        for (size_t i = 0; i < listMainanAtribut.size(); ++i)
            mainan->CekKomponen(listMainanAtribut[i].listKomponen,
                                fmt::format("listKomponen of entry {}", i));
    }
    const int last = static_cast<int>(listMainanAtribut.size()) - 1;
    // A loaded index can lie past the table: with 5 entries, 7 becomes 4.
    if (currentIndex > last) {
        Debug::LogWarning("LevelMainan {}: currentIndex {} is past the table, set to {}", name, currentIndex,
                          last);
        currentIndex = last;
    }
}

void LevelMainan::Start() {
    levelSistem = LevelSistem::Instance;
    SetLevel();
    SetAktifasiKasir();
}

void LevelMainan::SetLevel() {
    for (MainanAtribut& entry : listMainanAtribut) {
        // Entries are matched by level, not by index. Where padding has repeated a level the last
        // match wins, and it has the same income and parts.
        const bool current = entry.level == currentLevel;
        if (current && mainan) {
            mainan->keuntungan = entry.keuntungan;
            mainan->komponen = &entry.listKomponen;
        }
        for (const Ref<GameObject>& part : entry.listKomponen)
            if (part) part->SetActive(current);
    }
}

void LevelMainan::SetAktifasiKasir() {
    // Entry 0 holds the purchase price; a zone that is already active keeps its own.
    if (aktifasiKasir && !aktifasiKasir->aktif && !listMainanAtribut.empty())
        aktifasiKasir->price = listMainanAtribut[0].hargaUpgrade;
}

void LevelMainan::IncreaseIndex() {
    // Stopping at the last entry keeps NextEntry() valid after the final upgrade; CekLevel() then
    // offers nothing, since that entry's level is no longer above currentLevel.
    if (currentIndex < static_cast<int>(listMainanAtribut.size()) - 1) ++currentIndex;
}

const LevelMainan::MainanAtribut* LevelMainan::NextEntry() const {
    // The table is checked at creation; a pad asking before that finds nothing.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(listMainanAtribut.size())) return nullptr;
    return &listMainanAtribut[static_cast<size_t>(currentIndex)];
}

void LevelMainan::IncreaseLevel() {
    const MainanAtribut* next = NextEntry();
    if (!next) return;
    // The level is read before the index moves: with levels 1 to 5 in order and currentIndex 1,
    // the station becomes level 2 and the index 2.
    currentLevel = next->level;
    IncreaseIndex();
    SetLevel();
}

float LevelMainan::GetPrice() const {
    const MainanAtribut* next = NextEntry();
    return next ? static_cast<float>(next->hargaUpgrade) : 0.0f;
}

void LevelMainan::CekLevel() {
    // An offer being paid is never offered again.
    if (!triggerUpgradeMainan || triggerUpgradeMainan->isEnable) return;
    const MainanAtribut* next = NextEntry();
    // Before Start() has run, levelSistem may be empty, so the singleton stands in.
    const LevelSistem* player = levelSistem ? levelSistem.get() : LevelSistem::Instance.get();
    if (!next || !player || player->currentLevel < next->level) return;
    // A station at level 2 whose next entry is level 3 gets its offer once the player is at 3.
    if (currentLevel < next->level) triggerUpgradeMainan->AktifTrigger(next->hargaUpgrade);
}

void LevelMainan::describeSave(SaveFields& save) {
    save.field("currentLevel", currentLevel);
    save.field("currentIndex", currentIndex);
    SaveCheck::NotNegative(save, "LevelMainan", "currentIndex", currentIndex);
}
