#include "simulation/TriggerUpgradeMainan.h"

#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/SaveCheck.h"
#include "simulation/LevelMainan.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

void TriggerUpgradeMainan::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    audioManager = AudioManager::Instance;
    coinSpawner = CoinSpawner::Instance;
    levelSistem = LevelSistem::Instance;

    if (levelMainan) price = static_cast<int>(std::trunc(levelMainan->GetPrice()));
    remainingPrice = price - currentPrice;
    if (remainingPrice <= 0 && isEnable) AktifLoad();
    UpdateUiHarga();
    if (!isEnable) gameObject().SetActive(false);
}

void TriggerUpgradeMainan::OnDisable() {
    // A hidden pad takes nothing; a flow is never left running behind it.
    if (isReducing) StopFlow();
}

void TriggerUpgradeMainan::OnDestroy() {
    priceTween.Kill();
}

void TriggerUpgradeMainan::OnTriggerStay(Collider& other) {
    if (!isEnable || !other.gameObject().CompareTag("Player")) return;
    if (currentTime < triggerTime) {
        currentTime += Time::deltaTime();
        return;
    }
    if (!isReducing && currentPrice < price && gameVariable && gameVariable->coin >= 1.0f) {
        StartReducingPrice();
    } else if (currentPrice >= price) {
        ActivateBuild();
    }
}

void TriggerUpgradeMainan::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    currentTime = 0;
    if (isReducing) StopFlow();
}

void TriggerUpgradeMainan::StartReducingPrice() {
    isReducing = true;
    // Fixed now: a flow never takes more whole units than the wallet held when it began.
    const float amount = std::min(gameVariable->coin, static_cast<float>(price - currentPrice));
    const int a = static_cast<int>(std::trunc(amount));
    priceTween = Tween::To(
                     this, [this] { return currentPrice; }, [this](int x) { PaymentStep(x); },
                     currentPrice + a, duration)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] {
                         priceTween = TweenHandle();
                         isReducing = false;
                     });
}

void TriggerUpgradeMainan::PaymentStep(int x) {
    int d = x - currentPrice;
    // The wallet may have been spent elsewhere since the flow began: take no more than it holds,
    // and end the flow when it cannot pay the next unit.
    const float held = gameVariable ? std::floor(std::max(gameVariable->coin, 0.0f)) : 0.0f;
    const bool short_ = static_cast<float>(d) > held;
    if (short_) d = static_cast<int>(held);
    currentPrice += d;
    remainingPrice = price - currentPrice;
    if (gameVariable) gameVariable->DecreaseCoin(static_cast<float>(d));
    if (audioManager) audioManager->PlayFx2("build");
    if (coinSpawner) coinSpawner->SpawnVFxCoin();
    UpdateUiHarga();
    if (short_) StopFlow();
}

void TriggerUpgradeMainan::StopFlow() {
    priceTween.Kill();
    priceTween = TweenHandle();
    isReducing = false;
}

void TriggerUpgradeMainan::AktifTrigger(int prices) {
    isEnable = true;
    currentTime = 0;
    currentPrice = 0;
    remainingPrice = prices;
    price = prices;
    gameObject().SetActive(true);
    UpdateUiHarga();
    if (ChangeCamera::Instace) ChangeCamera::Instace->Change(transform());
}

void TriggerUpgradeMainan::ActivateBuild() {
    if (audioManager) {
        audioManager->StopFx2();
        audioManager->PlayFx("build jadi");
    }
    if (partikelBuild) Instantiate(partikelBuild, transform().position(), transform().rotation());
    Complete();
}

void TriggerUpgradeMainan::AktifLoad() {
    Complete();
}

void TriggerUpgradeMainan::Complete() {
    isEnable = false;
    if (levelSistem) levelSistem->IncreaseProgress(increaseLevel);
    // The station's level rises and the pad hides before onAktif: whatever is bound to it (the
    // station's next offer) sees the new level and may show the pad again.
    if (levelMainan) levelMainan->IncreaseLevel();
    gameObject().SetActive(false);
    onAktif.Invoke();
}

void TriggerUpgradeMainan::UpdateUiHarga() {
    if (textPrice) textPrice->text = std::to_string(remainingPrice);
    if (progressPrice) {
        // A pad that costs nothing is full.
        const float fill = price > 0 ? static_cast<float>(currentPrice) / static_cast<float>(price) : 1.0f;
        progressPrice->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

void TriggerUpgradeMainan::describeSave(SaveFields& save) {
    save.field("price", price);
    save.field("currentPrice", currentPrice);
    save.field("isEnable", isEnable);
    save.field("remainingPrice", remainingPrice);
    SaveCheck::NotNegative(save, "TriggerUpgradeMainan", "currentPrice", currentPrice);
}
