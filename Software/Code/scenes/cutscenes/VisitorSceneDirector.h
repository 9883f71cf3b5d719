// objVisitorSceneDirector (object 1751): stages the story scene of room
// 190 in scene_step (0 to 4): the view drifts down while it waits 75 steps,
// dialogues 0 to 4, then after 30 steps the set-up (a white flash, sound
// 79, "\Feathers.mp3", the visitor 1752 created 96 px above the reference
// prop 714, the area spawner 663 with its three areas, the props' new
// sprites), the visitor's walk down to 24 px above the prop, its first
// animation with dialogues 5 and 6, its second animation while the music
// fades, "\Screenglow.mp3" and object 1755 at its feet, dialogues 7 to 9
// with the visitor walking off from dialogue 8 on, and the closing toward
// room 189 with "\Phantom.mp3". While a page is shown the camera follows
// the speaker. A use of a missing instance is left out; a wait on the
// visitor or the prop it walks to is over when that instance is missing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// scene_step := 0; talk_next := 0; wait_timer := 75; walking_off := 0.
void objVisitorSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objVisitorSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
