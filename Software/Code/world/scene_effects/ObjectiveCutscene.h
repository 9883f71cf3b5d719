// The objective cutscene (objObjectiveCutscene, object 1470): idle and
// hidden until the level's objective is done (shown only when a room starts
// after that). Then, once the player walks past x 608, it takes the
// player's control, plays its frames up past 11, runs dialogues 0 to 3 one
// after another, gives control back when the last has closed and plays its
// frames back down. Without a player it waits; its draw is the shared
// shadowed one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objective_cutscene_create(gml::GMLInstance* self, gml::GMLInstance* other);
void objective_cutscene_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
void objective_cutscene_step(gml::GMLInstance* self, gml::GMLInstance* other);
