/*
 * Makes items on a timer and hands them over one at a time to a player or a KaryawanKopi standing
 * in the trigger. Update() adds to the back of listKopi, OnTriggerStay() takes from the back, and
 * jumlahSpawn moves with the list, since it picks the slot for the next item. Two timers run
 * apart: currentTime for making, currentTimeTrigger for handing over.
 */
#include "simulation/KopiSpawner.h"

#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "core/PlayerPickup.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"

#include <algorithm>

using namespace engine;

void KopiSpawner::Start() {
    audioManager = AudioManager::Instance;
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!playerPickup) playerPickup = FindObjectOfType<PlayerPickup>();
    const int slots = static_cast<int>(posisiSpawnKopi.size());
    // Update() indexes the slots by jumlahSpawn and stops at maxJumlahSpawn, so this cap keeps the
    // index in range: a maximum of 5 over 3 slots becomes 3.
    if (maxJumlahSpawn > slots) {
        Debug::LogError("KopiSpawner {}: maxJumlahSpawn {} is above its {} slots; it holds {}",
                        gameObject().name(), maxJumlahSpawn, slots, slots);
        maxJumlahSpawn = slots;
    }
    if (!kopi) Debug::LogError("KopiSpawner {}: no item template; it makes nothing", gameObject().name());
}

void KopiSpawner::Update() {
    if (!gameVariable || !gameVariable->PunyaDapur || jumlahSpawn >= maxJumlahSpawn || !kopi) return;
    if (currentTime < cooldownSpawn) {
        currentTime += Time::deltaTime();
        if (indicatorSpawn && !indicatorSpawn->activeSelf()) indicatorSpawn->SetActive(true);
        if (imageSpawn) imageSpawn->setFillAmount(currentTime / cooldownSpawn);
        return;
    }
    if (indicatorSpawn && indicatorSpawn->activeSelf()) indicatorSpawn->SetActive(false);
    if (imageSpawn) imageSpawn->setFillAmount(0);
    const Ref<GameObject>& slot = posisiSpawnKopi[static_cast<size_t>(jumlahSpawn)];
    // An empty slot entry puts the item at the spawner itself.
    const Transform& at = slot ? slot->transform() : transform();
    listKopi.emplace_back(&Instantiate(kopi, at.position(), at.rotation()));
    currentTime = 0;
    jumlahSpawn += 1;
}

void KopiSpawner::OnTriggerStay(Collider& other) {
    GameObject& obj = other.gameObject();
    // An item taken away by other means leaves its slot.
    while (!listKopi.empty() && !listKopi.back()) {
        listKopi.pop_back();
        jumlahSpawn = std::max(jumlahSpawn - 1, 0);
    }
    const bool player = obj.CompareTag("Player");
    KaryawanKopiPickup* stack = nullptr;
    if (player) {
        // No dwell is gathered while the list is empty or the taker has no room; here too a true
        // CekFull() means the player can take more.
        if (listKopi.empty() || !playerPickup || !playerPickup->CekFull()) return;
    } else if (obj.CompareTag("KaryawanKopi")) {
        const KaryawanKopi* karyawan = obj.GetComponent<KaryawanKopi>();
        stack = obj.GetComponent<KaryawanKopiPickup>();
        if (listKopi.empty() || !karyawan || !stack || karyawan->currentPickup >= karyawan->maksPickup)
            return;
    } else {
        return;
    }

    // The dwell timer is shared: whoever may take an item adds to it, and each item handed over
    // starts it again from zero.
    if (currentTimeTrigger < coolDownTrigger) {
        if (player && audioManager) audioManager->PlayFx2("build");
        currentTimeTrigger += Time::deltaTime();
        if (imageTrigger) imageTrigger->setFillAmount(currentTimeTrigger / coolDownTrigger);
        return;
    }
    if (imageTrigger) imageTrigger->setFillAmount(0);
    GameObject& item = *listKopi.back();
    if (player) {
        playerPickup->Pickup(item);
    } else {
        stack->Pickup(item);
    }
    listKopi.pop_back();
    currentTimeTrigger = 0;
    jumlahSpawn -= 1;
}

void KopiSpawner::OnTriggerExit(Collider& other) {
    // The item being made starts over; the hand-over dwell keeps what it gathered.
    if (!other.gameObject().CompareTag("Player")) return;
    if (imageSpawn) imageSpawn->setFillAmount(0);
    currentTime = 0;
}
