// The enemy alert trigger 942: while no dead body lies in the room, every
// step a player character touches it sends the nearest enemies that can see
// the player toward the player, and it shows sprite 3656.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision with objPlayerParent.
void prop_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
