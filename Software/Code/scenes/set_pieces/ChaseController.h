// objChaseController (1829), placed in the chase room: starts the chase's
// track, breaks every rewinding barrier after 150 steps and from step 300
// on, every 140 steps, makes one barrier on the alternate half of the room
// rewind and send a charging target. With the player's gun empty the
// player is frozen in the empty-gun pose, every barrier rewinds at the next
// choice and one last target runs along the player's row. Once a target
// is shot (state 0) and its wreck lies in the room, it asks the level
// controller for the fade to the next room with the next track.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objChaseController_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objChaseController_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The wall choice.
void objChaseController_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// Every barrier breaks.
void objChaseController_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
void objChaseController_Alarm2(gml::GMLInstance* self, gml::GMLInstance* other);
