#pragma once
// The save library: key-value save files (SaveLibrary), and their building blocks.
#include "platform/save/AtomicFile.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLibrary.h"
#include "platform/save/SaveValue.h"
