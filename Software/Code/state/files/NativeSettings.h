// The native helpers that scripts call like built-ins: the two volume
// settings and their binary file, the save-data flush, platform
// achievements, and the first-load flag and persistent number, which live
// outside the script globals (a game restart or a loaded state keeps them).
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::progress {

// The native state, as plain program globals.
struct NativeState {
    double musicVolumeSetting = 1.0;
    double musicRelativeLevel = 1.0;
    uint8_t firstLoadFlag = 1;
    int32_t persistentNumber = 0;
};

NativeState& native_state();
// Back to the values the process starts with (for the tests).
void reset_native_state();

// The platform names of the 29 achievements, indexed by achievement number.
extern const char* const kPlatformAchievementIds[29];

}  // namespace qwv2::progress

// Writes "savedata:/volume.dat": the sound and music volumes in percent,
// truncated, as two little-endian int32.
gml::GMLValue* volume_settings_save(gml::GMLValue* result);
// Music setting := the value clamped to 0..1; applies it. The script global
// is left as it is.
gml::GMLValue* music_volume_set(gml::GMLValue* result, const gml::GMLValue* value);
// Sound-effects volume := the value clamped to 0..1.
gml::GMLValue* sound_volume_set(gml::GMLValue* result, const gml::GMLValue* value);
// Asks the save-data store to write itself out, through "savedata:censorship"
// as its handle; nothing before that file exists.
gml::GMLValue* savedata_flush(gml::GMLValue* result);
// Unlocks the platform achievement of that number (0 to 28), then flushes.
gml::GMLValue* platform_achievement_set(gml::GMLValue* result, const gml::GMLValue* index);
gml::GMLValue* persistent_number_set(gml::GMLValue* result, const gml::GMLValue* value);
gml::GMLValue* persistent_number_get(gml::GMLValue* result);
gml::GMLValue* first_load_flag_set(gml::GMLValue* result, const gml::GMLValue* value);
gml::GMLValue* first_load_flag_get(gml::GMLValue* result);
// The lighting colour of player slot 0's controller (its light-colour
// element of index 0) := the packed colour, marked changed; black, and a
// controller without such a light, change nothing.
gml::GMLValue* set_keyboard_colour(gml::GMLValue* result, const gml::GMLValue* colour);
