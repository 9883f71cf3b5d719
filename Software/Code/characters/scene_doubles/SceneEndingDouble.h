// objSceneEndingDouble (object 2008): made at (456, 180) in room 248 by the
// scene use spot (objSceneUseSpot, 1989) in the player's place. It plays its
// first six frames backward from frame 6 (40 steps), then dialogues 1 and 2
// in the talking pose the level controller's body_sprite chooses, and ends
// the scene: a room change to room 290 with the track "\Intermezzo.mp3", the
// next scene room 290 named "RELEASE", "20TH SCENE". Its draw is the
// runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state 0, image_speed 0, dialogue_index 1, dialogue_count 3,
// image_index 6.
void objSceneEndingDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// State 0 (the frames backward), state 1 (the dialogues, then the exit).
void objSceneEndingDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
