/*
 * Keeps the saved templates in one list and the live instances made from them in another, tied by
 * index. Register replaces a template in place or appends it, and none is ever removed, so an
 * index held by an instance keeps naming the same template. Pointers from Find last only until the
 * list next grows.
 */
#include "platform/save/SaveTemplates.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace engine {

void SaveTemplates::Register(const Prefab& prefab) {
    if (prefab.name.empty() || !prefab) {
        Debug::LogError("Save: a saved template needs a name and a build function");
        return;
    }
    const size_t index = indexOf(prefab.name);
    if (index < prefabs_.size())
        prefabs_[index] = prefab;
    else
        prefabs_.push_back(prefab);
}

size_t SaveTemplates::indexOf(std::string_view name) const {
    for (size_t i = 0; i < prefabs_.size(); ++i)
        if (prefabs_[i].name == name) return i;
    return prefabs_.size();
}

const Prefab* SaveTemplates::Find(std::string_view name) const {
    const size_t index = indexOf(name);
    return index < prefabs_.size() ? &prefabs_[index] : nullptr;
}

GameObject& SaveTemplates::Instantiate(const Prefab& prefab, const Vector3& position,
                                       const Quaternion& rotation, Transform* parent) {
    GameObject& object = scene().Instantiate(prefab, position, rotation, parent);
    size_t index = indexOf(prefab.name);
    // Looked up again after Register, which refuses a prefab without a name or build function; the
    // index then still equals the size and the object goes untracked.
    if (index == prefabs_.size()) {
        Register(prefab);
        index = indexOf(prefab.name);
    }
    if (index < prefabs_.size()) Track(object, index);
    return object;
}

void SaveTemplates::Track(GameObject& object, size_t templateIndex) {
    pruneDead();
    instances_.push_back({Ref<GameObject>(&object), templateIndex});
}

const std::vector<SaveTemplates::Instance>& SaveTemplates::instances() {
    pruneDead();
    return instances_;
}

void SaveTemplates::pruneDead() {
    // erase_if keeps the order of the rest, so the list stays oldest first.
    std::erase_if(instances_, [](const Instance& i) { return !i.object; });
}

} // namespace engine
