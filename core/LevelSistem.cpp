#include "core/LevelSistem.h"

#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/SaveCheck.h"
#include "services/IklanController.h"
#include "services/IklanRewarded.h"

#include "platform/Device.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {

// The percentage with the pattern "0.0": always one decimal, rounded as the money texts are.
std::string FormatPersen(float persen) {
    const std::string separator = Device::current().decimalSeparator();
    if (!std::isfinite(persen)) persen = 0;
    if (std::fabs(persen) >= 1000.0f) {
        std::string text = fmt::format("{:.1f}", static_cast<double>(persen));
        if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
        return text;
    }
    // Below 1000 the money format already prints "0.0" for a fraction; a whole value needs its ".0".
    std::string text = GameVariable::FormatNumber(persen, separator);
    if (persen == std::floor(persen)) text += separator + "0";
    return text;
}

// The general number format: up to 7 significant digits, no grouping, no decimals when whole.
std::string FormatUmum(float value) {
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, Device::current().decimalSeparator());
    return text;
}

// A whole number by dropping the fraction, held inside int's range.
int Utuh(float value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

LevelSistem::LevelSistem() {
    Method("Wait", [this] { Wait(); });
}

void LevelSistem::Awake() {
    RegisterSingleton(this);
    // Built at creation rather than after the first frame: experience can arrive before any start
    // (a zone completing silently at start), and it must find its threshold and the reward that
    // its panel shows and its closing pays.
    BuildThresholds();
    BuildRewards();
}

void LevelSistem::BuildThresholds() {
    levelThresholds.clear();
    for (int i = 0; i <= maxLevel; ++i)
        levelThresholds.push_back(defaultThreshold + static_cast<float>(i) * increaseThreshold);
}

void LevelSistem::BuildRewards() {
    // Appended to the scene's list, which the scene leaves empty.
    hadiahUang.push_back(0);
    hadiahUang.push_back(0);
    for (int i = 2; i <= maxLevel; ++i)
        hadiahUang.push_back(defaultUang + static_cast<float>(i - 2) * increaseUang);
}

void LevelSistem::Start() {
    // Objects of levels reached before this run are shown again, without camera visits. A panel
    // already open holds its own level's reveal for its closing.
    if (!panelTerbuka_) RevealUpTo(currentLevel, false);
    StartCoroutine(SetUp());
}

Routine LevelSistem::SetUp() {
    co_await WaitForSeconds(0.25f);
    if (!levelThresholds.empty()) UpdateHud();
}

float LevelSistem::Threshold(int level) const {
    const int index = level - 1;
    if (index < 0 || index >= static_cast<int>(levelThresholds.size())) return 0;
    return levelThresholds[static_cast<size_t>(index)];
}

float LevelSistem::Hadiah(int level) const {
    if (level < 0 || level >= static_cast<int>(hadiahUang.size())) return 0;
    return hadiahUang[static_cast<size_t>(level)];
}

void LevelSistem::IncreaseProgress(float amount) {
    if (currentLevel >= maxLevel) {
        ShowMaxLevel();
        return;
    }
    if (!std::isfinite(amount)) return;
    currentProgress += 2.0f * amount;
    if (currentProgress >= Threshold(currentLevel)) {
        if (audioManager) audioManager->PlayFx("level up");
        const bool ready = iklanRewarded && iklanRewarded->IsRewardedReady();
        SetActive(buttonDouble, ready);
        SetActive(buttonDouble2, ready);
        const char* caption = ready ? "No,Thanks" : "Tap To Close";
        SetText(textButton, caption);
        SetText(textButton2, caption);
        SetActive(button, false);
        SetActive(button2, false);
        SetActive(noThanks, false);
        SetActive(noThanks2, false);
        // Before this service's start the level is still the loaded one: its objects come back
        // quietly now, so the new level keeps its camera visits for the panel's closing.
        if (!started() && !panelTerbuka_) RevealUpTo(currentLevel, false);
        currentProgress = 0;
        currentLevel += 1;
        SetActive(panelLevelUp, true);
        panelTerbuka_ = true;
        SetText(textLevel, std::to_string(currentLevel));
        SetText(textLevel2, std::to_string(currentLevel));
        const std::string hadiah = FormatUmum(Hadiah(currentLevel));
        SetText(textHadiahUang, hadiah);
        SetText(textHadiahUang2, hadiah);
        const int entries = static_cast<int>(levelThresholds.size());
        if (currentLevel > entries) currentLevel = std::max(entries, 1);
        Invoke("Wait", 2.0f);
    }
    UpdateHud();
}

void LevelSistem::Wait() {
    SetActive(button, true);
    SetActive(button2, true);
    SetActive(noThanks, true);
    SetActive(noThanks2, true);
}

void LevelSistem::UpdateHud() {
    if (currentLevel >= maxLevel) {
        ShowMaxLevel();
        return;
    }
    const float needed = Threshold(currentLevel);
    // No threshold (an empty table) shows an empty bar rather than a division by zero.
    const float ratio = needed > 0 ? currentProgress / needed : 0.0f;
    SetText(levelText, std::to_string(currentLevel));
    SetText(progressText, FormatPersen(ratio * 100.0f) + "%");
    if (progressSlider) progressSlider->setValue(ratio);
}

void LevelSistem::ShowMaxLevel() {
    if (progressSlider) progressSlider->setValue(progressSlider->maxValue());
    SetText(levelText, std::to_string(maxLevel));
    SetText(progressText, "MAX LEVEL");
}

void LevelSistem::ClosePanelReward() {
    // A second close control, or an advert closing after the panel was closed by hand, pays nothing.
    if (!panelTerbuka_) return;
    panelTerbuka_ = false;
    SetActive(panelLevelUp, false);
    if (gameVariable) {
        gameVariable->IncreaseCoinFlat(Hadiah(currentLevel));
        gameVariable->IncreaseGem(1);
    }
    RevealUpTo(currentLevel, true);
}

void LevelSistem::RevealUpTo(int level, bool visit) {
    // Every level passed since the last reveal, so a level skipped while the panel stayed open
    // still shows its objects.
    for (const RewardAktif& reward : listRewardAktif) {
        if (reward.level <= levelTerungkap_ || reward.level > level) continue;
        for (const Ref<GameObject>& object : reward.listReward) {
            if (!object) continue;
            if (visit && ChangeCamera::Instace) ChangeCamera::Instace->Change(object->transform());
            object->SetActive(true);
        }
    }
    levelTerungkap_ = std::max(levelTerungkap_, level);
}

void LevelSistem::DoubleReward() {
    SetActive(buttonDouble, false);
    SetActive(buttonDouble2, false);
    if (iklanController) iklanController->SetLevelUp(Utuh(Hadiah(currentLevel)));
}

void LevelSistem::describeSave(SaveFields& save) {
    save.field("currentLevel", currentLevel);
    SaveCheck::Clamp(save, "LevelSistem", "currentLevel", currentLevel, 1, std::max(maxLevel, 1));
    save.field("currentProgress", currentProgress);
    SaveCheck::NotNegative(save, "LevelSistem", "currentProgress", currentProgress);
}
