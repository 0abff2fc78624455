/*
 * Drives the advert offers in the scene and pays out what a closed advert has earned. An endless
 * routine waits, clears the old offers and places new ones when an advert is ready, or requests
 * one otherwise. Panels and offers ask IklanRewarded to show an advert under a reward key; the key
 * comes back through OnClosed, which starts a boost, credits coins or gems, or opens the lucky
 * wheel. The wheel has its own way back: OnFinishSpinWheel credits the amount and schedules the
 * closing of the panels.
 */
#include "services/IklanController.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "services/IklanRewarded.h"
#include "services/TriggerIklan.h"

#include <charconv>
#include <cmath>

using namespace engine;

namespace {

// The offer cycle's waits, whole seconds, upper bounds excluded.
constexpr int kFirstWaitMin = 120, kFirstWaitMax = 180;
constexpr int kWaitMin = 120, kWaitMax = 240;
constexpr float kPlaceDelay = 1;
constexpr float kCloseWheelDelay = 3;
constexpr int kLevelUpGems = 2;
// Longer texts are no amount the wheel could show.
constexpr size_t kAmountMaxLength = 24;

void SetActive(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

IklanController::IklanController() {
    // Invoke in OnFinishSpinWheel finds the method by this name, so the two strings must stay
    // equal.
    Method("CloseAutomaticSpinWheel", [this] { CloseAutomaticSpinWheel(); });
}

void IklanController::Awake() {
    RegisterSingleton(this);
}

void IklanController::Start() {
    StartCoroutine(SpawnRewardedAd());
    // The handlers hold a Ref and test it, because the advert wrapper or a wheel may raise its
    // event after this component is gone.
    const Ref<IklanController> self(this);
    if (iklanRewarded)
        iklanRewarded->OnClosed += [self](const std::string& hadiah) {
            if (self) self->OnClosed(hadiah);
        };
    for (const Ref<WheelControl>& wheel : {wheelControl, wheelControl2})
        if (wheel)
            wheel->OnSpinFinished += [self](const std::string& obj) {
                if (self) self->OnFinishSpinWheel(obj);
            };
}

Routine IklanController::SpawnRewardedAd() {
    // Each pass is one run of the cycle; the next starts straight at the check.
    for (;;) {
        // Despite its name, first is false until the initial wait has begun; later passes skip
        // that wait and rely on the one at the end of the previous pass.
        if (!first) {
            first = true;
            co_await WaitForSeconds(static_cast<float>(Random::Range(kFirstWaitMin, kFirstWaitMax)));
        }
        if (iklanRewarded && iklanRewarded->IsRewardedReady()) {
            for (const Ref<TriggerIklan>& offer : currentSpawn) {
                // An offer may have been destroyed since it was placed; its entry stays in the
                // list until the clear below.
                if (!offer) continue;
                offer->StopTween();
                Destroy(&offer->gameObject());
            }
            co_await WaitForSeconds(kPlaceDelay);
            currentSpawn.clear();
            // Two places are filled, and one entry is removed after the first, so the fixed
            // indices below need this check before them.
            if (listTemplateIklan.size() < 3 || !posisiSpawn[0] || !posisiSpawn[1]) {
                Debug::LogError("IklanController: the offers need three templates and two places.");
            } else {
                // Pointers into listTemplateIklan are enough here: the routine does not suspend
                // between filling this copy and its last use.
                std::vector<const Prefab*> salinan;
                for (const Prefab& templat : listTemplateIklan)
                    salinan.push_back(&templat);
                for (size_t i = 0; i < posisiSpawn.size(); ++i) {
                    // The copy's entry i: the first template, then (the first one gone) the third.
                    TriggerIklan* offer = Place(*salinan[i], posisiSpawn[i]->transform());
                    salinan.erase(salinan.begin() + static_cast<std::ptrdiff_t>(i));
                    if (!offer) continue;
                    currentSpawn.emplace_back(offer);
                    if (ChangeCamera::Instace) ChangeCamera::Instace->Change(offer->transform());
                }
            }
            co_await WaitForSeconds(static_cast<float>(Random::Range(kWaitMin, kWaitMax)));
        } else {
            // The answer to this request is only looked at after the wait. An advert that arrives
            // after 5 seconds still brings no offers until the 120 to 239 seconds are over.
            if (iklanRewarded) iklanRewarded->LoadRewardedAd();
            co_await WaitForSeconds(static_cast<float>(Random::Range(kWaitMin, kWaitMax)));
        }
    }
}

// Gives nullptr for an empty template or one without a TriggerIklan, and the caller then leaves
// that place out of currentSpawn.
TriggerIklan* IklanController::Place(const Prefab& templat, const Transform& at) {
    if (!templat) return nullptr;
    GameObject& object = Instantiate(templat, at.position(), at.rotation());
    auto* offer = object.GetComponent<TriggerIklan>();
    if (!offer) Debug::LogError("IklanController: an offer template has no TriggerIklan.");
    return offer;
}

// Pays by key; a key that matches no branch pays nothing. IklanRewarded raises the event only for
// an earned reward, so that is not checked again here.
void IklanController::OnClosed(std::string_view hadiah) {
    if (hadiah == "STRENGTH") {
        // Taken again while it runs: the one countdown starts over.
        if (buffStrength_)
            currentWaktuBuffStrength = waktuBuffStrength;
        else
            buffStrength_ = StartCoroutine(BuffStrength());
    } else if (hadiah == "SPEED") {
        if (buffSpeed_)
            currentWaktuBuffSpeed = waktuBuffSpeed;
        else
            buffSpeed_ = StartCoroutine(BuffSpeed());
    } else if (hadiah == "INVESTOR") {
        if (gameVariable) gameVariable->IncreaseCoinFlat(hadiahInvestor);
    } else if (hadiah == "LUCKYWHEEL") {
        SetupLuckyWheel();
    } else if (hadiah == "LEVELUP") {
        // The panel closed by hand has paid its reward already; a late advert pays nothing more.
        if (!levelSistem || !levelSistem->panelTerbuka()) return;
        levelSistem->ClosePanelReward();
        if (gameVariable) {
            // hadiahLevel is the amount SetLevelUp stored before it asked for the advert.
            gameVariable->IncreaseCoinFlat(static_cast<float>(hadiahLevel));
            gameVariable->IncreaseGem(kLevelUpGems);
        }
    }
}

Routine IklanController::BuffSpeed() {
    return Buff(panelSpeed.get(), textTimerSpeed.get(), waktuBuffSpeed, currentWaktuBuffSpeed,
                &GameVariable::buffSpeed);
}

Routine IklanController::BuffStrength() {
    return Buff(panelStrength.get(), textTimerStrength.get(), waktuBuffStrength, currentWaktuBuffStrength,
                &GameVariable::buffStrength);
}

// Shared countdown of both boosts. The member pointer selects the flag on GameVariable, and
// current refers to a field of this component, which lets OnClosed refill it from outside. The
// panel and the flag are switched off only when the loop runs out.
Routine IklanController::Buff(GameObject* panel, Text* text, float length, float& current,
                              bool GameVariable::*flag) {
    const Ref<GameObject> panelRef(panel);
    const Ref<Text> textRef(text);
    SetActive(panelRef, true);
    current = length;
    if (gameVariable) (*gameVariable).*flag = true;
    long shown = -1;
    while (current > 0) {
        current -= Time::deltaTime();
        const long seconds = std::lround(current);
        // The text is rewritten only when the rounded second changes: 119.6 still reads "120s",
        // 119.4 turns it into "119s".
        if (seconds != shown && textRef) {
            shown = seconds;
            textRef->text = std::to_string(seconds) + "s";
        }
        co_await NextFrame();
    }
    SetActive(panelRef, false);
    if (gameVariable) (*gameVariable).*flag = false;
}

// Stores the amount first, since OnClosed reads it when the advert ends. If no advert is ready,
// the call below only requests one and nothing is paid.
void IklanController::SetLevelUp(int hadiah) {
    hadiahLevel = hadiah;
    if (iklanRewarded) iklanRewarded->ShowRewardedAd("LEVELUP");
}

float IklanController::HadiahInvestor(int level) {
    int bonus = 0;
    // The first matching band wins: level 4 gives 200 + 100 = 300, level 5 gives 250 + 200 = 450.
    // From level 20 on the bonus stays 0.
    if (level <= 4)
        bonus = 100;
    else if (level <= 9)
        bonus = 200;
    else if (level <= 14)
        bonus = 300;
    else if (level <= 19)
        bonus = 400;
    return static_cast<float>(level * 50 + bonus);
}

void IklanController::SetupInvestor(TriggerIklan&) {
    // The gift is fixed when the panel is set up, so a level gained during the advert does not
    // change what OnClosed pays. Without a level system it counts as level 1, which gives 150.
    hadiahInvestor = HadiahInvestor(levelSistem ? levelSistem->currentLevel : 1);
    SetText(textHadiahInvestor, "+" + GameVariable::FormatNumber(hadiahInvestor));
    SetActive(panelInvestor, true);
}

void IklanController::AcceptInvestor() {
    if (iklanRewarded) iklanRewarded->ShowRewardedAd("INVESTOR");
    SetActive(panelInvestor, false);
}

void IklanController::CloseInvestor() {
    SetActive(panelInvestor, false);
}

void IklanController::PlayRewardedAd(std::string_view hadiah) {
    if (iklanRewarded) iklanRewarded->ShowRewardedAd(hadiah);
}

// Hides an earlier result before opening the wheel for the current orientation; without a
// GameVariable the second panel is used.
void IklanController::SetupLuckyWheel() {
    SetActive(panelRewardSpinWheel, false);
    SetActive(panelRewardSpinWheel2, false);
    const bool potrait = gameVariable && gameVariable->potrait;
    SetActive(potrait ? panelSpinWheel : panelSpinWheel2, true);
}

// The scan runs before from_chars because that would also take a minus sign, an exponent or "inf".
// "12.5" passes; ".5", "5." and "1.2.3" are refused. On failure amount is left untouched.
bool IklanController::ParseAmount(std::string_view text, float& amount) {
    if (text.empty() || text.size() > kAmountMaxLength) return false;
    size_t digits = 0, points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && i > 0 && i + 1 < text.size()) {
            ++points;
        } else {
            return false;
        }
    }
    if (digits == 0 || points > 1) return false;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    amount = value;
    return true;
}

void IklanController::OnFinishSpinWheel(const std::string& obj) {
    SetText(textRewardSpinWheel, obj);
    SetText(textRewardSpinWheel2, obj);
    float amount = 0;
    if (ParseAmount(obj, amount)) {
        // The credit happens as soon as the spin ends, so it does not depend on the panels or
        // their delayed closing.
        if (gameVariable) gameVariable->IncreaseCoinFlat(amount);
    } else {
        Debug::LogError(
            "IklanController: the lucky wheel's amount \"{}\" is not a number; nothing is credited.",
            obj.substr(0, kAmountMaxLength));
    }
    SetActive(panelRewardSpinWheel, true);
    SetActive(panelRewardSpinWheel2, true);
    Invoke("CloseAutomaticSpinWheel", kCloseWheelDelay);
}

void IklanController::CloseAutomaticSpinWheel() {
    SetActive(panelRewardSpinWheel, false);
    SetActive(panelRewardSpinWheel2, false);
    SetActive(panelSpinWheel, false);
    SetActive(panelSpinWheel2, false);
}
