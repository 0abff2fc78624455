#pragma once
// The save library: key-value save files (SaveLibrary) and the scene's saved components
// (Saveable, SceneSaver, SaveTemplates).
#include "platform/save/AtomicFile.h"
#include "platform/save/SaveFields.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLibrary.h"
#include "platform/save/SaveSnapshot.h"
#include "platform/save/SaveTemplates.h"
#include "platform/save/SaveValue.h"
#include "platform/save/SaveWriter.h"
#include "platform/save/Saveable.h"
#include "platform/save/SceneSaver.h"
