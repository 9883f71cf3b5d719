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

// The story-scene characters' hold on the player: its control_enabled and
// actions_enabled written together, on every live player instance (the
// first instance of objPlayerParent and the others) or on the first only,
// and its aim_direction turned toward a point by a bounded step. Without a
// player instance nothing is written.
namespace qwv2::characters {

// control_enabled and actions_enabled of every live objPlayerParent instance.
void set_every_player_control(double value);
// The same on the first instance only; false when there is none.
bool set_first_player_control(double value);
// The player's aim_direction = angle_turn_towards(aim_direction, direction
// to (x, y), step): at most `step` degrees a call.
void turn_player_toward_by(gml::GMLInstance* player, double x, double y, double step);
// Every live player instance turned so, each from its own position.
void turn_every_player_toward_by(double x, double y, double step);
// aim_direction straight at (x, y) (no bound).
void face_player_toward(gml::GMLInstance* player, double x, double y);

}  // namespace qwv2::characters
