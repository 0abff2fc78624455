/*
 * Builds getter and setter pairs for transform properties and hands them to the TweenSystem of the
 * scene the target belongs to. The public transform calls are thin choices of property and axis
 * over whole(), axis() and rotation(); each of these packs its values into a TweenValue and passes
 * the transform's GameObject as the target. Kill and IsTweening find the system by the same route,
 * so they look where the tween was placed. Without a scene to run in, starting gives an empty
 * handle and the other calls do nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {

// A GameObject or Component leads to its own scene. Anything else, null included (dynamic_cast of
// null gives null), uses the active scene if a World exists. Null means there is no scene to run
// in.
TweenSystem* systemFor(const Object* target) {
    Scene* scene = nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(target))
        scene = &go->scene();
    else if (auto* c = dynamic_cast<const Component*>(target))
        scene = &c->scene();
    else if (World::exists())
        scene = World::current().activeScene();
    return scene ? &scene->GetSystem<TweenSystem>() : nullptr;
}

TweenValue vec3(const Vector3& v) {
    TweenValue r;
    r.v = Vector4(v, 0);
    return r;
}
TweenValue scalar(float f) {
    TweenValue r;
    r.v.x = f;
    return r;
}
// Stored as x, y, z, w, while the Quaternion constructor takes w first; the setter in rotation()
// has to undo this order.
TweenValue quat(const Quaternion& q) {
    TweenValue r;
    r.v = Vector4(q.x, q.y, q.z, q.w);
    return r;
}

// Lets whole() and axis() serve three properties through read() and write(), so a new property
// needs a case in both.
enum class Prop { Position, LocalPosition, Scale };

Vector3 read(const Transform* t, Prop p) {
    switch (p) {
    case Prop::Position:
        return t->position();
    case Prop::LocalPosition:
        return t->localPosition();
    case Prop::Scale:
        return t->localScale();
    }
    return Vector3(0);
}
void write(Transform* t, Prop p, const Vector3& v) {
    switch (p) {
    case Prop::Position:
        t->setPosition(v);
        break;
    case Prop::LocalPosition:
        t->setLocalPosition(v);
        break;
    case Prop::Scale:
        t->setLocalScale(v);
        break;
    }
}

// The lambdas hold a bare Transform pointer. That relies on the target being the transform's
// GameObject, because TweenSystem tests the target before it runs a tween.
TweenHandle whole(Transform& t, Prop p, const Vector3& end, float duration) {
    TweenSystem* sys = systemFor(&t.gameObject());
    if (!sys) return {};
    Transform* tp = &t;
    return sys->Start(
        &t.gameObject(), TweenKind::Vector3, [tp, p] { return vec3(read(tp, p)); },
        [tp, p](const TweenValue& v) { write(tp, p, Vector3(v.v)); }, vec3(end), duration);
}

// One axis; the others keep whatever they hold at each step.
TweenHandle axis(Transform& t, Prop p, int a, float end, float duration) {
    TweenSystem* sys = systemFor(&t.gameObject());
    if (!sys) return {};
    Transform* tp = &t;
    return sys->Start(
        &t.gameObject(), TweenKind::Float, [tp, p, a] { return scalar(read(tp, p)[a]); },
        [tp, p, a](const TweenValue& v) {
            // Reads the vector afresh at each step instead of keeping the one from the start, so a
            // MoveX and a MoveY can run together on one transform without undoing each other.
            Vector3 cur = read(tp, p);
            cur[a] = v.v.x;
            write(tp, p, cur);
        },
        scalar(end), duration);
}

// The Euler angles become a quaternion once, here, and the way between is found by slerp. Going
// from 0 to 270 degrees about one axis therefore turns 90 degrees the other way, and full turns
// are lost.
TweenHandle rotation(Transform& t, bool local, const Vector3& endEuler, float duration) {
    TweenSystem* sys = systemFor(&t.gameObject());
    if (!sys) return {};
    Transform* tp = &t;
    return sys->Start(
        &t.gameObject(), TweenKind::Rotation,
        [tp, local] { return quat(local ? tp->localRotation() : tp->rotation()); },
        [tp, local](const TweenValue& v) {
            Quaternion q(v.v.w, v.v.x, v.v.y, v.v.z);
            if (local)
                tp->setLocalRotation(q);
            else
                tp->setRotation(q);
        },
        quat(Quat::Euler(endEuler)), duration);
}

} // namespace

TweenHandle Tween::Move(Transform& t, const Vector3& end, float duration) {
    return whole(t, Prop::Position, end, duration);
}
TweenHandle Tween::MoveX(Transform& t, float end, float duration) {
    return axis(t, Prop::Position, 0, end, duration);
}
TweenHandle Tween::MoveY(Transform& t, float end, float duration) {
    return axis(t, Prop::Position, 1, end, duration);
}
TweenHandle Tween::MoveZ(Transform& t, float end, float duration) {
    return axis(t, Prop::Position, 2, end, duration);
}
TweenHandle Tween::LocalMove(Transform& t, const Vector3& end, float duration) {
    return whole(t, Prop::LocalPosition, end, duration);
}
TweenHandle Tween::LocalMoveX(Transform& t, float end, float duration) {
    return axis(t, Prop::LocalPosition, 0, end, duration);
}
TweenHandle Tween::LocalMoveY(Transform& t, float end, float duration) {
    return axis(t, Prop::LocalPosition, 1, end, duration);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float end, float duration) {
    return axis(t, Prop::LocalPosition, 2, end, duration);
}
TweenHandle Tween::Rotate(Transform& t, const Vector3& endEuler, float duration) {
    return rotation(t, false, endEuler, duration);
}
TweenHandle Tween::LocalRotate(Transform& t, const Vector3& endEuler, float duration) {
    return rotation(t, true, endEuler, duration);
}
TweenHandle Tween::Scale(Transform& t, const Vector3& end, float duration) {
    return whole(t, Prop::Scale, end, duration);
}
TweenHandle Tween::Scale(Transform& t, float end, float duration) {
    return whole(t, Prop::Scale, Vector3(end), duration);
}
TweenHandle Tween::ScaleX(Transform& t, float end, float duration) {
    return axis(t, Prop::Scale, 0, end, duration);
}
TweenHandle Tween::ScaleY(Transform& t, float end, float duration) {
    return axis(t, Prop::Scale, 1, end, duration);
}
TweenHandle Tween::ScaleZ(Transform& t, float end, float duration) {
    return axis(t, Prop::Scale, 2, end, duration);
}

// The way in for To(). A null target is allowed: the tween then runs in the active scene with no
// object to end it.
TweenHandle Tween::Start(Object* target, TweenKind kind, TweenGetter getter, TweenSetter setter,
                         const TweenValue& end, float duration) {
    TweenSystem* sys = systemFor(target);
    if (!sys) return {};
    return sys->Start(target, kind, std::move(getter), std::move(setter), end, duration);
}

// Matches the exact object the tween was started with: passing a component does not reach the
// transform tweens of its GameObject. Tweens without a target cannot be named here, only through
// their handle or KillAll().
int Tween::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    TweenSystem* sys = systemFor(target);
    return sys ? sys->Kill(target, complete) : 0;
}

int Tween::Kill(const Transform& t, bool complete) {
    return Kill(&t.gameObject(), complete);
}

// Goes over the live systems directly rather than through a target, so it also reaches tweens that
// have none.
void Tween::KillAll() {
    for (TweenSystem* sys : TweenSystem::Live())
        sys->KillAll();
}

bool Tween::IsTweening(const Object* target) {
    if (!target) return false;
    TweenSystem* sys = systemFor(target);
    return sys && sys->IsTweening(target);
}

bool Tween::IsTweening(const Transform& t) {
    return IsTweening(&t.gameObject());
}

} // namespace engine
