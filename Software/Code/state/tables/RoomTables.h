// The progression tables by room: for the room the player is leaving, the
// room entered next with the texts its cards show (room_scene_title), and
// the track that starts on leaving it (room_music_file). Each has a normal
// and a hard twin; the twins differ only in the rooms of the hard mode.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// hard_mode 0 runs the normal twin, 1 the hard twin; any other value gives
// undefined and stores nothing. The result is the next room, or undefined
// when no row names the current room (room 1 during a level-editor test play).
gml::GMLValue* room_scene_title(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* room_scene_title_normal(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* room_scene_title_hard(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// The track path that starts when the current room is left, or the empty
// string; some rooms store a track for later or set the game controller's
// change_music and stop_music instead. hard_mode as room_scene_title.
gml::GMLValue* room_music_file(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* room_music_file_normal(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* room_music_file_hard(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// The scene the results of a level go on to when the level is left from
// its own room (levelRoom, in the twin of mode 0 or 1): the room of the
// level room's row when that row returns the results room, else -1.
double level_results_way_on(double levelRoom, double mode);

// The room the row of `room` (in the twin of mode 0 or 1) returns, without
// storing anything; -1 when no row names the room.
double scene_row_returns(double room, double mode);

// The mode the twins are chosen by: hard_mode's scalar view when it is a
// number, else -1 (no twin).
double room_table_mode();

// Sets element index of the ending flags and rewrites their file whole.
void ending_flag(gml::GMLInstance* self, double index, double value);
