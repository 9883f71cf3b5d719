// Holding the player during an interaction: its control and its turn toward
// the cursor off, its legs still, a pose sprite; letting go turns both flags
// back on. Every call leaves a null player alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::characters {

void hold_player(gml::GMLInstance* player, double pose);
void release_player(gml::GMLInstance* player);
// The player's dir toward a point.
void turn_player_toward(gml::GMLInstance* player, double x, double y);

}  // namespace qwv2::characters
