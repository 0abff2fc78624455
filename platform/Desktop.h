#pragma once
// The desktop backend: scenes in an SDL window drawn with OpenGL, input from keyboard, mouse and
// touch, sound through the sound device.
#include "platform/desktop/DesktopRunner.h"
