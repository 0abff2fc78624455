#pragma once
// Drops a station's trash: a number of items from the trash templates at random points of a box
// volume, each a little above the floor so it falls onto it.
#include "platform/Engine.h"
#include "platform/Physics.h"

#include <vector>

class TrashSpawner : public engine::Component, public engine::Singleton<TrashSpawner> {
public:
    // Registers before the save load, as every service does; its Awake reads nothing.
    static constexpr int kExecutionOrder = -2000;

    std::vector<engine::Prefab> trashListTemplate;
    float spawnHeight = 1;
    engine::Ref<engine::BoxCollider> _boxCollider;

    void Awake() override;
    void Start() override;

    std::vector<engine::Ref<engine::GameObject>> SpawnTrash(engine::BoxCollider& box, int random);
};
