/*
 * Runs the upgrade purchase shared by the staff panels. Awake builds the price table, Start
 * connects the events and calls SetLevel, and each purchase raises the level and calls SetLevel
 * again, which hands the level's bonus to the subclass through ApplyStat. OnCoinDecrease only
 * redraws the price and button. The table is indexed by level, so the methods that read it call
 * CheckTable first.
 */
#include "staff/SkillKaryawan.h"

#include "core/AudioManager.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"

#include <algorithm>

using namespace engine;

void SkillKaryawan::Awake() {
    if (createBenefit) {
        listBenefit.clear();
        listBenefit.reserve(static_cast<size_t>(std::max(0, maxLevel) + 1));
        float p = 0;
        for (int i = 0; i <= maxLevel; ++i) {
            // Row 0 is the unbought state. With a start price of 100, steps of 50 and 10 percent
            // and maxLevel 2, the rows are 100 at 0, 150 at 10 and 200 at 20 percent.
            if (i > 0) {
                hargaAwalSkill += hargaIncreaseSkill;
                p += increaseSkillPercent;
            }
            listBenefit.push_back({hargaAwalSkill, SkillPlayer::BenefitText(p), p});
        }
    }
    CheckTable();
}

void SkillKaryawan::Start() {
    audioManager = AudioManager::Instance;
    bottomNavigation = BottomNavigation::Instance;
    if (gameVariable) gameVariable->OnCoinDecrease += Delegate<>(this, &SkillKaryawan::OnCoinDecrease);
    if (bottomNavigation) bottomNavigation->OnBukaSkill += Delegate<>(this, &SkillKaryawan::OnCoinDecrease);
    if (buttonUpgrade) {
        imageButton = buttonUpgrade->GetComponent<Image>();
        textHargaSkill = buttonUpgrade->GetComponentInChildren<Text>(true);
        // The click handler holds a Ref and tests it, so a click after the panel is gone does
        // nothing.
        buttonUpgrade->onClick.AddListener([self = Ref<SkillKaryawan>(this)] {
            if (self) self->UpgradeSkill();
        });
    }
    if (sliderLevel) textSliderLevel = sliderLevel->GetComponentInChildren<Text>(true);
    SetLevel();
}

void SkillKaryawan::OnDestroy() {
    if (gameVariable) gameVariable->OnCoinDecrease -= Delegate<>(this, &SkillKaryawan::OnCoinDecrease);
    if (bottomNavigation) bottomNavigation->OnBukaSkill -= Delegate<>(this, &SkillKaryawan::OnCoinDecrease);
}

// A saved level past the top, or a scene table too short for maxLevel, must not read past the table.
void SkillKaryawan::CheckTable() {
    // Cast before subtracting: an empty table gives -1 here, where an unsigned size would wrap.
    const int lastEntry = static_cast<int>(listBenefit.size()) - 1;
    if (maxLevel > lastEntry) {
        Debug::LogWarning("{} \"{}\": table has {} entries for max level {}", saveName(), gameObject().name(),
                          listBenefit.size(), maxLevel);
        maxLevel = std::max(0, lastEntry);
    }
    if (maxLevel < 0) maxLevel = 0;
    // Comes after maxLevel is corrected. With 3 rows, maxLevel 5 and a saved level 4, maxLevel
    // becomes 2 and then the level becomes 2.
    if (levelSkill > maxLevel || levelSkill < 0) {
        Debug::LogWarning("{} \"{}\": saved level {} outside 0..{}", saveName(), gameObject().name(),
                          levelSkill, maxLevel);
        levelSkill = std::clamp(levelSkill, 0, maxLevel);
    }
}

void SkillKaryawan::OnCoinDecrease() {
    CheckTable();
    if (levelSkill < maxLevel) {
        const float price = listBenefit[static_cast<size_t>(levelSkill + 1)].hargaUpgrade;
        if (textHargaSkill) textHargaSkill->text = FormatNumber(price);
        const bool affordable = gameVariable && gameVariable->coin >= price;
        if (imageButton) imageButton->sprite = affordable ? spriteUpgrade : spriteCantUpgrade;
        if (buttonUpgrade) buttonUpgrade->interactable = affordable;
    } else {
        if (imageButton) imageButton->sprite = spriteCantUpgrade;
        if (textHargaSkill) textHargaSkill->text = "MAX";
        if (buttonUpgrade) buttonUpgrade->interactable = false;
    }
}

void SkillKaryawan::UpgradeSkill() {
    CheckTable();
    if (levelSkill >= maxLevel || !gameVariable) return;
    const float price = listBenefit[static_cast<size_t>(levelSkill + 1)].hargaUpgrade;
    // Checked again at the click, as the coins may have changed since the button was last drawn.
    if (gameVariable->coin < price) return;
    if (audioManager) audioManager->PlayFx("uang");
    gameVariable->DecreaseCoin(price);
    ++levelSkill;
    SetLevel();
    // The next price depends on the level just raised, so the button is redrawn after it.
    OnCoinDecrease();
}

void SkillKaryawan::SetLevel() {
    CheckTable();
    if (sliderLevel) {
        sliderLevel->setMaxValue(static_cast<float>(maxLevel));
        sliderLevel->setValue(static_cast<float>(levelSkill));
    }
    if (textSliderLevel)
        textSliderLevel->text = std::to_string(levelSkill) + " / " + std::to_string(maxLevel);
    // An empty table (no level at all) applies no bonus.
    ApplyStat(listBenefit.empty() ? 0.0f : listBenefit[static_cast<size_t>(levelSkill)].increase);
}

std::string SkillKaryawan::FormatNumber(float number) {
    return GameVariable::FormatNumber(number);
}

void SkillKaryawan::describeSave(SaveFields& save) {
    // Only the level is stored; the bonus is looked up from it again at start.
    save.field("levelSkill", levelSkill);
}
