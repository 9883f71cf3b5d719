// What the talkers and scene spots share: the player they hold (the first
// instance of objPlayerParent), frozen facing a point and released again,
// the dialogue they start and wait for, the game controller's closing
// transition toward a room, and the title texts of the next scene. Every
// write to the player or the game controller does nothing when that
// instance is missing.
#pragma once

#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::dialogue {

// The first instance of objPlayerParent, null when there is none.
gml::GMLInstance* scene_player();
// Whether a dialogue controller exists.
bool dialogue_shown();
// dialogue_start(number) run by the instance.
void start_dialogue(gml::GMLInstance* self, double number);
// control_enabled and aim_enabled of the player to 0 and its body_angle to
// the direction from the player to (x, y).
void freeze_player_facing(gml::GMLInstance* player, double x, double y);
// control_enabled and aim_enabled of the player to the value.
void set_player_control(gml::GMLInstance* player, double value);
// The game controller's closing transition toward the room: the
// transition's to-room flag, room and closing flag; with a track (a file
// such as "\Ashfall.mp3", joined to working_directory) the track change too.
void close_screen_toward(catalogue::RoomId room, const char* track);
// The game controller's transition_angle raised by the amount.
void slow_screen_closing(double amount);
// The title texts of the scene that follows room 249's ways out.
void set_tremors_titles();
// The instance's own draw (its shadow first) and, for the markers, a frame
// of the marker sprite at (x, y) with the bob or sway of the phase
// (lengthdir_x(reach, pointer_phase)) added where the caller says; the
// phase grows by 4.
void draw_shadowed(gml::GMLInstance* self);
double marker_bob(gml::GMLInstance* self, double reach);

}  // namespace qwv2::dialogue
