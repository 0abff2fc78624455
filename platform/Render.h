#pragma once
// How objects look: primitive parts per object, the figure builder, and the scene's list of the
// visuals showing, which the desktop backend draws.
#include "platform/render/CharacterLook.h"
#include "platform/render/PoseRule.h"
#include "platform/render/Visual.h"
#include "platform/render/VisualSystem.h"
