// objPlayerParent's six events, which every player-side object runs unless
// it answers the event itself: the camera snap and the arming of alarm 0 at
// room start, the control hand-over and the checkpoint one second later,
// the walk stop, overlay object and lock-on stick at the end of each step,
// the carry-over offsets at room end, the middle-button lock-on and the
// fresh checkpoint at game start.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Nothing for a dead body or while the pause screen is open; otherwise the
// camera centres on the object (outside the rooms that keep their camera)
// and, unless a choice or loadout screen is up, alarm 0 is armed for 60
// steps when it is not already counting.
void objPlayerParent_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// A carried-over object without a dialogue gets control, any other one is
// marked passive; the carry-over ends, and the checkpoint is written (in
// room 199 the object is marked passive and nothing is saved).
void objPlayerParent_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// A main playable character without control stops walking; with enemies
// about, the first object to get here makes the overlay object; then the
// aim stick's flick moves the lock-on.
void objPlayerParent_EndStep(gml::GMLInstance* self, gml::GMLInstance* other);
// With a playable character in the room, the room-change offsets move the
// object and are cleared.
void objPlayerParent_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// Unless the view is turned: releases the lock-on, or locks the enemy
// nearest to the aim cursor.
void objPlayerParent_GlobalMiddlePress(gml::GMLInstance* self, gml::GMLInstance* other);
// Deletes the checkpoint of an earlier run and writes a fresh one.
void objPlayerParent_GameStart(gml::GMLInstance* self, gml::GMLInstance* other);
