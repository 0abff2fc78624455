#pragma once
// Animator parameters the renderer poses models from.
#include "platform/animator/Animator.h"
