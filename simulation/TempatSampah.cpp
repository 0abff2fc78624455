/*
 * Takes trash from the player or a cleaner standing at the bin and destroys it once it has flown
 * in. Two waits come first: the first fills the bar and starts over when the visitor leaves, the
 * second starts over whenever an item lands. Then an item is taken off the visitor's stack, queued
 * and tweened to the bin, where Sampai settles it. Both kinds of visitor share these timers, the
 * queue and the animasi flag.
 */
#include "simulation/TempatSampah.h"

#include "core/AudioManager.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/PlayerPickup.h"
#include "simulation/ISampahPickup.h"

#include "platform/Tween.h"

using namespace engine;

void TempatSampah::Start() {
    playerPickup = FindObjectOfType<PlayerPickup>();
    audioManager = AudioManager::Instance;
    coinSpawner = CoinSpawner::Instance;
    gameVariable = GameVariable::Instance;
}

void TempatSampah::Isi(float amount) {
    if (imageFillProgressSampah) imageFillProgressSampah->setFillAmount(amount);
}

void TempatSampah::OnTriggerStay(Collider& other) {
    GameObject& obj = other.gameObject();
    if (obj.CompareTag("Player")) {
        StayPlayer();
    } else if (obj.CompareTag("KaryawanBersihBersih")) {
        StayKaryawan(obj);
    }
}

void TempatSampah::StayPlayer() {
    if (currentTimeFirstEnter < repeatTimeFirstEnter) {
        if (audioManager) audioManager->PlayFx2("build");
        currentTimeFirstEnter += Time::deltaTime();
        // With 0.5 of 2 seconds done the bar shows 0.25.
        Isi(currentTimeFirstEnter / repeatTimeFirstEnter);
        return;
    }
    if (audioManager) audioManager->StopFx2();
    if (currentTime < repeatTime) {
        currentTime += Time::deltaTime();
        return;
    }
    // animasi stays true until Sampai, so the player has one item in the air at a time.
    if (playerPickup && !playerPickup->listItemPickup.empty() && !animasi) {
        if (GameObject* item = playerPickup->RemoveSampah()) {
            animasi = true;
            listAntrian.emplace_back(item);
        }
    }
    Kirim(true);
}

void TempatSampah::StayKaryawan(GameObject& cleaner) {
    if (currentTimeFirstEnter < repeatTimeFirstEnter) {
        currentTimeFirstEnter += Time::deltaTime();
        Isi(currentTimeFirstEnter / repeatTimeFirstEnter);
        return;
    }
    if (currentTime < repeatTime) {
        currentTime += Time::deltaTime();
        return;
    }
    // No wait for the flight in the air: every contact sends the next item until one lands.
    ISampahPickup* stack = cleaner.GetComponent<ISampahPickup>();
    if (stack && stack->CurrentPickup() > 0) {
        animasi = true;
        if (GameObject* item = stack->RemoveSampah()) listAntrian.emplace_back(item);
    }
    Kirim(false);
}

void TempatSampah::Kirim(bool player) {
    if (listAntrian.empty()) return;
    const Ref<GameObject> item = listAntrian.front();
    listAntrian.pop_front();
    if (!item) return;
    // The stack's own placement move may still be running on it.
    Tween::Kill(item->transform());
    // repeatTime is both the pause before an item and the length of its flight. The captured
    // reference lets the callback skip an item destroyed on the way.
    Tween::Move(item->transform(), transform().position(), repeatTime).OnComplete([this, item, player] {
        if (item) Sampai(*item, player);
    });
}

void TempatSampah::Sampai(GameObject& item, bool player) {
    if (player) {
        if (audioManager) audioManager->PlayFx("buang sampah");
        // Only the player earns coins, and only for items tagged Sampah; other items just vanish.
        if (item.CompareTag("Sampah") && coinSpawner && gameVariable) {
            const Transform& at = posisiSpawmCoin ? posisiSpawmCoin->transform() : transform();
            coinSpawner->SpawnAnimasiCoin(gameVariable->rewardBuangSampah, at);
        }
    }
    animasi = false;
    // Makes the visitor wait repeatTime again before the next item, without repeating the first
    // wait.
    currentTime = 0;
    Isi(0);
    Destroy(&item);
}

void TempatSampah::OnTriggerExit(Collider& other) {
    GameObject& obj = other.gameObject();
    const bool player = obj.CompareTag("Player");
    if (!player && !obj.CompareTag("KaryawanBersihBersih")) return;
    if (player) listAntrian.clear();
    Isi(0);
    currentTimeFirstEnter = 0;
}
