// The sound library the engine's audio service is built on: System, Sound
// and Channel.
#pragma once

#include "platform/fmod/FmodChannel.h"
#include "platform/fmod/FmodSound.h"
#include "platform/fmod/FmodSystem.h"
#include "platform/fmod/FmodTypes.h"
