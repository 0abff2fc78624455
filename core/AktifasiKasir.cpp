/*
 * Turns standing time and wallet coins into a finished build. OnTriggerStay drives it: it counts
 * the wait, starts a payment tween whose steps move coins into currentPrice, and calls
 * ActivateBuild on a later stay once currentPrice reaches price. Complete then sets aktif, after
 * which the enter and stay handlers do nothing. Only aktif and currentPrice are saved, so Start
 * rebuilds the rest, and RestoreHiddenZones does the same for bought zones that have not started.
 */
#include "core/AktifasiKasir.h"

#include "core/AudioManager.h"
#include "core/BuildObjek.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/LowerLevel.h"
#include "core/SaveCheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

void AktifasiKasir::Start() {
    audioManager = AudioManager::Instance;
    coinSpawner = CoinSpawner::Instance;
    levelSistem = LevelSistem::Instance;
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!buildObjekClass) buildObjekClass = BuildObjek::Instance;

    // Hiding the object does not leave Start: the lines below still work out the price and restore
    // the bought state.
    if (levelSistem && levelSistem->currentLevel < minimumLevel) gameObject().SetActive(false);

    _boxCollider = GetComponent<BoxCollider>();
    // Derived from the two prices and not saved, so it must be set before the test below. A zone
    // saved fully paid but not yet aktif completes here without the build sounds. The services are
    // fetched first because Complete uses them.
    _remainingPrice = price - currentPrice;
    if (_remainingPrice <= 0 && !aktif) AktifLoad();
    UpdateUiHarga();

    if (aktif) {
        RestoreBought();
        OnAktifAction.Invoke();
    } else {
        if (triggerUi) triggerUi->SetActive(true);
        if (buildObj) buildObj->SetActive(false);
        onNonAktif.Invoke();
    }
}

void AktifasiKasir::RestoreBought() {
    if (triggerUi) triggerUi->SetActive(false);
    if (buildObj) buildObj->SetActive(true);
    if (BoxCollider* volume = TriggerVolume()) Destroy(volume);
    onAktif.Invoke();
}

void AktifasiKasir::RestoreHiddenZones(Scene& scene) {
    for (AktifasiKasir* zone : scene.FindObjectsOfType<AktifasiKasir>(true)) {
        // An active zone is left to its own Start, and a started one has already restored itself.
        if (!zone->aktif || zone->started() || zone->gameObject().activeInHierarchy()) continue;
        zone->RestoreBought();
        zone->OnAktifAction.Invoke();
        // Its LowerLevel is not created yet either, so it has not subscribed.
        std::vector<LowerLevel*> lower;
        zone->gameObject().GetComponents(lower);
        for (LowerLevel* l : lower)
            if (!l->awoken()) l->OnAktifAction();
    }
}

BoxCollider* AktifasiKasir::TriggerVolume() {
    // Looked up on demand because RestoreHiddenZones can get here before Start has filled the
    // field.
    if (!_boxCollider) _boxCollider = GetComponent<BoxCollider>();
    return _boxCollider.get();
}

void AktifasiKasir::OnDisable() {
    // Not at destruction: the scene going away is not the zone being hidden.
    if (!gameObject().destroyed()) onNonAktif.Invoke();
}

void AktifasiKasir::OnDestroy() {
    // The tween's callbacks hold this, so it must not outlive the zone.
    priceTween.Kill();
}

void AktifasiKasir::OnTriggerEnter(Collider& other) {
    // Loose coins touching an unpaid zone are removed, so they don't lie inside it.
    if (aktif || !other.gameObject().CompareTag("Coin")) return;
    // A pile already taken is on its way to the player's chest and keeps its credit.
    if (const Coin3D* pile = other.gameObject().GetComponent<Coin3D>(); pile && pile->firstEnter) return;
    Destroy(&other.gameObject());
}

void AktifasiKasir::OnTriggerStay(Collider& other) {
    if (aktif || !other.gameObject().CompareTag("Player")) return;
    // The clock runs only while the player stays and is not reset between flows, so the wait is
    // served once per visit.
    if (currentTime < triggerTime) {
        currentTime += Time::deltaTime();
        return;
    }
    // Completion is decided here and not in PaymentStep. A player who leaves right after the last
    // coin keeps the zone paid, and it completes on the next visit after the wait. A wallet below
    // 1 starts no flow, since only whole units move.
    if (!isReducing && currentPrice < price && gameVariable && gameVariable->coin >= 1.0f) {
        StartReducingPrice();
    } else if (currentPrice >= price) {
        ActivateBuild();
    }
}

void AktifasiKasir::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    currentTime = 0;
    if (isReducing) StopFlow();
}

