// What the talkers of this folder read the same way: the player (the first
// instance of objPlayerParent, null without one, in which case the scene
// waits), the conversation runner's dialogue service, an object's instance
// count, and the position of an object's first instance.
#pragma once

#include "Software/Code/kit/characters/SceneConversation.h"
#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::talkers {

gml::GMLInstance* player();
const characters::DialogueService& talk();
double count_of(catalogue::ObjectId object);
// The first instance's x and y; false (both left alone) without one.
bool position_of(catalogue::ObjectId object, double* x, double* y);
double x_of(const gml::GMLInstance* i);
double y_of(const gml::GMLInstance* i);
// The game controller's cue sprite; 0 without a game controller.
double game_cue();
// view_turn_mode (global 936).
double turn_mode();
// set_music_volume_relative(fraction).
void set_music_level(double fraction);
// dialogue_start(number), skipped (and named once) when the room lacks it.
void start_talk(gml::GMLInstance* self, double number);

}  // namespace qwv2::talkers
