// objFoldingGateExit (object 1221): a level exit behind a folding lattice
// gate that it draws from bars. Its create makes the gate's base (object
// 1222) and its touch zone (object 1223) at its position. While enemies
// remain nothing happens and the gate stays shut. Once the room is clear
// the gate folds open; a player who then steps into the zone is turned
// toward and pulled to the point (48, 32) inside while the gate closes
// again, and once the gate is shut and the player in place the exit asks
// the level controller for its target_room, every step until the room
// changes, handing the player and the two twin colliders its arrival
// position. The music is left alone. A player who starts the room in the
// zone is latched: taken only after stepping out once.
//
// dir is the gate's angle, 35 shut to 90 folded; it moves one degree a
// drawn frame in the draw event, so the gate takes 55 frames either way.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFoldingGateExit_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFoldingGateExit_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objFoldingGateExit_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objFoldingGateExit_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
