/*
 * Carries activation and destruction through the object tree. refreshHierarchy works out the
 * effective active state and, if it changed, tells the components first and the children after.
 * Destruction is split up: markDestroyed marks the subtree dead, runDestroyCallbacks runs the
 * components' teardown, and dropDeadComponents frees the dead ones.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c, std::type_index type, bool updates, bool lateUpdates,
                        bool stays) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->updates_ = updates;
    raw->lateUpdates_ = lateUpdates;
    raw->stays_ = stays;
    if (stays) ++stayHearers_;
    raw->order_ = scene_->executionOrderOf(type);
    raw->seq_ = scene_->nextSequence();
    components_.push_back(std::move(c));
    // Registered last, when the component has its owner, flags, order and sequence number and is
    // in the list.
    scene_->registerComponent(raw);
}

void GameObject::SetActive(bool on) {
    if (destroyed_ || activeSelf_ == on) return;
    activeSelf_ = on;
    refreshHierarchy();
}

void GameObject::onParentChanged() {
    refreshHierarchy();
}

void GameObject::refreshHierarchy() {
    Transform* p = transform_.parent();
    bool now = !destroyed_ && activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // An unchanged state ends the walk: switching on a child under an inactive parent still gives
    // false, so no callback runs.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->alive()) continue;
        if (now) {
            c->activate();
        } else {
            c->deactivate();
            c->StopAllCoroutines();
        }
        // A callback may have destroyed this object; its remaining components and its children are
        // then left alone.
        if (!alive()) return;
    }
    // The children as they are now (callbacks may re-parent them); on the stack when they are few, so
    // showing and hiding a panel allocates nothing.
    const std::vector<Transform*>& children = transform_.children();
    constexpr size_t kOnStack = 32;
    if (children.size() <= kOnStack) {
        std::array<Transform*, kOnStack> kids;
        const size_t n = children.size();
        std::copy(children.begin(), children.end(), kids.begin());
        for (size_t i = 0; i < n; ++i)
            kids[i]->gameObject().refreshHierarchy();
        return;
    }
    const std::vector<Transform*> kids = children;
    for (Transform* k : kids)
        k->gameObject().refreshHierarchy();
}

void GameObject::markDestroyed() {
    // Reached twice when a child is destroyed before its parent; the second visit does nothing.
    if (destroyed_) return;
    destroyed_ = true;
    markDead();
    // Components have slots of their own, so without this a Ref to one would still read live.
    for (auto& c : components_) {
        c->destroyed_ = true;
        c->markDead();
    }
    for (Transform* k : transform_.children())
        k->gameObject().markDestroyed();
    scene_->noteDead();
}

void GameObject::runDestroyCallbacks() {
    // Read before the flag is cleared, since it picks the teardown path. Children still hold their
    // own flag and choose for themselves.
    bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (wasActive)
            c->destroyNow();
        else if (c->awoken_) {
            // A component that woke still gets OnDestroy while inactive; one that never woke only
            // loses its pending calls.
            c->StopAllCoroutines();
            c->CancelInvoke();
            c->OnDestroy();
        } else {
            c->CancelInvoke();
        }
    }
    auto kids = transform_.children();
    for (Transform* k : kids)
        k->gameObject().runDestroyCallbacks();
}

void GameObject::dropDeadComponents() {
    std::erase_if(components_, [this](const std::unique_ptr<Component>& c) {
        if (c->alive()) return false;
        // Undoes the count made in attach, so hearsTriggerStay turns false once the last such
        // component is gone.
        if (c->stays_) --stayHearers_;
        return true;
    });
}

} // namespace engine
