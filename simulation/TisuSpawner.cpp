/*
 * Fills a row of slots with items one at a time and lets whoever stands in the trigger volume take
 * them off again, last one first. Update appends to listTisu and raises jumlahSpawn; OnTriggerStay
 * pops from the back and lowers it, so the count doubles as the index of the next free slot. Two
 * separate timers drive this: currentTime for making an item, currentTimeTrigger for handing one
 * over.
 */
#include "simulation/TisuSpawner.h"

#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "core/PlayerPickup.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"

#include <algorithm>

using namespace engine;

void TisuSpawner::Start() {
    audioManager = AudioManager::Instance;
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!playerPickup) playerPickup = FindObjectOfType<PlayerPickup>();
    const int slots = static_cast<int>(posisiSpawnTisu.size());
    if (maxJumlahSpawn > slots) {
        Debug::LogError("TisuSpawner {}: maxJumlahSpawn {} is above its {} slots; it holds {}",
                        gameObject().name(), maxJumlahSpawn, slots, slots);
        // Update indexes posisiSpawnTisu by jumlahSpawn, so a cap above the slot count would let
        // that index run past the end.
        maxJumlahSpawn = slots;
    }
    if (!tisu) Debug::LogError("TisuSpawner {}: no item template; it makes nothing", gameObject().name());
}

void TisuSpawner::Update() {
    if (!gameVariable || !gameVariable->PunyaDapur || jumlahSpawn >= maxJumlahSpawn || !tisu) return;
    if (currentTime < cooldownSpawn) {
        currentTime += Time::deltaTime();
        if (indicatorSpawn && !indicatorSpawn->activeSelf()) indicatorSpawn->SetActive(true);
        // Reached only with currentTime below cooldownSpawn, so a timer starting at 0 never meets
        // a zero divisor. With a cooldown of 8, 2 gathered seconds fill the image to 0.25.
        if (imageSpawn) imageSpawn->setFillAmount(currentTime / cooldownSpawn);
        return;
    }
    if (indicatorSpawn && indicatorSpawn->activeSelf()) indicatorSpawn->SetActive(false);
    if (imageSpawn) imageSpawn->setFillAmount(0);
    const Ref<GameObject>& slot = posisiSpawnTisu[static_cast<size_t>(jumlahSpawn)];
    // An empty slot entry puts the item at the spawner itself.
    const Transform& at = slot ? slot->transform() : transform();
    listTisu.emplace_back(&Instantiate(tisu, at.position(), at.rotation()));
    currentTime = 0;
    jumlahSpawn += 1;
}

void TisuSpawner::OnTriggerStay(Collider& other) {
    GameObject& obj = other.gameObject();
    // An item taken away by other means leaves its slot.
    while (!listTisu.empty() && !listTisu.back()) {
        listTisu.pop_back();
        jumlahSpawn = std::max(jumlahSpawn - 1, 0);
    }
    const bool player = obj.CompareTag("Player");
    KaryawanTisuPickup* stack = nullptr;
    if (player) {
        // The player goes on only while CekFull returns true; a refusal here leaves the shared
        // dwell where it stood.
        if (listTisu.empty() || !playerPickup || !playerPickup->CekFull()) return;
    } else if (obj.CompareTag("KaryawanTisu")) {
        const KaryawanTisu* karyawan = obj.GetComponent<KaryawanTisu>();
        stack = obj.GetComponent<KaryawanTisuPickup>();
        if (listTisu.empty() || !karyawan || !stack || karyawan->currentPickup >= karyawan->maksPickup)
            return;
    } else {
        return;
    }

    if (currentTimeTrigger < coolDownTrigger) {
        if (player && audioManager) audioManager->PlayFx2("build");
        currentTimeTrigger += Time::deltaTime();
        if (imageTrigger) imageTrigger->setFillAmount(currentTimeTrigger / coolDownTrigger);
        return;
    }
    if (imageTrigger) imageTrigger->setFillAmount(0);
    // The back entry is live: dead ones were popped above, and both branches refuse an empty list.
    GameObject& item = *listTisu.back();
    if (player) {
        if (audioManager) audioManager->PlayFx("pickup");
        playerPickup->Pickup(item);
    } else {
        stack->Pickup(item);
    }
    listTisu.pop_back();
    currentTimeTrigger = 0;
    jumlahSpawn -= 1;
}

void TisuSpawner::OnTriggerExit(Collider& other) {
    // The item being made starts over; the hand-over dwell keeps what it gathered.
    if (!other.gameObject().CompareTag("Player")) return;
    if (imageSpawn) imageSpawn->setFillAmount(0);
    currentTime = 0;
}
