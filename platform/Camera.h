#pragma once
// Cameras: virtual cameras with priorities and targets, the brain that shows and blends them,
// and the scene camera it drives.
#include "platform/camera/CameraBrain.h"
#include "platform/camera/SceneCamera.h"
#include "platform/camera/VirtualCamera.h"
