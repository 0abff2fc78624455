/*
 * Holds a scene's objects and drives their components through the frame. New components wait in a
 * pending list until BeginFrame merges them into the sorted callback lists; destroyed ones are
 * only flagged and skipped until EndFrame removes them. The lists therefore neither grow nor
 * shrink while callbacks run, which lets those loops use plain indexes and raw pointers.
 * Construction is a nested count that holds back activation until the outermost EndConstruction.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {
// Sequence breaks ties, so components of equal order keep the order in which their numbers were
// given out.
bool byOrder(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence() < b->sequence();
}
} // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    // The object is on the heap, so this reference stays good when objects_ grows.
    GameObject& ref = *obj;
    objects_.push_back(std::move(obj));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

// Activation may happen right here, but the component gets into the update lists only at the next
// BeginFrame.
void Scene::registerComponent(Component* c) {
    pendingComponents_.push_back(c);
    if (constructing_ > 0) {
        c->inConstruction_ = true;
        constructed_.push_back(c);
    } else if (c->gameObject().activeInHierarchy()) {
        c->activate();
    }
}

void Scene::EndConstruction() {
    // An Instantiate nested in another construction stops here; the outer one activates everything
    // together.
    if (--constructing_ > 0) return;
    std::vector<Component*> made;
    // Swapped out because activation can run callbacks that construct more objects and fill
    // constructed_ again.
    made.swap(constructed_);
    for (Component* c : made) {
        c->order_ = executionOrderOf(std::type_index(typeid(*c)));
        c->inConstruction_ = false;
    }
    std::stable_sort(made.begin(), made.end(), byOrder);
    // Checked for each one, as an earlier activation may have destroyed or deactivated a later
    // component.
    for (Component* c : made)
        if (c->alive() && c->gameObject().activeInHierarchy()) c->activate();
}

GameObject& Scene::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    BeginConstruction();
    GameObject& root = prefab.build(*this);
    if (parent) root.transform().SetParent(parent, false);
    // Placed before EndConstruction so that the creation callbacks already see the final position,
    // and after SetParent so that the parent is known.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    EndConstruction();
    return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginConstruction();
    GameObject& root = prefab.build(*this);
    if (parent) root.transform().SetParent(parent, false);
    EndConstruction();
    return root;
}

// A delay of zero or less destroys at once. A delayed request keeps a weak Ref, so an object that
// dies sooner simply drops out.
void Scene::Destroy(GameObject* obj, float delay) {
    if (!obj || !obj->alive()) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<GameObject>(obj), Time::timeAsDouble() + Time::Seconds(delay)});
        return;
    }
    obj->markDestroyed();
    obj->runDestroyCallbacks();
}

// The component is flagged here, while its memory stays until EndFrame, since the callback lists
// still point to it.
void Scene::Destroy(Component* c) {
    if (!c || !c->alive()) return;
    c->destroyed_ = true;
    c->markDead();
    noteDead();
    if (c->owner_->activeInHierarchy()) {
        c->destroyNow();
    } else {
        c->StopAllCoroutines();
        c->CancelInvoke();
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

void Scene::FinishLoad() {
    // The size is read again each time, so a system that OnSceneLoaded adds through GetSystem is
    // called too.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnSceneLoaded();
}

void Scene::BeginFrame() {
    if (pendingComponents_.empty()) return;
    std::vector<Component*> add;
    add.swap(pendingComponents_);
    // std::merge needs both inputs sorted by the same rule.
    std::stable_sort(add.begin(), add.end(), byOrder);
    // Merging keeps each list in (order, sequence) order.
    auto mergeInto = [&](std::vector<Component*>& list, auto wanted) {
        std::vector<Component*> merged;
        merged.reserve(list.size() + add.size());
        auto added = add | std::views::filter(wanted);
        std::merge(list.begin(), list.end(), added.begin(), added.end(), std::back_inserter(merged), byOrder);
        list.swap(merged);
    };
    mergeInto(components_, [](const Component*) { return true; });
    mergeInto(updaters_, [](const Component* c) { return c->updates_; });
    mergeInto(lateUpdaters_, [](const Component* c) { return c->lateUpdates_; });
    // Hands the emptied buffer back so that its capacity is reused.
    pendingComponents_.swap(add);
    pendingComponents_.clear();
}

void Scene::RunPendingStarts() {
    if (pendingStarts_ == 0) return;
    // Reset before the loop so that requests noted by a Start survive for the next pass.
    pendingStarts_ = 0;
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->enabledState_ || !c->alive()) continue;
        // Set before the call, so Start can't run twice for one component.
        c->started_ = true;
        c->Start();
    }
    // Pending components aren't in components_ yet and the reset above may have wiped their
    // request, so the next frame has to look again.
    if (!pendingComponents_.empty()) pendingStarts_ = 1;
}

void Scene::RunUpdate() {
    size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        // Components destroyed or disabled earlier in this pass are still listed and get skipped
        // here.
        if (c->started_ && c->enabledState_ && c->alive()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c->started_ && c->enabledState_ && c->alive()) c->LateUpdate();
    }
}

void Scene::RunPhase(FramePhase phase, float dt) {
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnPhase(phase, dt);
}

void Scene::RunDelayedDestroys(double now) {
    if (delayedDestroys_.empty()) return;
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (delayedDestroys_[i].due > now + 1e-9) continue;
        // Copied out and cleared first, because callbacks run by Destroy may add delayed requests
        // and move the vector.
        GameObject* o = delayedDestroys_[i].obj.get();
        delayedDestroys_[i].obj = nullptr;
        if (o) Destroy(o);
    }
    // Also removes requests whose object was already destroyed some other way.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.obj; });
}

void Scene::EndFrame() {
    if (!anyDead_) return;
    anyDead_ = false;
    // Pointers leave the lists before the components are freed below, or the next frame would
    // follow dangling ones.
    std::erase_if(components_, [](Component* c) { return !c->alive(); });
    std::erase_if(updaters_, [](Component* c) { return !c->alive(); });
    std::erase_if(lateUpdaters_, [](Component* c) { return !c->alive(); });
    std::erase_if(pendingComponents_, [](Component* c) { return !c->alive(); });
    // Detaching comes before the erase because it reads both the child and its parent, which must
    // still be in memory.
    for (auto& o : objects_) {
        if (o->destroyed_) {
            // Detach destroyed roots from living parents; children go with them.
            Transform* p = o->transform().parent();
            if (p && !p->gameObject().destroyed_) {
                auto& kids = p->children_;
                std::erase(kids, &o->transform());
            }
        } else {
            o->dropDeadComponents();
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void Scene::DestroyAll() {
    // The flag stays set, so a second call, such as the destructor's after an explicit one, does
    // nothing.
    if (tearingDown_) return;
    tearingDown_ = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->alive() && !o->transform().parent()) Destroy(o);
    }
    // Catches whatever is still alive after the roots went, such as objects created by destroy
    // callbacks.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->alive()) Destroy(o);
    }
    // The raw pointer lists go before the objects they point into, and systems go last so that
    // they outlive the objects.
    components_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pendingComponents_.clear();
    objects_.clear();
    systems_.clear();
    systemIndex_.clear();
}

// Uses the object's own scene, which need not be the active one, whereas Instantiate below builds
// in the active scene.
void Destroy(GameObject* obj, float delay) {
    if (obj) obj->scene().Destroy(obj, delay);
}
void Destroy(Component* c) {
    if (c) c->scene().Destroy(c);
}
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return ActiveScene().Instantiate(prefab, position, rotation, parent);
}
GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    return ActiveScene().Instantiate(prefab, parent);
}
// Needs an active scene, as the pointer is dereferenced without a test.
Scene& ActiveScene() {
    return *World::current().activeScene();
}

} // namespace engine
