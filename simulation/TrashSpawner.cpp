/*
 * Makes randomly chosen, randomly turned items inside a box and returns them to the caller as a
 * list. It is reached as a singleton, and an incomplete template list is reported once at start.
 */
#include "simulation/TrashSpawner.h"

using namespace engine;

void TrashSpawner::Awake() {
    RegisterSingleton(this);
}

void TrashSpawner::Start() {
    if (trashListTemplate.empty()) Debug::LogError("TrashSpawner: trashListTemplate is empty");
    for (size_t i = 0; i < trashListTemplate.size(); ++i)
        if (!trashListTemplate[i]) Debug::LogError("TrashSpawner: trashListTemplate entry {} is empty", i);
}

std::vector<Ref<GameObject>> TrashSpawner::SpawnTrash(BoxCollider& box, int random) {
    std::vector<Ref<GameObject>> list;
    _boxCollider = &box;
    // Without templates nothing can be made; the station then has no trash to wait for.
    if (random <= 0 || trashListTemplate.empty()) return list;
    // The box's own rotation and scale are not applied.
    const Vector3 centre = box.transform().position() + box.center;
    // Offsets run half the size to either side of the centre: a width of 4 around x = 10 gives 8
    // to 12.
    const Vector3 half = box.size * 0.5f;
    for (int i = 0; i < random; ++i) {
        const float x = Random::Range(centre.x - half.x, centre.x + half.x);
        const float y = Random::Range(centre.y - half.y, centre.y + half.y) + spawnHeight;
        const float z = Random::Range(centre.z - half.z, centre.z + half.z);
        const float rx = Random::Range(0.0f, 360.0f);
        const float ry = Random::Range(0.0f, 360.0f);
        const float rz = Random::Range(0.0f, 360.0f);
        // The upper bound is exclusive: three templates give index 0, 1 or 2.
        const Prefab& chosen = trashListTemplate[static_cast<size_t>(
            Random::Range(0, static_cast<int>(trashListTemplate.size())))];
        // An empty template uses up its turn, so the list can be shorter than the number asked
        // for.
        if (!chosen) continue;
        list.emplace_back(&Instantiate(chosen, Vector3(x, y, z), Quat::Euler(Vector3(rx, ry, rz))));
    }
    return list;
}
