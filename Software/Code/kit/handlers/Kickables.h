// Loose objects knocked away by moving characters: the bounces off sight
// blockers, secondary walls and walls, and the kick by a moving enemy that
// all three kickables (790, 1054, 1573) share, and the knock away from the
// player they and the shedding kickable's contact make.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// move_bounce_solid(true).
void kick_bounce_solid(gml::GMLInstance* self, gml::GMLInstance* other);
// move_bounce_all(true).
void kick_bounce_wall(gml::GMLInstance* self, gml::GMLInstance* other);
// A moving enemy (speed > 0 or on a path) sends it away from the player at
// speed 3; without a player character nothing happens.
void kick_from_enemy(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::kick {

// Away from the first player character at speed 3; nothing without one.
void knock_away_from_player(gml::GMLInstance* self);

}  // namespace qwv2::kick
