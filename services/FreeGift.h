#pragma once
// A zone in the café that pays for visiting the game maker's social pages. Standing in it opens a
// panel of three cards; a card's button opens its page, and a second later the reward panel offers
// a claim of 100 money that retires the card. Once no card is left the zone goes.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <array>
#include <string>
#include <string_view>

class AudioManager;
class GameVariable;

class FreeGift : public engine::Component, public engine::Saveable {
public:
    static constexpr float kReward = 100.0f;
    static constexpr float kRewardDelay = 1.0f;
    static constexpr float kLogoRise = 0.5f;
    static constexpr float kLogoSeconds = 2.0f;

    // The cards in the order of the panel.
    enum Kartu { Youtube = 0, Tiktok = 1, Ig = 2 };

    engine::Ref<AudioManager> audioManager;
    engine::Ref<GameVariable> gameVariable;
    bool subscribeYoutube = false;
    bool followTiktok = false;
    bool followIg = false;
    engine::Ref<engine::GameObject> panelGift;
    engine::Ref<engine::GameObject> panelGiftYoutube;
    engine::Ref<engine::GameObject> panelGiftTiktok;
    engine::Ref<engine::GameObject> panelGiftIg;
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Button> buttonSubscribe;
    engine::Ref<engine::Button> buttonFollowTiktok;
    engine::Ref<engine::Button> buttonFollowIg;
    engine::Ref<engine::Button> buttonClaimReward;
    engine::Ref<engine::GameObject> logoHadiah;
    engine::Ref<engine::Image> imageFillProgress;
    float waktuTriggerPlayer = 0;
    float waktuTriggerMulaiIklan = 0;
    float currentWaktuTriggerPlayer = 0;
    float currentWaktuTriggerMulaiIklan = 0;
    std::string aksi;
    bool bukaUi = false;
    // The amount the reward panel offers.
    engine::Ref<engine::Text> textReward;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Shows the zone while a card is left to claim, and each card while it is.
    void CekGift();

    std::string_view saveName() const override { return "FreeGift"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void Subscribe();
    void FollowTiktok();
    void FollowIg();
    void Press(Kartu kartu, std::string_view action);
    // The link by its key in the settings file.
    engine::Routine OpenUrl(std::string_view link, Kartu kartu);
    void ClaimReward();

    bool& claimed(Kartu kartu);
    // A card is offered while unclaimed and its page has a link in the settings.
    bool offered(Kartu kartu);

    // Cards whose reward panel has come up and that are not claimed yet: a claim pays each of them
    // once, however many cards or presses came before it.
    std::array<bool, 3> readyToClaim_{};
};
