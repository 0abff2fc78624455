#pragma once
// Behaviour attached to a GameObject. The frame loop calls the lifecycle methods:
// Awake once when the object is first active, OnEnable/OnDisable as it becomes active or
// inactive (and at destruction), Start once before the first Update, Update and LateUpdate
// every frame while active and enabled, OnDestroy at destruction, and the trigger callbacks.
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    // A disabled component gets no Update, LateUpdate or Start; Awake and triggers still come.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Delayed calls by method name. Names are registered with Method().
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float firstDelay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Routines; all end when the object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle h);
    void StopAllCoroutines();

    // Engine bookkeeping.
    int executionOrder() const { return order_; }
    uint64_t sequence() const { return seq_; }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }
    bool enabledState() const { return enabledState_; }
    int methodIndex(std::string_view name) const;
    void callMethod(int index) { methods_[static_cast<size_t>(index)].second(); }

protected:
    // Makes a method reachable by name for Invoke.
    void Method(std::string name, std::function<void()> fn);

private:
    friend class GameObject;
    friend class Scene;
    void activate();   // object became active in hierarchy (or component enabled)
    void deactivate(); // object became inactive, or component disabled
    void destroyNow(); // disable + destroy callbacks; memory goes at frame end
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool enabledState_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool inConstruction_ = false;
    bool updates_ = true;     // has an Update of its own
    bool lateUpdates_ = true; // has a LateUpdate of its own
    bool stays_ = true;       // has an OnTriggerStay of its own
    int order_ = 0;
    uint64_t seq_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

} // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
} // namespace engine
