#pragma once
// A build zone paid by standing in it: after triggerTime of standing, money flows from the wallet
// into the zone in whole units; once the price is paid the zone completes, grants experience, pops
// in what it builds and raises its events. What was paid stays paid when the player leaves.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <string_view>

class AudioManager;
class BuildObjek;
class CoinSpawner;
class GameVariable;
class LevelSistem;

class AktifasiKasir : public engine::Component, public engine::Saveable {
public:
    int minimumLevel = 1;
    bool aktif = false;
    int price = 0;
    int currentPrice = 0;
    float increaseLevel = 5;
    float triggerTime = 1;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<BuildObjek> buildObjekClass;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Image> progressPrice;
    engine::Ref<engine::GameObject> triggerUi;
    engine::Ref<engine::GameObject> buildObj;
    int _remainingPrice = 0;
    engine::SceneEvent<> onAktif;
    engine::SceneEvent<> onNonAktif;
    engine::SceneEvent<> onFirstAktif;
    engine::Event<> OnAktifAction;
    float currentTime = 0;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<LevelSistem> levelSistem;
    float duration = 3;
    bool isReducing = false;
    engine::TweenHandle priceTween;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CekAktivasiLevel();

    // The built state of every bought zone whose object is still inactive after the scene's first
    // frame (hidden by its parent, an objective or the level gate), so what it provides is there
    // from the start. Its own start raises the events again when it is shown.
    static void RestoreHiddenZones(engine::Scene& scene);

    std::string_view saveName() const override { return "AktifasiKasir"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void StartReducingPrice();
    void PaymentStep(int x);
    void StopFlow();
    void ActivateBuild();
    void AktifLoad();
    void Complete();
    void RestoreBought();
    void UpdateUiHarga();
    engine::BoxCollider* TriggerVolume();
};
