// Freezing the player for a scene and giving control back: can_move and
// can_aim at 0 (written again in every step the freeze lasts), or both at
// 1. The player is the first objPlayerParent; without one nothing is
// written and the answer is null.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// The first objPlayerParent instance, null when the room has none.
gml::GMLInstance* scene_player();
// can_move := 0, can_aim := 0; the player, or null.
gml::GMLInstance* freeze_player();
// As freeze_player, and the player's dir := facing.
gml::GMLInstance* freeze_player_facing(double facing);
// can_move := 1, can_aim := 1; the player, or null.
gml::GMLInstance* release_player();

}  // namespace qwv2::story