// Sets the tween's length by what is still owed and its target by what the wallet can pay. With
// price 250, nothing paid and 80.7 coins, the duration is 1 second, amount is 80.7, a is 80, and
// currentPrice runs from 0 to 80.
void AktifasiKasir::StartReducingPrice() {
    isReducing = true;
    const int r = _remainingPrice;
    if (r <= 100) {
        duration = 0.5f;
    } else if (r <= 300) {
        duration = 1.0f;
    } else if (r <= 500) {
        duration = 1.5f;
    } else if (r <= 2000) {
        duration = 3.0f;
    } else if (r <= 100000) {
        duration = 5.0f;
    }
    // Fixed now: a flow never takes more whole units than the wallet held when it began.
    const float amount = std::min(gameVariable->coin, static_cast<float>(price - currentPrice));
    const int a = static_cast<int>(std::trunc(amount));
    priceTween = Tween::To(
                     this, [this] { return currentPrice; }, [this](int x) { PaymentStep(x); },
                     currentPrice + a, duration)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] {
                         // With isReducing cleared, the next OnTriggerStay may start another flow
                         // if coins came in and the price is still unpaid.
                         priceTween = TweenHandle();
                         isReducing = false;
                     });
}

void AktifasiKasir::PaymentStep(int x) {
    // x is the running total the tween asks for, not an increment, so the charge is its distance
    // from what is already paid. At currentPrice 40, x 45 and 3.6 coins, d is 5 and held is 3:
    // three units are taken, currentPrice becomes 43 and the flow stops.
    int d = x - currentPrice;
    // The wallet may have been spent elsewhere since the flow began: take no more than it holds,
    // and end the flow when it cannot pay the next unit.
    const float held = gameVariable ? std::floor(std::max(gameVariable->coin, 0.0f)) : 0.0f;
    const bool short_ = static_cast<float>(d) > held;
    if (short_) d = static_cast<int>(held);
    currentPrice += d;
    _remainingPrice = price - currentPrice;
    if (gameVariable) gameVariable->DecreaseCoin(static_cast<float>(d));
    if (audioManager) audioManager->PlayFx2("build");
    if (coinSpawner) coinSpawner->SpawnVFxCoin();
    UpdateUiHarga();
    if (short_) StopFlow();
}

// Leaves the same state as a finished flow, so OnTriggerStay can begin a new one. Units already
// moved stay in currentPrice.
void AktifasiKasir::StopFlow() {
    priceTween.Kill();
    priceTween = TweenHandle();
    isReducing = false;
}

void AktifasiKasir::ActivateBuild() {
    if (audioManager) {
        audioManager->StopFx2();
        audioManager->PlayFx("build jadi");
    }
    Complete();
}

void AktifasiKasir::AktifLoad() {
    Complete();
}

void AktifasiKasir::Complete() {
    if (levelSistem) levelSistem->IncreaseProgress(increaseLevel);
    // Set before the events below, so their listeners already see the zone as bought.
    aktif = true;
    if (buildObj) {
        if (buildObjekClass) {
            buildObjekClass->Build(triggerUi.get(), buildObj.get());
        } else {
            if (triggerUi) triggerUi->SetActive(false);
            buildObj->SetActive(true);
        }
    } else if (triggerUi) {
        // Nothing pops in, so the marker goes at once.
        triggerUi->SetActive(false);
    }
    onFirstAktif.Invoke();
    onAktif.Invoke();
    // The volume has no use after the purchase. OnAktifAction is not raised in this method; Start
    // and RestoreHiddenZones raise it.
    if (BoxCollider* volume = TriggerVolume()) Destroy(volume);
    UpdateUiHarga();
}

void AktifasiKasir::UpdateUiHarga() {
    if (textPrice) textPrice->text = std::to_string(_remainingPrice);
    if (progressPrice) {
        // A zone that costs nothing is full.
        const float fill = price > 0 ? static_cast<float>(currentPrice) / static_cast<float>(price) : 1.0f;
        progressPrice->setFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

void AktifasiKasir::CekAktivasiLevel() {
    if (gameObject().activeInHierarchy()) return;
    // A hidden zone may not have run Start, so levelSistem can still be empty; the instance is
    // asked next, and level 1 is assumed if there is none.
    const int level = levelSistem ? levelSistem->currentLevel
                                  : (LevelSistem::Instance ? LevelSistem::Instance->currentLevel : 1);
    if (level < minimumLevel) {
        Debug::Log("gak aktif");
        return;
    }
    Debug::Log("bisa aktif");
    gameObject().SetActive(true);
    if (ChangeCamera::Instace) ChangeCamera::Instace->Change(transform());
}

void AktifasiKasir::describeSave(SaveFields& save) {
    save.field("aktif", aktif);
    save.field("currentPrice", currentPrice);
    SaveCheck::NotNegative(save, "AktifasiKasir", "currentPrice", currentPrice);
}
