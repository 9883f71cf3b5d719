// objProgressLoader, the first object of the game: its game start resets the
// start globals and loads every progress and settings file; on the first
// start of the process it plays the splash (two logos out of and into
// white, film grain and vignette, then a fade to black and the next room),
// after a restart it sends the game to room 384.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The splash's start values and the first logo's alarm.
void objProgressLoader_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Start globals, loading, the splash decision, settings.
void objProgressLoader_GameStart(gml::GMLInstance* self, gml::GMLInstance* other);
// Ends the current logo's showing time.
void objProgressLoader_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// Draws the splash, runs its fades and leaves the room at the end.
void objProgressLoader_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
