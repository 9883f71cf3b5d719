// The two triggers that end a level into the results room with
// "\Ashfall.mp3": the top edge of the room (objTopEdgeExit, object 1806),
// which shows a bobbing arrow once the level is clear and walks on upward
// a player who has left the room over its top edge; and the exit zone
// (objExitZone, object 2174), which at any time pulls a touching player
// toward its origin. Each asks the level controller once (while its
// fade_mode is still 0) and sets the scene that follows; the player keeps
// moving until the room changes. Neither does anything without a player.
// The top-edge exit's create is create_wave_zero (scene_effects/).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTopEdgeExit_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The arrow, never higher than 24 pixels below the top of the view.
void objTopEdgeExit_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Tests the contact with its larger mask (sprite 3739) and keeps the other
// (sprite 3738) between steps.
void objExitZone_Step(gml::GMLInstance* self, gml::GMLInstance* other);
