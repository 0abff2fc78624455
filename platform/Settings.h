#pragma once
// The game's settings file (Settings::current()).
#include "platform/settings/Settings.h"
