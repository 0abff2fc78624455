#pragma once
// What the staff upgrade panels share: a level bought step by step from a price table built at
// creation, shown as a slider and a level text, and written into one employee's speed or capacity.
// Each kind of employee has its own panel class; the class picks the employee and the stat.
#include "core/SkillPlayer.h"

#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <cmath>
#include <string>
#include <vector>

class AudioManager;
class BottomNavigation;
class GameVariable;

class SkillKaryawan : public engine::Component, public engine::Saveable {
public:
    using BenefitSkill = SkillPlayer::BenefitSkill;

    // Tables are built after the save load; the panels also start before the bars hide their tabs,
    // so the employees have their bought stats from the first frame.
    static constexpr int kExecutionOrder = SkillPlayer::kExecutionOrder;

    engine::Ref<GameVariable> gameVariable;
    int levelSkill = 0;
    int maxLevel = 0;
    // Taken at start from their single instances.
    engine::Ref<AudioManager> audioManager;
    engine::Ref<BottomNavigation> bottomNavigation;
    // Taken at start: the first label under the button and the first under the slider.
    engine::Ref<engine::Text> textHargaSkill;
    engine::Ref<engine::Text> textSliderLevel;
    engine::Ref<engine::Slider> sliderLevel;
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

    void describeSave(engine::SaveFields& save) override;

protected:
    // The stat of a bonus of x percent onto the panel's employee.
    virtual void ApplyStat(float x) = 0;

    // The employees share these fields but no base class.
    template <class K> static void ApplyMovingSpeed(K& k, float x) {
        k.movingSpeed = k.movingSpeedDasar + x / 100.0f * k.movingSpeedDasar;
    }
    template <class K> static void ApplyStrength(K& k, float x) {
        const float base = static_cast<float>(k.maksPickupDasar);
        k.maksPickup = static_cast<int>(std::trunc(base + x / 100.0f * base));
    }

private:
    void OnCoinDecrease();
    void UpgradeSkill();
    void CheckTable();
};
