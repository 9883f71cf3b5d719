// objClearedLevelExit (object 2048): in eight rooms, once the level is
// cleared, the player who crosses a line near the room's edge is walked out
// through that edge at 2 pixels a step. Seven rooms then ask the level
// controller for the results room with "\Ashfall.mp3" for the next scene;
// room 172 instead changes straight to the title room 73 after 80 steps of
// the walk, with the scene "CITADEL", "14TH SCENE".
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// delay := 80 (room 172's walk before its change).
void objClearedLevelExit_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The room's row of the exit table, every step; nothing without a player.
void objClearedLevelExit_Step(gml::GMLInstance* self, gml::GMLInstance* other);
