#pragma once
// Tweens: moving, rotating, scaling and any value through a getter and a setter, with easing,
// loops, delays, callbacks and backward play.
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/TweenValue.h"
