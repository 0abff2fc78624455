#pragma once
// A tissue, pillow or doll supply point: makes its item on a timer while the kitchen is built and
// slots are free, and hands the one made last to the player or a supply runner standing in its zone,
// one per dwell.
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <vector>

class AudioManager;
class GameVariable;
class PlayerPickup;

class TisuSpawner : public engine::Component {
public:
    // Items lying here; also the next free slot.
    int jumlahSpawn = 0;
    int maxJumlahSpawn = 0;
    engine::Prefab tisu;
    engine::Ref<PlayerPickup> playerPickup;
    engine::Ref<GameVariable> gameVariable;
    std::vector<engine::Ref<engine::GameObject>> posisiSpawnTisu;
    // In the order they were made.
    std::vector<engine::Ref<engine::GameObject>> listTisu;
    float cooldownSpawn = 0;
    engine::Ref<engine::GameObject> indicatorSpawn;
    engine::Ref<engine::Image> imageSpawn;
    float currentTime = 0;
    engine::Ref<engine::Image> imageTrigger;
    float coolDownTrigger = 5;
    // Shared by everybody standing in the zone.
    float currentTimeTrigger = 0;
    engine::Ref<AudioManager> audioManager;

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
