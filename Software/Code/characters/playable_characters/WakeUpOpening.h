// The wake-up opening of the characters that start a scene lying down
// (objects 169 and 185, each with its own lying sprite), also the ending of
// object 859 and the wake-up of object 1051 (with their poses): alarm 1 lays the
// character down without control or aim; its step plays the wake-up by hand
// at 0.25 frames a step to frame 7, starts the scene's dialogues one by one
// (the level controller keeps the next one's index), and once the last has
// ended plays on to frame 12 and asks the level controller for the next
// room in the room order. Without a level controller the opening waits: no
// dialogue starts and no room change is asked.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// Alarm 1: control and aim off, the lying sprite from frame 0, the legs at
// frame 0, the controller's dialogue index 0 and one dialogue to play.
void wake_up_opening_start(gml::GMLInstance* self, double lyingSprite);
// One step of the opening (the caller runs it while the lying sprite shows;
// the step goes on after it).
void wake_up_opening_step(gml::GMLInstance* self);

}  // namespace qwv2::player
