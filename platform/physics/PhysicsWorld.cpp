/*
 * Runs trigger contacts and character push-out over shared slots: a collider's slot indexes its
 * record, its shape, its id in the grid and its contact list. Step integrates the bodies, advances
 * stamp_, lets refresh work out what changed, has findPairs turn that into a list of events, and
 * only then delivers them, so the search is over before the first trigger callback.
 * ResolveCharacter uses the same refresh and the scratch list nearby_, and leaves the changes it
 * notices marked for the next step. Unregister may run inside a callback, which is why Step checks
 * events again before delivering them.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// The smaller id goes in the high half, so both orders of a pair give one key: (7, 3) and (3, 7)
// both become 3 << 32 | 7.
uint64_t PhysicsWorld::keyOf(uint32_t a, uint32_t b) {
    uint64_t x = a, y = b;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

void PhysicsWorld::OnPhase(FramePhase phase, float dt) {
    if (phase == FramePhase::FixedStep) Step(dt);
}

void PhysicsWorld::Register(Collider* c) {
    if (c->registered_) return;
    c->registered_ = true;
    uint32_t slot;
    // Freed slots are reused last in, first out, so a slot number says nothing about registration
    // order; order does.
    if (!freeRecords_.empty()) {
        slot = freeRecords_.back();
        freeRecords_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
        shapes_.emplace_back();
    }
    Record& r = records_[slot];
    // The reset sets fresh, which makes the next refresh replace whatever shape the slot's former
    // user left in shapes_.
    r = Record{};
    r.collider = c;
    r.owner = &c->gameObject();
    r.transform = &c->gameObject().transform();
    // Orders start at 1, so gather(0) in ResolveCharacter leaves nobody out.
    r.order = ++nextOrder_;
    r.instance = c->instanceId();
    r.listed = static_cast<uint32_t>(colliders_.size());
    c->slot_ = slot;
    colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    ++unregisters_;
    const uint32_t slot = c->slot_;
    const uint32_t listed = records_[slot].listed;
    // The last collider fills the gap and its record learns the new place; if c is itself the
    // last, this changes nothing.
    Collider* last = colliders_.back();
    colliders_[listed] = last;
    records_[last->slot_].listed = listed;
    colliders_.pop_back();
    grid_.Remove(slot);
    records_[slot].collider = nullptr;
    freeRecords_.push_back(slot);
    if (contacts_.FirstOf(slot) == ContactTable::kEnd) return;
    // Drop its contacts first; exit callbacks may unregister more colliders.
    struct Ended {
        uint64_t key;
        Collider* other;
    };
    // Keys are copied out before erasing, because Erase moves contacts and rewrites the links this
    // walk follows.
    std::vector<Ended> ended;
    for (uint32_t l = contacts_.FirstOf(slot); l != ContactTable::kEnd; l = contacts_.NextOf(l)) {
        const ContactTable::Contact& k = contacts_.At(l);
        // The low bit of a link tells which side this record is on, so the other collider is a
        // when the bit is set.
        ended.push_back({k.key, (l & 1) ? k.a : k.b});
    }
    // The list order depends on past links; sorting by key makes the exits come in a repeatable
    // order.
    std::sort(ended.begin(), ended.end(), [](const Ended& x, const Ended& y) { return x.key < y.key; });
    for (const Ended& e : ended)
        contacts_.Erase(e.key);
    for (const Ended& e : ended) {
        // Whoever is still active and alive hears that the contact ended.
        if (e.other->registered_ && e.other->alive()) dispatch(Kind::Exit, e.other, c);
        if (c->alive() && c->gameObject().activeInHierarchy()) dispatch(Kind::Exit, c, e.other);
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
    // Indexed, with the size read anew each turn, since a callback may add components and
    // invalidate iterators.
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
        // A callback may have destroyed the object, and then its remaining components are not
        // called.
        if (!go.alive()) return;
    }
}

namespace {

// Exact comparison: a transform that was written but left the shape as it was does not make the
// collider a mover.
bool sameShape(const WorldShape& s, const WorldShape& t) {
    return s.kind == t.kind && s.center == t.center && s.axis[0] == t.axis[0] && s.axis[1] == t.axis[1] &&
           s.axis[2] == t.axis[2] && s.half == t.half && s.a == t.a && s.b == t.b && s.radius == t.radius &&
           s.bounds.center == t.bounds.center && s.bounds.extents == t.bounds.extents;
}

bool sameValues(const Vector4& x, const Vector4& y) {
    // Bit for bit, so a NaN size does not read as changed every step.
    return std::memcmp(&x, &y, sizeof(Vector4)) == 0;
}

} // namespace

// Called by Step with the current stamp and by ResolveCharacter with the next one. Only the first
// rebuilds movers_ and hearers_; the second just updates shapes, the grid and the moved marks.
void PhysicsWorld::refresh(uint32_t step) {
    const bool inStep = step == stamp_;
    if (inStep) {
        movers_.clear();
        hearers_.clear();
    }
    // Every collider is read each step, scattered over memory: ask for the ones a few places
    // ahead early, so the loop does not wait on each in turn.
    constexpr size_t ahead = 16;
    const size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            const Record& next = records_[i + ahead];
            if (next.collider) {
                __builtin_prefetch(next.collider);
                __builtin_prefetch(reinterpret_cast<const char*>(next.collider) + 64);
                __builtin_prefetch(next.transform);
                __builtin_prefetch(next.owner);
            }
        }
        Record& r = records_[i];
        Collider* c = r.collider;
        if (!c) continue;
        const Vector4 dims = c->dimensions();
        const bool posed = r.fresh || r.transform->lastChangeInChain() > seenClock_;
        // A flipped trigger flag counts as movement even with the shape unchanged, because it can
        // start or end contacts.
        bool moved = r.fresh || c->isTrigger != r.trigger;
        if (posed || c->center != r.center || !sameValues(dims, r.dimensions)) {
            const WorldShape s = c->worldShape();
            WorldShape& kept = shapes_[i];
            // A fresh record skips the comparison, as the kept shape may belong to the slot's
            // former user.
            if (moved || !sameShape(s, kept)) {
                kept = s;
                moved = true;
            }
        }
        if (moved) {
            grid_.Place(static_cast<uint32_t>(i), shapes_[i].bounds);
            r.moved = step;
        }
        r.fresh = false;
        r.trigger = c->isTrigger;
        r.hears = r.owner->hearsTriggerStay();
        r.center = c->center;
        r.dimensions = dims;
        // Tests the mark, not the local flag: a change that ResolveCharacter already took in
        // between steps no longer shows as a difference here, but its mark still makes the
        // collider a mover.
        if (inStep && r.moved == stamp_) movers_.push_back(static_cast<uint32_t>(i));
        if (inStep && r.hears) hearers_.push_back(static_cast<uint32_t>(i));
    }
    seenClock_ = Transform::changeClock();
}

void PhysicsWorld::pushStay(const ContactTable::Contact& k) {
    events_.push_back({Kind::Stay, k.a, k.b, k.key, records_[k.slotA].order, records_[k.slotB].order});
}

// Works in three passes tied together by the contact's stamp: movers stamp the pairs that overlap,
// unstamped contacts of movers become exits, and listeners get Stay for resting contacts not
// stamped yet. The order matters, since each pass relies on the stamps of the one before.
void PhysicsWorld::findPairs() {
    events_.clear();
    exits_.clear();
    for (uint32_t m : movers_) {
        const Record& rm = records_[m];
        const WorldShape& sm = shapes_[m];
        nearby_.clear();
        grid_.Query(sm.bounds, nearby_);
        for (uint32_t o : nearby_) {
            if (o == m) continue;
            const Record& ro = records_[o];
            // With movers 3 and 8, the pair is handled at m = 3 and skipped at m = 8. A resting
            // partner is never skipped, as it makes no query of its own.
            if (ro.moved == stamp_ && o < m) continue; // that mover reports the pair
            if (!rm.trigger && !ro.trigger) continue;
            if (rm.owner == ro.owner) continue;
            if (!Collider::Overlap(sm, shapes_[o])) continue;
            // The side registered first becomes a, whichever one moved; slots are swapped along
            // with it on insertion.
            const bool mFirst = rm.order < ro.order;
            const Record& a = mFirst ? rm : ro;
            const Record& b = mFirst ? ro : rm;
            const uint64_t key = keyOf(a.instance, b.instance);
            if (ContactTable::Contact* k = contacts_.Find(key)) {
                k->stamp = stamp_;
                if (a.hears || b.hears) pushStay(*k);
            } else {
                // Inserted with the current stamp, so the exit pass below does not end the contact
                // in the step that began it.
                contacts_.Insert({key, a.collider, b.collider, stamp_, mFirst ? m : o, mFirst ? o : m});
                events_.push_back({Kind::Enter, a.collider, b.collider, key, a.order, b.order});
            }
        }
    }
    // Only a pair with a side that moved can have come apart.
    for (uint32_t m : movers_) {
        for (uint32_t l = contacts_.FirstOf(m); l != ContactTable::kEnd; l = contacts_.NextOf(l)) {
            ContactTable::Contact& k = contacts_.At(l);
            if (k.stamp == stamp_) continue;
            k.stamp = stamp_; // once, though both sides moved
            exits_.push_back({Kind::Exit, k.a, k.b, k.key, k.key, 0});
        }
    }
    // Resting pairs touch as they did; they are told so only where someone listens.
    for (uint32_t h : hearers_) {
        for (uint32_t l = contacts_.FirstOf(h); l != ContactTable::kEnd; l = contacts_.NextOf(l)) {
            ContactTable::Contact& k = contacts_.At(l);
            // A stamped contact was already reported, found ending, or reached through its other
            // side when both listen.
            if (k.stamp == stamp_ || !resting(k.slotA) || !resting(k.slotB)) continue;
            k.stamp = stamp_;
            pushStay(k);
        }
    }
    // Erased only after the walks, which follow links that Erase would change.
    for (const Pending& e : exits_)
        contacts_.Erase(e.key);
    // Orders (2, 5) before (2, 9) before (3, 4). For exits the first key is the pair key and the
    // second is 0.
    auto byKeys = [](const Pending& x, const Pending& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    };
    std::sort(events_.begin(), events_.end(), byKeys);
    std::sort(exits_.begin(), exits_.end(), byKeys);
    events_.insert(events_.end(), exits_.begin(), exits_.end());
}

void PhysicsWorld::Step(float dt) {
    // Bodies move before refresh, so this step's contacts are found at their new positions.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->alive() && bodies_[i]->enabled()) bodies_[i]->Integrate(dt);

    // Must advance before refresh, which compares its argument with stamp_ to know that it runs
    // for a step.
    ++stamp_;
    refresh(stamp_);
    findPairs();
    // Callbacks may destroy or deactivate either side: check before each delivery. Once the pairs
    // are found only Unregister drops contacts, so while none ran every contact found still holds.
    const uint64_t unregistered = unregisters_;
    // The registered flags alone are not enough: a callback may unregister a collider and register
    // it again, which drops the contact but leaves the flag set. The table lookup catches that and
    // is skipped while the counter stands still.
    auto touching = [this, unregistered](const Pending& ev) {
        if (!ev.a->registered_ || !ev.b->registered_) return false;
        return unregisters_ == unregistered || contacts_.Contains(ev.key);
    };
    for (size_t e = 0; e < events_.size(); ++e) {
        Pending ev = events_[e];
        if (ev.kind != Kind::Exit) {
            if (!touching(ev)) continue;
            dispatch(ev.kind, ev.a, ev.b);
            // Asked again because the first delivery may have ended the contact.
            if (touching(ev)) dispatch(ev.kind, ev.b, ev.a);
        } else {
            // Exits were taken out of the table in findPairs, so here only registration can be
            // checked.
            if (ev.a->registered_) dispatch(Kind::Exit, ev.a, ev.b);
            if (ev.b->registered_) dispatch(Kind::Exit, ev.b, ev.a);
        }
    }
    events_.clear();
}

// Makes up to four passes over the obstacles and stops after one without a push, since leaving one
// obstacle can press the circle into another. Changes c in place; yMin and yMax only select
// obstacles.
bool PhysicsWorld::ResolveCharacter(const Collider* self, Vector3& c, float radius, float yMin, float yMax) {
    // Colliders may have moved since the last step. With stamp_ at 7 they are marked as moved in
    // step 8, so the next Step still treats them as movers.
    refresh(stamp_ + 1);
    // Obstacles in registration order, as far as they can reach c; after a push c is elsewhere,
    // so the rest of the order is looked up again around it.
    auto gather = [&](uint64_t after) {
        nearby_.clear();
        // A hair wider than the reach, so what the tests below keep is never lost to rounding.
        const float margin = 1e-4f * (1.0f + std::fabs(c.x) + std::fabs(c.z) + radius);
        grid_.Query(Bounds::FromMinMax(Vector3(c.x - radius - margin, yMin - margin, c.z - radius - margin),
                                       Vector3(c.x + radius + margin, yMax + margin, c.z + radius + margin)),
                    nearby_);
        std::erase_if(nearby_, [&](uint32_t o) { return records_[o].order <= after; });
        std::sort(nearby_.begin(), nearby_.end(),
                  [&](uint32_t x, uint32_t y) { return records_[x].order < records_[y].order; });
    };
    bool touched = false;
    for (int iter = 0; iter < 4; ++iter) {
        bool moved = false;
        gather(0);
        size_t i = 0;
        while (i < nearby_.size()) {
            const Record& r = records_[nearby_[i]];
            const WorldShape& s = shapes_[nearby_[i++]];
            Collider* o = r.collider;
            if (o == self || o->isTrigger || !o->alive()) continue;
            if (s.bounds.max().y < yMin || s.bounds.min().y > yMax) continue;
            // Cheap reject first: only what can touch is asked whether it is a static obstacle.
            if (s.bounds.max().x < c.x - radius || s.bounds.min().x > c.x + radius ||
                s.bounds.max().z < c.z - radius || s.bounds.min().z > c.z + radius)
                continue;
            if (dynamic_cast<const CharacterController*>(o)) continue;
            // A collider on a non-kinematic body does not block; one on a kinematic body does.
            if (Rigidbody* rb = o->attachedRigidbody(); rb && !rb->isKinematic) continue;
            Vector3 push(0);
            if (s.kind == ShapeKind::Box) {
                // Work in the box's frame, flattened to its x/z faces.
                Vector3 d = c - s.center;
                float lx = glm::dot(d, s.axis[0]), lz = glm::dot(d, s.axis[2]);
                float hx = s.half.x, hz = s.half.z;
                // The clamped point is the rectangle's nearest to the centre. With hx = hz = 1,
                // radius 0.5 and the centre at (1.3, 0), it is (1, 0), the distance is 0.3 and the
                // push 0.2, which leaves the centre at 1.5.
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
                    // With hx = 1, hz = 2, radius 0.5 and the centre at (0.8, 0), ex is 0.2 and ez
                    // is 2, so the push is 0.7 along x and the centre ends at 1.5. On a tie z is
                    // taken.
                    if (ex < ez) {
                        px = (lx >= 0 ? 1.0f : -1.0f) * (ex + radius);
                        pz = 0;
                    } else {
                        px = 0;
                        pz = (lz >= 0 ? 1.0f : -1.0f) * (ez + radius);
                    }
                }
                push = s.axis[0] * px + s.axis[2] * pz;
                // The axes of a tilted box have a vertical part; the character is moved only
                // sideways.
                push.y = 0;
            } else {
                // A round shape acts as a circle around the middle of its segment; for a sphere a
                // and b coincide.
                Vector3 mid = (s.a + s.b) * 0.5f;
                Vector3 d(c.x - mid.x, 0, c.z - mid.z);
                float r = radius + s.radius;
                float dist = glm::length(d);
                if (dist >= r) continue;
                // With the centres together there is no direction to divide out, so the push goes
                // along x.
                push = dist > 1e-6f ? d / dist * (r - dist) : Vector3(r, 0, 0);
            }
            c += push;
            moved = touched = true;
            // Goes on with later obstacles only; earlier ones that the push reached again wait for
            // the next pass.
            gather(r.order);
            i = 0;
        }
        if (!moved) break;
    }
    return touched;
}

} // namespace engine
