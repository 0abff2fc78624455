#pragma once
// A loaded scene: its objects, the order of their callbacks and its systems.
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneSystem.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Objects made while the scene is building, or inside Instantiate, get their creation
    // callbacks once the whole tree stands; otherwise AddComponent creates at once.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void Destroy(GameObject* obj, float delay = 0.0f);
    void Destroy(Component* c);

    // Callback order by class: lower runs first; classes not named run at 0, in scene order.
    template <class T> void SetExecutionOrder(int order) { order_[std::type_index(typeid(T))] = order; }
    int executionOrderOf(std::type_index t) const {
        auto it = order_.find(t);
        return it == order_.end() ? 0 : it->second;
    }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
            o->GetComponents<T>(out);
        }
        return out;
    }
    // First active object with this name.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    template <class T> T& GetSystem() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        auto s = std::make_unique<T>();
        s->scene_ = this;
        T& ref = *s;
        systemIndex_[key] = systems_.size();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T> T* FindSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // Frame loop steps (called by the World).
    void BeginConstruction() { ++constructing_; }
    void EndConstruction();
    bool constructing() const { return constructing_ > 0; }
    void FinishLoad();
    void BeginFrame();
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunPhase(FramePhase phase, float dt);
    void RunDelayedDestroys(double now);
    void EndFrame();
    void DestroyAll();

    // Engine bookkeeping.
    void registerComponent(Component* c);
    void notePendingStart() { ++pendingStarts_; }
    void noteDead() { anyDead_ = true; }
    uint64_t nextSequence() { return ++seq_; }

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> components_; // sorted by (execution order, sequence)
    // The ones with an Update, and with a LateUpdate, in the same order.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingComponents_;
    std::vector<Component*> constructed_;
    std::unordered_map<std::type_index, int> order_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int constructing_ = 0;
    int pendingStarts_ = 0;
    bool anyDead_ = false;
    bool tearingDown_ = false;
    uint64_t seq_ = 0;
};

// Conveniences that act on the active scene, as game code expects.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
Scene& ActiveScene();
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return ActiveScene().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return ActiveScene().FindObjectsOfType<T>(includeInactive);
}

} // namespace engine
