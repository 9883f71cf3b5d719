// The cleared-room talker (objClearedRoomTalker, object 1287): once no
// enemy, knocked-down enemy or player-side variant is left it shows itself
// (and becomes solid once no player overlaps it) and holds the level exit
// shut; a player within 48 px is held, both turn to face each other and
// dialogues 0 to 4 run with the camera between the two (on the focus prop
// during the fourth); then control comes back with the attack held for 30
// steps. Its create is the scene characters' shared one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objClearedRoomTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objClearedRoomTalker_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
