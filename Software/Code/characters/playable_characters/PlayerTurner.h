// objPlayerTurner (object 763), the character with the turn animation: in
// its turnable poses a swing of the facing by more than 40 degrees in one
// step plays the turn (sharp_turn_step); in rooms 63 and 65 it starts in a
// fixed pose without control; two scripted poses that other objects put it
// into (sprites 3349 and 3350) end in sprite 1243 with control; its body
// follows the aim cursor only while it has control. Its sweep spares one
// more kind than the rolling character's, and it never ends a carry-over
// between rooms by itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create, the turn tracking reset, the room's start pose, then
// played-character number 5.
void objPlayerTurner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The scripted poses (each ends the step), or the frame with the turn.
void objPlayerTurner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 1236) and body, turned toward the cursor with control.
void objPlayerTurner_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
