#pragma once
// Lays coin piles (with or without a source), runs the credit path every collected amount goes
// through, and shows the payment sparkles of zones and pads.
#include "platform/Engine.h"

class AnimasiCoin;
class Coin3D;
class GameVariable;
class ICoinSource;

class CoinSpawner : public engine::Component, public engine::Singleton<CoinSpawner> {
public:
    // Registers before the save load, as every service does; its Awake reads nothing.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<GameVariable> gameVariable;
    engine::Prefab templateAnimasiCoin;
    engine::Prefab templateCoin;
    engine::Prefab templateAnimasiBaru;
    engine::Ref<engine::GameObject> spawnPoint;
    int fxCount = 0;

    void Awake() override;

    // Raised by the visitor-income percentage, then doubled, shown and credited.
    void SpawnAnimasiCoin(float amount, const engine::Transform& p);
    Coin3D* SpawnCoin3d(int amount, const engine::Transform& p);
    Coin3D* SpawnCoin3dKasir(int amount, const engine::Transform& slot, ICoinSource& source);
    Coin3D* SpawnCoin3dToilet(int amount, const engine::Transform& slot, ICoinSource& source);
    Coin3D* SpawnCoin3dKasur(int amount, const engine::Transform& slot, ICoinSource& source);
    Coin3D* SpawnCoin3dMesinCapit(int amount, const engine::Transform& slot, ICoinSource& source);
    void SpawnVFxCoin();

private:
    Coin3D* MakePile(const engine::Vector3& position);
    engine::Routine DestroyLater(engine::Ref<engine::GameObject> sparkle, float seconds);
};
