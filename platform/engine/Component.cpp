/*
 * Drives a component's lifecycle callbacks and forwards its delayed calls and routines to the
 * current World's schedulers. Activation runs Awake, then OnEnable, then notes a pending Start
 * with the scene; deactivation undoes only the enabled state. Delayed calls are queued by the
 * index of a registered name, so Method() must come before Invoke().
 */
#include "platform/engine/Component.h"

#include "platform/engine/Debug.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace engine {

// The World may already be gone when a component is freed, hence the check.
Component::~Component() {
    if (World::exists()) {
        World::current().routines().StopAll(this);
        World::current().invokes().CancelAll(this);
    }
}

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    enabled_ = on;
    // Before Awake, or under an inactive object, only the flag changes; activate() reads it later.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (on) {
        activate();
    } else {
        deactivate();
    }
}

void Component::activate() {
    if (destroyed_ || inConstruction_) return;
    if (!awoken_) {
        // Set before the call, so a nested activate() from inside Awake() cannot run it twice.
        awoken_ = true;
        Awake();
        // Awake() may have destroyed this component or deactivated its object, in which case
        // OnEnable must not follow.
        if (!alive() || !owner_->activeInHierarchy()) return;
    }
    // enabledState_ records that OnEnable has run without its OnDisable, which keeps the two
    // paired when activate() or deactivate() is called repeatedly.
    if (enabled_ && !enabledState_) {
        enabledState_ = true;
        OnEnable();
        if (!started_) owner_->scene().notePendingStart();
    }
}

void Component::deactivate() {
    if (enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
}

// OnDisable comes first and OnDestroy last, after routines and delayed calls are stopped. A
// component that never awoke gets no OnDestroy.
void Component::destroyNow() {
    deactivate();
    StopAllCoroutines();
    CancelInvoke();
    if (awoken_) OnDestroy();
}

// Registering a name again replaces the function in place. Entries are never removed or reordered,
// so an index already handed out stays valid.
void Component::Method(std::string name, std::function<void()> fn) {
    for (auto& m : methods_) {
        if (m.first == name) {
            m.second = std::move(fn);
            return;
        }
    }
    methods_.emplace_back(std::move(name), std::move(fn));
}

int Component::methodIndex(std::string_view name) const {
    for (size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].first == name) return static_cast<int>(i);
    return -1;
}

void Component::Invoke(std::string_view method, float delay) {
    int m = methodIndex(method);
    if (m < 0) {
        Debug::LogWarning("Trying to Invoke method: {} couldn't be called.", method);
        return;
    }
    if (!alive()) return;
    World::current().invokes().Add(this, m, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float firstDelay, float period) {
    int m = methodIndex(method);
    if (m < 0) {
        Debug::LogWarning("Trying to Invoke method: {} couldn't be called.", method);
        return;
    }
    if (!alive()) return;
    // A period of zero or less becomes 0.0001, keeping it apart from the -1 that Invoke() passes
    // for a single call.
    World::current().invokes().Add(this, m, firstDelay, period > 0.0f ? period : 0.0001f);
}

void Component::CancelInvoke(std::string_view method) {
    int m = methodIndex(method);
    if (m >= 0 && World::exists()) World::current().invokes().Cancel(this, m);
}

void Component::CancelInvoke() {
    if (World::exists()) World::current().invokes().CancelAll(this);
}

bool Component::IsInvoking(std::string_view method) const {
    int m = methodIndex(method);
    // An unknown name must stop here: its index of -1 is what the overload without a name passes
    // to Pending().
    return m >= 0 && World::current().invokes().Pending(this, m);
}

bool Component::IsInvoking() const {
    return World::current().invokes().Pending(this, -1);
}

RoutineHandle Component::StartCoroutine(Routine r) {
    // The object must be active, but a disabled component may still start a routine.
    if (!alive() || !owner_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '{}' is inactive!",
                          owner_->name());
        return {};
    }
    return World::current().routines().Start(this, std::move(r));
}

void Component::StopCoroutine(RoutineHandle h) {
    World::current().routines().Stop(h);
}

void Component::StopAllCoroutines() {
    if (World::exists()) World::current().routines().StopAll(this);
}

} // namespace engine
