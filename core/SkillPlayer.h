#pragma once
// One of the player's upgrade panels (walking speed, carrying capacity, visitor income): a level
// bought step by step from a price table built at creation, written into the shared game state.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <string>
#include <string_view>
#include <vector>

class AudioManager;
class BottomNavigation;
class GameVariable;

class SkillPlayer : public engine::Component, public engine::Saveable {
public:
    enum class PlayerSkill { MovingSpeed = 0, Strength = 1, VisitorIncome = 2 };

    // Entry L of the table belongs to level L; entry 0's price is never charged.
    struct BenefitSkill {
        float hargaUpgrade = 0;
        std::string benefit;
        float increase = 0;
    };

    // Tables are built after the save load; the panels also start before the bar hides their tab.
    static constexpr int kExecutionOrder = -700;

    engine::Ref<BottomNavigation> bottomNavigation;
    engine::Ref<GameVariable> gameVariable;
    PlayerSkill thisPlayerSkill = PlayerSkill::MovingSpeed;
    int levelSkill = 0;
    int maxLevel = 0;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::Text> textHargaSkill;
    engine::Ref<engine::Text> textBenefit;
    engine::Ref<engine::Text> textNextBenefit;
    engine::Ref<engine::Slider> sliderLevel;
    engine::Ref<engine::Text> textSliderLevel;
    engine::Ref<engine::Button> buttonUpgrade;
    std::string spriteUpgrade;
    std::string spriteCantUpgrade;
    engine::Ref<engine::Image> imageButton;
    std::vector<BenefitSkill> listBenefit;
    bool createBenefit = false;
    float hargaAwalSkill = 0;
    float hargaIncreaseSkill = 0;
    float increaseSkillPercent = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetLevel();
    static std::string FormatNumber(float number);
    // "+", the percentage in the general number format, "%".
    static std::string BenefitText(float percent);

    std::string_view saveName() const override { return "SkillPlayer"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void OnCoinDecrease();
    void UpgradeSkill();
    void CheckTable();
    void ApplyStat(float x);
};
