#pragma once
// A station's upgrade pad, paid by standing on it like a build zone: hidden until the station's
// level offers its next upgrade through AktifTrigger; once the price is paid it raises the
// station's level and hides itself again. What was paid stays paid across leaving and restarts.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <string_view>

class AudioManager;
class CoinSpawner;
class GameVariable;
class LevelMainan;
class LevelSistem;

class TriggerUpgradeMainan : public engine::Component, public engine::Saveable {
public:
    int price = 0;
    int currentPrice = 0;
    bool isEnable = false;
    float increaseLevel = 5;
    float triggerTime = 1;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Image> progressPrice;
    engine::Ref<LevelMainan> levelMainan;
    engine::Prefab partikelBuild;
    int remainingPrice = 0;
    engine::SceneEvent<> onAktif;
    float currentTime = 0;
    float duration = 3;
    bool isReducing = false;
    engine::TweenHandle priceTween;

    engine::Ref<GameVariable> gameVariable;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<LevelSistem> levelSistem;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void AktifTrigger(int prices);

    std::string_view saveName() const override { return "TriggerUpgradeMainan"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void StartReducingPrice();
    void PaymentStep(int x);
    void StopFlow();
    void ActivateBuild();
    void AktifLoad();
    void Complete();
    void UpdateUiHarga();
};
