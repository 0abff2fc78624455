#pragma once
// What a tween reads from and writes to its target, whatever the value's kind.
#include "platform/engine/Mathf.h"
#include "platform/tween/TweenFunction.h"

namespace engine {

enum class TweenKind { Float, Int, Vector2, Vector3, Rotation };

struct TweenValue {
    Vector4 v{0}; // Float in x, Vector2 in xy, Vector3 in xyz, Rotation as quaternion (x, y, z, w)
    int i = 0;    // Int
};

using TweenGetter = TweenFunction<TweenValue()>;
using TweenSetter = TweenFunction<void(const TweenValue&)>;
using TweenCallback = TweenFunction<void()>;

} // namespace engine
