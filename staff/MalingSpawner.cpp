/*
 * Rolls for a thief on a repeating timer and, when the roll succeeds, creates one and runs its
 * Setup coroutine on the spawner itself. currentMaling carries the new thief over to the delayed
 * camera call.
 */
#include "staff/MalingSpawner.h"

#include "core/ChangeCamera.h"
#include "core/LevelSistem.h"
#include "staff/Maling.h"

using namespace engine;

MalingSpawner::MalingSpawner() {
    // InvokeRepeating and Invoke find these methods by name, so the strings must match those used
    // below.
    Method("SpawnMaling", [this] { SpawnMaling(); });
    Method("ChangeCamera", [this] { ChangeCamera(); });
}

void MalingSpawner::Start() {
    if (!levelSistem) levelSistem = LevelSistem::Instance;
    // The leading :: is needed because inside this class ChangeCamera means the method.
    if (!changeCamera) changeCamera = ::ChangeCamera::Instace;
    if (interval <= 0) {
        Debug::LogError("MalingSpawner: interval {} is not positive; no thief comes", interval);
        return;
    }
    InvokeRepeating("SpawnMaling", interval, interval);
}

void MalingSpawner::SpawnMaling() {
    if (!levelSistem || levelSistem->currentLevel < 2) return;
    const int roll = Random::Range(1, 101);
    // A roll equal to the chance succeeds: at 30, a roll of 30 brings a thief and 31 does not. At
    // 0 none comes, as the lowest roll is 1.
    if (chanceToSpawn < static_cast<float>(roll)) return;
    if (!maling || !tempatSpawn || !tempatTarget) {
        Debug::LogError("MalingSpawner: the thief template or its places are not set");
        return;
    }
    GameObject& made =
        Instantiate(maling, tempatSpawn->transform().position(), tempatTarget->transform().rotation());
    currentMaling = &made;
    Maling* thief = made.GetComponent<Maling>();
    if (!thief) {
        Debug::LogError("MalingSpawner: the thief template has no Maling");
        Destroy(&made);
        return;
    }
    StartCoroutine(thief->Setup(tempatSpawn, tempatTarget));
    Invoke("ChangeCamera", 1.0f);
}

void MalingSpawner::ChangeCamera() {
    // A thief caught and gone within its first second has nothing left to show.
    if (!currentMaling || !changeCamera) return;
    changeCamera->Change(currentMaling->transform());
}
