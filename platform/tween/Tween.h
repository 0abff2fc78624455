#pragma once
// Starting and stopping tweens. Every tween has a target object it dies with: a transform's
// tweens target its GameObject, a getter/setter tween the object passed in (or none if null).
// A tween whose target is destroyed is dropped silently, without its callbacks. Tweens advance
// once a frame after routines, by game time; the default easing is Ease::OutQuad. The start value
// is read when the tween starts playing (at its first update, or when its delay is over).
//
//   Tween::Move(transform(), {0, 1, 0}, 0.5f).OnComplete([this] { landed(); });
//   Tween::To(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 1)
//       .SetLoops(-1, LoopType::Yoyo);
//
// Int tweens interpolate as a float and write the value truncated toward zero; they end exactly
// on the end value.
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenHandle.h"

#include <type_traits>

namespace engine {

class Tween {
public:
    template <class G> using ValueOf = std::decay_t<std::invoke_result_t<G&>>;

    // World position, whole or one axis (the other axes keep their value at each step).
    static TweenHandle Move(Transform& t, const Vector3& end, float duration);
    static TweenHandle MoveX(Transform& t, float end, float duration);
    static TweenHandle MoveY(Transform& t, float end, float duration);
    static TweenHandle MoveZ(Transform& t, float end, float duration);
    // Position local to the parent.
    static TweenHandle LocalMove(Transform& t, const Vector3& end, float duration);
    static TweenHandle LocalMoveX(Transform& t, float end, float duration);
    static TweenHandle LocalMoveY(Transform& t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float end, float duration);
    // To Euler angles in degrees, by the shortest way round; world or local rotation.
    static TweenHandle Rotate(Transform& t, const Vector3& endEuler, float duration);
    static TweenHandle LocalRotate(Transform& t, const Vector3& endEuler, float duration);
    // Local scale, whole, uniform or one axis.
    static TweenHandle Scale(Transform& t, const Vector3& end, float duration);
    static TweenHandle Scale(Transform& t, float end, float duration);
    static TweenHandle ScaleX(Transform& t, float end, float duration);
    static TweenHandle ScaleY(Transform& t, float end, float duration);
    static TweenHandle ScaleZ(Transform& t, float end, float duration);

    // Any float, int, Vector2 or Vector3 through a getter and a setter; the getter's type picks
    // the kind. The UI's fade, fill and anchored-position tweens are built on this.
    template <class G, class S>
    static TweenHandle To(Object* target, G getter, S setter, ValueOf<G> end, float duration);

    // Kill every tween of a target (a transform means its GameObject); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform& t, bool complete = false);
    // Kill every tween of every loaded scene, without completing.
    static void KillAll();
    // Whether the target has a tween that is playing (or waiting out its delay).
    static bool IsTweening(const Object* target);
    static bool IsTweening(const Transform& t);

private:
    static TweenHandle Start(Object* target, TweenKind kind, TweenGetter getter, TweenSetter setter,
                             const TweenValue& end, float duration);
};

template <class G, class S>
TweenHandle Tween::To(Object* target, G getter, S setter, ValueOf<G> end, float duration) {
    using T = ValueOf<G>;
    TweenValue e;
    if constexpr (std::is_same_v<T, float>) {
        e.v.x = end;
        return Start(
            target, TweenKind::Float,
            [g = std::move(getter)]() mutable {
                TweenValue r;
                r.v.x = g();
                return r;
            },
            [s = std::move(setter)](const TweenValue& v) mutable { s(v.v.x); }, e, duration);
    } else if constexpr (std::is_same_v<T, int>) {
        e.i = end;
        return Start(
            target, TweenKind::Int,
            [g = std::move(getter)]() mutable {
                TweenValue r;
                r.i = g();
                return r;
            },
            [s = std::move(setter)](const TweenValue& v) mutable { s(v.i); }, e, duration);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        e.v = Vector4(end, 0, 0);
        return Start(
            target, TweenKind::Vector2,
            [g = std::move(getter)]() mutable {
                TweenValue r;
                r.v = Vector4(g(), 0, 0);
                return r;
            },
            [s = std::move(setter)](const TweenValue& v) mutable { s(Vector2(v.v)); }, e, duration);
    } else {
        static_assert(std::is_same_v<T, Vector3>, "Tween::To drives float, int, Vector2 or Vector3");
        e.v = Vector4(end, 0);
        return Start(
            target, TweenKind::Vector3,
            [g = std::move(getter)]() mutable {
                TweenValue r;
                r.v = Vector4(g(), 0);
                return r;
            },
            [s = std::move(setter)](const TweenValue& v) mutable { s(Vector3(v.v)); }, e, duration);
    }
}

} // namespace engine
