// Props of story scenes that react to the player or the dialogue: the
// shutter (2191) that opens and shuts at random and holds its partner 2192
// still while open; the talking figure (1047) that plays on its own lines;
// the actor call point (2040); the scene start point (2021) of room 264.
// Each leaves out what it would write to or read from a missing partner
// or player.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0; alarm[0] = random(100) + 120; shutter_open = 0.
void shutter_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Opening and closing swap; the next switch 100 to 339 steps on.
void shutter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Frames 0 to 3 by hand at 0.125; the partner held on frame 0 while
// opening, started at 0.125 once shut.
void shutter_step(gml::GMLInstance* self, gml::GMLInstance* other);

// Plays at 0.15 on the dialogue's lines with speaker sprite 1722, rests on
// frame 0 on the others; with sprite 1725 it holds object 1029 up to 6 px
// below itself.
void talking_scene_figure_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The shadowed prop and, once the scene trigger is 1 and the player has
// control and it faces up, a marker bobbing 24 px to its right.
void actor_call_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Touched 12 px to its right: the player held facing right, and one actor
// 2038 sent down from above the view.
void actor_call_point_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The shadowed prop and, in room 264 while the player shows sprite 3482, a
// marker bobbing 36 px below it.
void scene_start_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// In room 264: touched 8 px below by a player in control left of x + 12,
// the player takes sprite 2393 and the scene 2043 starts at (72, 108).
void scene_start_point_step(gml::GMLInstance* self, gml::GMLInstance* other);
