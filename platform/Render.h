#pragma once
// How objects look: primitive parts per object, replaceable body parts (slots with variants) and
// an outline highlight per visual, the figure builder with its stock customer pieces, the rule
// that picks a figure's pose, and the scene's list of the visuals showing, which the desktop
// backend draws.
#include "platform/render/CharacterLook.h"
#include "platform/render/PoseRule.h"
#include "platform/render/Visual.h"
#include "platform/render/VisualSystem.h"
