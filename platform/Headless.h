#pragma once
// The headless backend: step scenes without a window.
#include "platform/headless/HeadlessRunner.h"
