// What the application and the level jump ask of the progress subsystem:
// the language and volume settings, the level timer, the level-jump
// natives and the music track change. Reading the settings files and
// playing music belong to that subsystem.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Reads the language setting (mode 0 at loading, 1 at the game's start-up).
void language_settings_load(int32_t mode);
// Reads "savedata:/volume.dat" into the two volume globals and applies
// them; without the file nothing changes (the menus call it as they open).
void volume_settings_load();
// The start's load of the volumes, with the other settings: as
// volume_settings_load, but without the file (a first start) both volumes
// are full, the file's default, and applied, so that every road into the
// options shows and saves full volumes.
void volume_settings_start_load();

// The program's level clock, which the level timer built-ins run and read.
// The program sets it; without one they do nothing and read 0.
struct LevelClock {
    void (*start)() = nullptr;
    void (*stop)() = nullptr;
    double (*seconds)() = nullptr;
    bool (*running)() = nullptr;
};
void set_level_clock(const LevelClock& clock);

// The level timer built-ins over the program's level clock.
gml::GMLValue* level_timer_start(gml::GMLValue* result);
gml::GMLValue* level_timer_stop(gml::GMLValue* result);
// The level time in whole milliseconds.
gml::GMLValue* level_time_ms(gml::GMLValue* result);
// Whether the level timer runs (started and not stopped since).
bool level_timer_running();

// The level-jump natives: the pending level index from script global 142,
// its cancel, the jump flag, and whether a jump is pending (and script
// global 1046 is 0).
gml::GMLValue* level_jump_request(gml::GMLValue* result);
gml::GMLValue* level_jump_cancel(gml::GMLValue* result);
gml::GMLValue* level_jump_arm(gml::GMLValue* result);
gml::GMLValue* level_jump_pending(gml::GMLValue* result);

// Changes the level music to the track named by the value, as the script
// music_change_track does (RestartMusic.h).
void music_change_track(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* track);
