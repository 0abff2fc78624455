#pragma once
// Sound: clips, sources that play them, the mixer that sums every playing voice for the sound
// device, and the game's clips synthesized at start.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
