#pragma once

#include "platform/engine/Mathf.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneSystem.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The templates whose run-time instances are saved (coin piles), by name, for one scene.
//
// The scene builder registers each such template; game code makes its instances through
// Instantiate() below. SceneSaver::SaveAll then stores each live instance with its template name,
// place and fields, and LoadAll re-creates it from the template of that name.
class SaveTemplates : public SceneSystem {
public:
    struct Instance {
        Ref<GameObject> object;
        size_t templateIndex;
    };

    // Makes `prefab` known under its name (a later one of the same name replaces it).
    void Register(const Prefab& prefab);
    const Prefab* Find(std::string_view name) const;

    // Instantiates `prefab` (registering it if need be) as a saved run-time object.
    GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // The live saved instances, oldest first.
    const std::vector<Instance>& instances();
    const Prefab& prefabOf(const Instance& instance) const { return prefabs_[instance.templateIndex]; }

    // Starts tracking an object made from the template at `templateIndex` (used when loading).
    void Track(GameObject& object, size_t templateIndex);
    size_t indexOf(std::string_view name) const;

private:
    void pruneDead();

    std::vector<Prefab> prefabs_;
    std::vector<Instance> instances_;
};

} // namespace engine
