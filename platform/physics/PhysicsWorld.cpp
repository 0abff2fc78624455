#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint64_t PhysicsWorld::keyOf(const Collider* a, const Collider* b) {
    uint64_t x = a->instanceId(), y = b->instanceId();
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

void PhysicsWorld::OnPhase(FramePhase phase, float dt) {
    if (phase == FramePhase::FixedStep) Step(dt);
}

void PhysicsWorld::Register(Collider* c) {
    if (c->registered_) return;
    c->registered_ = true;
    colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    std::erase(colliders_, c);
    // Drop its contacts first; exit callbacks may unregister more colliders.
    std::vector<Collider*> others;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->a == c || it->b == c) {
            others.push_back(it->a == c ? it->b : it->a);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (Collider* other : others) {
        // Whoever is still active and alive hears that the contact ended.
        if (other->registered_ && other->alive()) dispatch(Kind::Exit, other, c);
        if (c->alive() && c->gameObject().activeInHierarchy()) dispatch(Kind::Exit, c, other);
    }
}

void PhysicsWorld::RegisterBody(Rigidbody* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}

void PhysicsWorld::UnregisterBody(Rigidbody* b) {
    std::erase(bodies_, b);
}

void PhysicsWorld::dispatch(Kind kind, Collider* to, Collider* other) {
    GameObject& go = to->gameObject();
    if (!go.alive()) return;
    auto& comps = go.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->alive() || !c->awoken()) continue;
        switch (kind) {
        case Kind::Enter:
            c->OnTriggerEnter(*other);
            break;
        case Kind::Stay:
            c->OnTriggerStay(*other);
            break;
        case Kind::Exit:
            c->OnTriggerExit(*other);
            break;
        }
        if (!go.alive()) return;
    }
}

void PhysicsWorld::Step(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->alive() && bodies_[i]->enabled()) bodies_[i]->Integrate(dt);

    ++stamp_;
    size_t n = colliders_.size();
    shapes_.resize(n);
    for (size_t i = 0; i < n; ++i)
        shapes_[i] = colliders_[i]->worldShape();

    events_.clear();
    for (size_t i = 0; i < n; ++i) {
        Collider* a = colliders_[i];
        for (size_t j = i + 1; j < n; ++j) {
            Collider* b = colliders_[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!Collider::Overlap(shapes_[i], shapes_[j])) continue;
            uint64_t key = keyOf(a, b);
            auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                       [](const Contact& c, uint64_t k) { return c.key < k; });
            if (it != contacts_.end() && it->key == key) {
                it->stamp = stamp_;
                events_.push_back({Kind::Stay, a, b});
            } else {
                contacts_.insert(it, {key, a, b, stamp_});
                events_.push_back({Kind::Enter, a, b});
            }
        }
    }
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->stamp != stamp_) {
            events_.push_back({Kind::Exit, it->a, it->b});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may destroy or deactivate either side: check before each delivery.
    auto touching = [this](const Pending& ev) {
        if (!ev.a->registered_ || !ev.b->registered_) return false;
        uint64_t key = keyOf(ev.a, ev.b);
        auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                   [](const Contact& c, uint64_t k) { return c.key < k; });
        return it != contacts_.end() && it->key == key;
    };
    for (size_t e = 0; e < events_.size(); ++e) {
        Pending ev = events_[e];
        if (ev.kind != Kind::Exit) {
            if (!touching(ev)) continue;
            dispatch(ev.kind, ev.a, ev.b);
            if (touching(ev)) dispatch(ev.kind, ev.b, ev.a);
        } else {
            if (ev.a->registered_) dispatch(Kind::Exit, ev.a, ev.b);
            if (ev.b->registered_) dispatch(Kind::Exit, ev.b, ev.a);
        }
    }
    events_.clear();
}

bool PhysicsWorld::ResolveCharacter(const Collider* self, Vector3& c, float radius, float yMin,
                                    float yMax) const {
    bool touched = false;
    for (int iter = 0; iter < 4; ++iter) {
        bool moved = false;
        for (Collider* o : colliders_) {
            if (o == self || o->isTrigger || !o->alive()) continue;
            WorldShape s = o->worldShape();
            if (s.bounds.max().y < yMin || s.bounds.min().y > yMax) continue;
            // Cheap reject first: only what can touch is asked whether it is a static obstacle.
            if (s.bounds.max().x < c.x - radius || s.bounds.min().x > c.x + radius ||
                s.bounds.max().z < c.z - radius || s.bounds.min().z > c.z + radius)
                continue;
            if (dynamic_cast<const CharacterController*>(o)) continue;
            if (Rigidbody* rb = o->attachedRigidbody(); rb && !rb->isKinematic) continue;
            Vector3 push(0);
            if (s.kind == ShapeKind::Box) {
                // Work in the box's frame, flattened to its x/z faces.
                Vector3 d = c - s.center;
                float lx = glm::dot(d, s.axis[0]), lz = glm::dot(d, s.axis[2]);
                float hx = s.half.x, hz = s.half.z;
                float qx = Mathf::Clamp(lx, -hx, hx), qz = Mathf::Clamp(lz, -hz, hz);
                float dx = lx - qx, dz = lz - qz;
                float dist2 = dx * dx + dz * dz;
                if (dist2 > radius * radius) continue;
                float px, pz;
                if (dist2 > 1e-12f) {
                    float dist = std::sqrt(dist2);
                    px = dx / dist * (radius - dist);
                    pz = dz / dist * (radius - dist);
                } else {
                    // Centre inside: leave by the nearest face.
                    float ex = hx - std::fabs(lx), ez = hz - std::fabs(lz);
                    if (ex < ez) {
                        px = (lx >= 0 ? 1.0f : -1.0f) * (ex + radius);
                        pz = 0;
                    } else {
                        px = 0;
                        pz = (lz >= 0 ? 1.0f : -1.0f) * (ez + radius);
                    }
                }
                push = s.axis[0] * px + s.axis[2] * pz;
                push.y = 0;
            } else {
                Vector3 mid = (s.a + s.b) * 0.5f;
                Vector3 d(c.x - mid.x, 0, c.z - mid.z);
                float r = radius + s.radius;
                float dist = glm::length(d);
                if (dist >= r) continue;
                push = dist > 1e-6f ? d / dist * (r - dist) : Vector3(r, 0, 0);
            }
            c += push;
            moved = touched = true;
        }
        if (!moved) break;
    }
    return touched;
}

} // namespace engine
