#pragma once
// The game scene's shared state: the wallet and its HUD counters, the player's movement and
// carrying parameters, the café's tunables, the registries and the built-or-hired flags.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <string>
#include <string_view>
#include <vector>

class Mainan;
class KaryawanBersihBersih;
class KaryawanKopi;
class KaryawanTisu;
class KaryawanSecurity;

class GameVariable : public engine::Component,
                     public engine::Singleton<GameVariable>,
                     public engine::Saveable {
public:
    // Registers before the save load, as every service does; its Awake reads nothing.
    static constexpr int kExecutionOrder = -2000;

    bool potrait = false;
    bool buffSpeed = false;
    float moveSpeedDasar = 3;
    float moveSpeedPlayer = 3;
    bool buffStrength = false;
    int kapastitasPickupDasar = 5;
    int kapasitasPickup = 5;
    float persentaseIncreaseCoinVisitorIncome = 0;
    float rewardBuangSampah = 1;
    int gem = 0;
    float coin = 0;
    bool dikasir = false;
    int jumlahPickup = 0;
    int chancePelangganDropCoin = 20;

    // Filled by the scene; no code adds to them. The cashier uses allMainan as its free list.
    std::vector<engine::Ref<::Mainan>> allMainan;
    std::vector<engine::Ref<::KaryawanBersihBersih>> allKaryawanBersih2;
    std::vector<engine::Ref<::KaryawanKopi>> allKaryawanKopi;
    std::vector<engine::Ref<::KaryawanTisu>> allKaryawanTisu;
    std::vector<engine::Ref<::KaryawanSecurity>> allKaryawanSecurity;
    std::vector<engine::Ref<engine::GameObject>> allTempatSampah;

    // Set by the scene's events (a bought build zone raises its event again at every start),
    // so they are not saved.
    bool PunyaMesinCapit = false;
    bool PunyaKasur = false;
    bool PunyaToilet = false;
    bool PunyaDapur = false;
    bool KaryawanKasir = false;
    bool MejaKasirAktif = false;
    bool PunyaCola = false;
    bool PunyaMie = false;
    bool KaryawanKopi = false;
    bool KaryawanTisu = false;
    bool KaryawanSecurity = false;

    engine::Event<> OnCoinDecrease;

    // Every credit and debit of the wallet since the scene loaded (not saved): the wallet's change
    // must equal their difference, which is how a long run shows that no money came from nowhere.
    double totalCredited = 0;
    double totalDebited = 0;

    engine::Ref<engine::Text> textCoin;
    engine::Ref<engine::Text> textGem;

    void Awake() override;
    void Start() override;

    void IncreaseCoin(float amount);
    void IncreaseCoinFlat(float amount);
    void IncreaseCoinDirecly(float amount);
    void DecreaseCoin(float amount);
    void IncreaseGem(int n);
    void DecreaseGem(int n);

    // The compact money text: "k", "M" and "B" units, one decimal unless the value is whole
    // (in its unit), with the device's decimal separator.
    static std::string FormatNumber(float number);
    static std::string FormatNumber(float number, std::string_view decimalSeparator);

    std::string_view saveName() const override { return "GameVariable"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void RefreshCoinText();
    void RefreshGemText();
};
