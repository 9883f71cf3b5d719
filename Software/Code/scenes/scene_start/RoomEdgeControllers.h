// The room-edge controllers of the levels spread over several rooms
// (objLevelMusicWarm 328, objLevelMusicDark 662, objLevelMusicPlayerCheck
// 329): one set of handlers over the table of how the three differ. Their
// step carries the player over a crossed edge into the neighbouring room
// once the room is clear, or, in a level's last room, hands the exit to the
// level controller; their room start puts the arriving player on the
// nearest entry marker and fills the neighbour globals of the rooms they
// know. Their draw is the level backdrop (LevelBackdrop.h).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// dir := 180, warned := 0.
void objLevelMusicPlayerCheck_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void room_edge_step(gml::GMLInstance* self, gml::GMLInstance* other);
void room_edge_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
