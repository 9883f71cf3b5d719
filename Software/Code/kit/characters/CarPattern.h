// What the level and scene cars share: the hidden body that stands in for
// the player while the room has none, the overlay drawn over the car, the
// character's walk out of the car's side, the door that opens and shuts with
// its sounds, the boarding pull that draws the player (and its companions or
// followers) in and hides it, the level-end hand-over to the game
// controller, and the shaking draw. Each car keeps its own phases and
// geometry and calls these pieces.
#pragma once

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::cars {

// The first instance of the player parent (the substitute body while the
// room has no playable character); null when none exists.
gml::GMLInstance* car_player();

// A new objDeadBody at the car, invisible, with its blood pool already laid
// (and its variable 108 at 0 when `clearActivated`); its id.
double car_substitute_body(gml::GMLInstance* self, bool clearActivated);
// Every live objDeadBody is destroyed.
void car_destroy_bodies();
// A new overlay instance at the car, turned as the car is, with the sprite
// when it is not negative; its id.
double car_overlay(gml::GMLInstance* self, catalogue::ObjectId overlay, double sprite);

// One step of a character's walk out of the car's side: 2 pixels along the
// car's angle + `turn`, its legs' frame + 0.35 and its frame + 0.2; with
// `faceIt` its direction is set to that angle first. A null character is
// left alone.
void car_walk_step(gml::GMLInstance* self, gml::GMLInstance* character, double turn, bool faceIt);

// The walk-out of the character the car made (its `linked_instance`): while
// `wait_steps` are left, one of them and one walk step; true then, false
// once none are left.
bool car_walk_out_step(gml::GMLInstance* self, double turn);

// The end of the walk-out, once, while `arrival_state` is 1: the character
// takes the controls and `arrival_state` becomes 2. True in that step.
bool car_hand_over_controls(gml::GMLInstance* self);

// The door's opening from `door`: below `full` it rises by `step`, with
// sound 94 on the step it leaves 0. The new opening.
double car_door_open(double door, double full, double step);
// The door's closing from `door`: above `step` it falls by `step`;
// otherwise it is 0, with sound 93 on the step it reaches 0 from a positive
// value. The new opening.
double car_door_shut(double door, double step);

// Whether the visible player stands within 80 pixels of the point.
bool car_player_near(double x, double y);

// The boarding test, with the car's sprite as its mask: touched, or latched
// from an earlier touch. When it holds, boarding := 1, the car is no longer
// solid and every player-side instance loses its control. The car's mask is
// left at its sprite.
bool car_boarded(gml::GMLInstance* self);
// The pull: while the player is farther than 12 pixels it moves 2 pixels
// toward the car (x first, then y along the direction taken again) and the
// result is false; at 12 pixels or less every player-side instance is
// hidden and the result is true.
bool car_pull_player(gml::GMLInstance* self);
// Every live instance of the object (companions or followers) is no longer
// persistent and moves 2 pixels toward the player, its legs' frame + 0.2
// and its frame + 0.1. Nothing without a player.
void car_pull_after_player(catalogue::ObjectId followers);

// The level end asked of the game controller: keep_temp_save 1,
// transition_state 1, transition_room from room_scene_title, and, when
// `trackChange`, transition_track_change 1 with transition_track from
// room_music_file. Nothing without a controller.
void car_level_end(gml::GMLInstance* self, bool trackChange);

// The car's own sprite drawn at its position moved by (dx, dy), after a
// black half-transparent copy offset by (shadow, shadow) when `shadow` is 0
// or more.
void car_draw_body(gml::GMLInstance* self, double dx, double dy, double shadow);
// A sprite drawn with the car's scales, blend and alpha.
void car_draw_sprite(gml::GMLInstance* self, double sprite, double frame, double x, double y, double angle);
// The shake offsets: random(2 * level) - level for each axis, 0 for a
// level of 0, written into the two variables.
void car_shake(gml::GMLInstance* self, double level, catalogue::VariableId dx, catalogue::VariableId dy);

}  // namespace qwv2::cars
