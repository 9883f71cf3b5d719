// The sound built-ins of the scripts. A sound is looked up through its
// handle and then through the audio manager's record of that sound; a
// sound that resolves to nothing, or has no loaded record, is unknown and
// the built-ins do nothing (sound_isplaying answers 0).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue* sound_play(GMLValue* result, const GMLValue* sound);
GMLValue* sound_loop(GMLValue* result, const GMLValue* sound);
GMLValue* sound_stop(GMLValue* result, const GMLValue* sound);
// 1 while any channel of the sound has not finished.
GMLValue* sound_isplaying(GMLValue* result, const GMLValue* sound);
// Every channel of the sound gets the volume as its current and target
// volume, with no fade.
GMLValue* sound_volume(GMLValue* result, const GMLValue* sound, const GMLValue* volume);

}  // namespace gml
