#pragma once
// A scene object: name, tag, active flag, transform and components.
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Collider;
class Component;
class Scene;

// Whether a component class has an Update or LateUpdate of its own (or from a class between it and
// Component); only those are called every frame. One the check cannot see counts as having one.
template <class T> constexpr bool definesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return true;
}
template <class T> constexpr bool definesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else
        return true;
}
// Likewise for OnTriggerStay: a resting pair is only reported to objects that can hear it.
template <class T> constexpr bool definesTriggerStay() {
    if constexpr (requires { &T::OnTriggerStay; })
        return !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
    else
        return true;
}

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c), std::type_index(typeid(T)), definesUpdate<T>(), definesLateUpdate<T>(),
               definesTriggerStay<T>());
        return raw;
    }
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // This object first, then children depth-first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object or its nearest ancestor that has one.
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether a component here has an OnTriggerStay of its own (one destroyed this frame still counts).
    bool hearsTriggerStay() const { return stayHearers_ > 0; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    void attach(std::unique_ptr<Component> c, std::type_index type, bool updates, bool lateUpdates,
                bool stays);
    void onParentChanged();
    void refreshHierarchy();
    void markDestroyed();
    void runDestroyCallbacks();
    void dropDeadComponents();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    uint32_t stayHearers_ = 0; // components with an OnTriggerStay of their own
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "platform/engine/Component.h"

namespace engine {

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
}
template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
}
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
        if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* c : transform_.children())
        c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}
template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

} // namespace engine
