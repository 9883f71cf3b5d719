// objBroadcastViewer (object 2050), the player character of the broadcast
// scene: the view pans to 160 while it waits, dialogue 0 plays with its cue
// line "WE ARE INTERRUPTING THE PROGRAM" (sound 7, "\Screenglow.mp3"), the
// character turns to the device at line pair 11 and after the dialogue, the
// broadcast prop plays to frame 24 (music off, sound 28, a white flash),
// dialogues 1 to 11 follow and, 120 steps later, the scene film burn starts
// with "\BloodAndBone.mp3". Its other events are objPlayerParent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objBroadcastViewer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The seven blocks of the scene, in order; an instance the room lacks skips
// the block that reads it.
void objBroadcastViewer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
