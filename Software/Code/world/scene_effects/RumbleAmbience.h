// The rumble ambience (object 1796): keeps the tremor loop (sound 115)
// playing from room to room, started at a room start only when it is not
// already playing, stopped at the room end of the walk from room 199 to
// room 201 and once the special enemy has been met. While it is on, one
// step in 160 on average rumbles: the screen shakes, sound 28 plays and
// each debris dropper (object 2277), one in fifteen, sheds 5 to 12 pieces.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void rumble_ambience_create(gml::GMLInstance* self, gml::GMLInstance* other);
void rumble_ambience_step(gml::GMLInstance* self, gml::GMLInstance* other);
void rumble_ambience_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void rumble_ambience_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
