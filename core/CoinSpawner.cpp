/*
 * Lays coin piles, credits collected amounts and shows brief sparkles. The pile spawners share
 * MakePile, which places a copy of the template and has it tracked for saving; the matching Coin3D
 * setup then receives the amount and, except for a plain pile, its slot and source. They return
 * null when there is no coin template or the new pile has no Coin3D.
 */
#include "core/CoinSpawner.h"

#include "core/AnimasiCoin.h"
#include "core/Coin3D.h"
#include "core/GameVariable.h"

#include "platform/Save.h"

using namespace engine;

void CoinSpawner::Awake() {
    RegisterSingleton(this);
}

void CoinSpawner::SpawnAnimasiCoin(float amount, const Transform& p) {
    GameObject* popup =
        templateAnimasiCoin ? &Instantiate(templateAnimasiCoin, p.position(), p.rotation()) : nullptr;
    const float persen = gameVariable ? gameVariable->persentaseIncreaseCoinVisitorIncome : 0.0f;
    // With amount 10 and a bonus of 50 percent, this gives 15, doubled below to 30. IncreaseCoin
    // adds that figure unchanged, so the popup and the wallet agree.
    float credited = amount + (persen / 100.0f) * amount;
    credited = credited * 2.0f;
    if (popup)
        if (auto* animasi = popup->GetComponentInChildren<AnimasiCoin>()) animasi->Setup(credited);
    if (gameVariable) gameVariable->IncreaseCoin(credited);
}

Coin3D* CoinSpawner::MakePile(const Vector3& position) {
    if (!templateCoin) return nullptr;
    // In the template's rotation and size, at `position` before any of its components wakes.
    Scene& s = scene();
    s.BeginConstruction();
    GameObject& pile = s.Instantiate(templateCoin);
    pile.transform().setPosition(position);
    // Piles are saved with the scene, so the saved-template registry tracks each one.
    SaveTemplates& saved = s.GetSystem<SaveTemplates>();
    // Registers a template name once, on its first pile; the second lookup lets Track run only
    // when the registry has an index for that name.
    if (!saved.Find(templateCoin.name)) saved.Register(templateCoin);
    if (saved.Find(templateCoin.name)) saved.Track(pile, saved.indexOf(templateCoin.name));
    s.EndConstruction();
    return pile.GetComponent<Coin3D>();
}

Coin3D* CoinSpawner::SpawnCoin3d(int amount, const Transform& p) {
    const Vector3 position = p.position() + Vector3(0.0f, 0.1f, 0.0f);
    Coin3D* coin = MakePile(position);
    if (coin) coin->Setup(amount, position);
    return coin;
}

Coin3D* CoinSpawner::SpawnCoin3dKasir(int amount, const Transform& slot, ICoinSource& source) {
    Coin3D* coin = MakePile(slot.position());
    if (coin) coin->SetupDikasir(amount, slot, source);
    return coin;
}

Coin3D* CoinSpawner::SpawnCoin3dToilet(int amount, const Transform& slot, ICoinSource& source) {
    Coin3D* coin = MakePile(slot.position());
    if (coin) coin->SetupDiToilet(amount, slot, source);
    return coin;
}

Coin3D* CoinSpawner::SpawnCoin3dKasur(int amount, const Transform& slot, ICoinSource& source) {
    Coin3D* coin = MakePile(slot.position());
    if (coin) coin->SetupDiKasur(amount, slot, source);
    return coin;
}

Coin3D* CoinSpawner::SpawnCoin3dMesinCapit(int amount, const Transform& slot, ICoinSource& source) {
    Coin3D* coin = MakePile(slot.position());
    if (coin) coin->SetupDiMesinCapit(amount, slot, source);
    return coin;
}

void CoinSpawner::SpawnVFxCoin() {
    // Shows one sparkle in four calls: the count goes 0 to 1 with a sparkle, then 2, 3 and back to
    // 0 without one.
    if (fxCount != 0) {
        fxCount = fxCount <= 2 ? fxCount + 1 : 0;
        return;
    }
    // Set before the check below, so the cycle advances even when no sparkle can be made.
    fxCount = 1;
    if (!templateAnimasiBaru || !spawnPoint) return;
    // Drawn x, y, z in turn: the order of a call's arguments is the compiler's choice.
    const float x = Random::Range(-0.5f, 0.5f);
    const float y = Random::Range(-0.5f, 0.5f);
    const float z = Random::Range(-0.5f, 0.5f);
    const Vector3 offset(x, y, z);
    GameObject& sparkle = Instantiate(templateAnimasiBaru, spawnPoint->transform().position() + offset,
                                      Quat::Identity(), &transform());
    StartCoroutine(DestroyLater(&sparkle, 0.5f));
}

Routine CoinSpawner::DestroyLater(Ref<GameObject> sparkle, float seconds) {
    co_await WaitForSeconds(seconds);
    // The sparkle may have been destroyed during the wait, so the reference is tested again.
    if (sparkle) Destroy(sparkle.get());
}
