/*
 * Turns a saved level into a bonus in the shared game state and sells the next level for coins.
 * Awake builds the table if asked and fits the loaded level to it; Start subscribes to the events
 * and applies that level. A purchase takes the coins, raises the level, reapplies the bonus
 * through SetLevel and redraws the price through OnCoinDecrease. Methods that index the table call
 * CheckTable first, which is what makes levelSkill and levelSkill + 1 valid indexes.
 */
#include "core/SkillPlayer.h"

#include "core/AudioManager.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "platform/Device.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace engine;

void SkillPlayer::Awake() {
    if (createBenefit) {
        listBenefit.clear();
        listBenefit.reserve(static_cast<size_t>(std::max(0, maxLevel) + 1));
        float p = 0;
        // Start price 100, price step 50, percent step 10 and maxLevel 2 give prices 100, 150, 200
        // and bonuses 0, 10, 20. hargaAwalSkill itself is raised along the way and ends at the top
        // price, so a second run would start from there.
        for (int i = 0; i <= maxLevel; ++i) {
            if (i > 0) {
                hargaAwalSkill += hargaIncreaseSkill;
                p += increaseSkillPercent;
            }
            listBenefit.push_back({hargaAwalSkill, BenefitText(p), p});
        }
    }
    CheckTable();
}

void SkillPlayer::Start() {
    if (gameVariable) gameVariable->OnCoinDecrease += Delegate<>(this, &SkillPlayer::OnCoinDecrease);
    // Opening the skill panel runs the same refresh as a coin change, so the button matches the
    // current balance.
    if (bottomNavigation) bottomNavigation->OnBukaSkill += Delegate<>(this, &SkillPlayer::OnCoinDecrease);
    if (buttonUpgrade) {
        imageButton = buttonUpgrade->GetComponent<Image>();
        buttonUpgrade->onClick.AddListener([self = Ref<SkillPlayer>(this)] {
            if (self) self->UpgradeSkill();
        });
    }
    // Puts the loaded level's bonus into the game state, which the save of this class does not
    // hold.
    SetLevel();
}

void SkillPlayer::OnDestroy() {
    // Both delegates carry this object's address, so they must be removed before it goes.
    if (gameVariable) gameVariable->OnCoinDecrease -= Delegate<>(this, &SkillPlayer::OnCoinDecrease);
    if (bottomNavigation) bottomNavigation->OnBukaSkill -= Delegate<>(this, &SkillPlayer::OnCoinDecrease);
}

// A saved level past the top, or a scene table too short for maxLevel, must not read past the table.
// Checked before every read, so a level set from outside is caught too.
void SkillPlayer::CheckTable() {
    const int lastEntry = static_cast<int>(listBenefit.size()) - 1;
    // maxLevel is fitted first because the level is then clamped to it: with 4 entries, maxLevel 5
    // becomes 3, and a saved level 5 then becomes 3 too.
    if (maxLevel > lastEntry) {
        Debug::LogWarning("SkillPlayer \"{}\": table has {} entries for max level {}", gameObject().name(),
                          listBenefit.size(), maxLevel);
        maxLevel = std::max(0, lastEntry);
    }
    if (maxLevel < 0) maxLevel = 0;
    if (levelSkill > maxLevel || levelSkill < 0) {
        Debug::LogWarning("SkillPlayer \"{}\": saved level {} outside 0..{}", gameObject().name(), levelSkill,
                          maxLevel);
        levelSkill = std::clamp(levelSkill, 0, maxLevel);
    }
}

void SkillPlayer::OnCoinDecrease() {
    CheckTable();
    if (levelSkill < maxLevel) {
        // The price of a step is stored with the level it leads to: going from 0 to 1 costs entry
        // 1's price.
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

void SkillPlayer::UpgradeSkill() {
    CheckTable();
    if (levelSkill >= maxLevel || !gameVariable) return;
    const float price = listBenefit[static_cast<size_t>(levelSkill + 1)].hargaUpgrade;
    // The button shows the balance as of its last refresh, so the price is checked again before
    // paying.
    if (gameVariable->coin < price) return;
    if (audioManager) audioManager->PlayFx("uang");
    gameVariable->DecreaseCoin(price);
    ++levelSkill;
    SetLevel();
    // Runs after the level has gone up, so it shows the price of the following step or "MAX".
    OnCoinDecrease();
}

void SkillPlayer::SetLevel() {
    CheckTable();
    if (sliderLevel) {
        sliderLevel->setMaxValue(static_cast<float>(maxLevel));
        sliderLevel->setValue(static_cast<float>(levelSkill));
    }
    if (textSliderLevel)
        textSliderLevel->text = std::to_string(levelSkill) + " / " + std::to_string(maxLevel);
    // At the top level there is no next entry to read; both texts say "MAX", while the bonus below
    // still comes from the table.
    if (levelSkill < maxLevel) {
        if (textBenefit) textBenefit->text = listBenefit[static_cast<size_t>(levelSkill)].benefit;
        if (textNextBenefit) textNextBenefit->text = listBenefit[static_cast<size_t>(levelSkill + 1)].benefit;
    } else {
        if (textBenefit) textBenefit->text = "MAX";
        if (textNextBenefit) textNextBenefit->text = "MAX";
    }
    // An empty table (no level at all) applies no bonus.
    ApplyStat(listBenefit.empty() ? 0.0f : listBenefit[static_cast<size_t>(levelSkill)].increase);
}

void SkillPlayer::ApplyStat(float x) {
    if (!gameVariable) return;
    GameVariable& g = *gameVariable;
    switch (thisPlayerSkill) {
    case PlayerSkill::MovingSpeed:
        // Computed from the base value, not the current one, so applying a level again does not
        // compound it.
        g.moveSpeedPlayer = g.moveSpeedDasar + x / 100.0f * g.moveSpeedDasar;
        break;
    case PlayerSkill::Strength: {
        const float base = static_cast<float>(g.kapastitasPickupDasar);
        // The fraction is cut off: base 5 with 50 percent gives 7.5, stored as 7.
        g.kapasitasPickup = static_cast<int>(std::trunc(base + x / 100.0f * base));
        break;
    }
    case PlayerSkill::VisitorIncome:
        g.persentaseIncreaseCoinVisitorIncome = x;
        break;
    }
}

std::string SkillPlayer::FormatNumber(float number) {
    return GameVariable::FormatNumber(number);
}

std::string SkillPlayer::BenefitText(float percent) {
    // A float's general format: up to 7 significant digits, no trailing zeros, so whole numbers
    // show no decimals; the separator is the device's.
    char digits[32];
    // to_chars writes a point whatever the locale, so the loop below can look for '.': 12.5
    // becomes "+12,5%" on a device that uses a comma.
    const auto end =
        std::to_chars(digits, digits + sizeof digits, percent, std::chars_format::general, 7).ptr;
    std::string text = "+";
    const std::string separator = Device::current().decimalSeparator();
    for (const char* c = digits; c != end; ++c) {
        if (*c == '.') {
            text += separator;
        } else {
            text += *c;
        }
    }
    text += '%';
    return text;
}

void SkillPlayer::describeSave(SaveFields& save) {
    // The level is enough: the bonus is worked out from it again at each start.
    save.field("levelSkill", levelSkill);
}
