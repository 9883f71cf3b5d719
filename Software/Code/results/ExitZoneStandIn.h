// The least form of a level's exit (objExitZone), until the level flow's own
// exits are built: the player walking into it ends the level and the game
// controller fades to the results room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Stops the level timer, keeps the level's time, its room as the leaderboard
// key and room 118 as the room to continue with, and asks the controller
// for the results room; once.
void objExitZone_Collision_objPlayerParent(gml::GMLInstance* self, gml::GMLInstance* other);
