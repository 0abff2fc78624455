#pragma once
// Brings thieves in: one chance roll every interval, the first an interval after the scene starts,
// from player level 2. A new thief starts its walk at once and is shown by a camera visit a second
// later.
#include "platform/Engine.h"

class ChangeCamera;
class LevelSistem;

class MalingSpawner : public engine::Component {
public:
    float chanceToSpawn = 0;
    float interval = 30;
    engine::Ref<LevelSistem> levelSistem;
    engine::Ref<engine::GameObject> tempatSpawn;
    engine::Ref<engine::GameObject> tempatTarget;
    engine::Ref<::ChangeCamera> changeCamera;
    engine::Prefab maling;
    // The thief created last; it may be gone already.
    engine::Ref<engine::GameObject> currentMaling;

    MalingSpawner();

    void Start() override;

    void SpawnMaling();
    void ChangeCamera();
};
