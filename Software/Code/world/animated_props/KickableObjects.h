// Loose objects knocked away by moving characters: the bounces off sight
// blockers, secondary walls and walls, and the kick by a moving enemy that
// all three kickables (790, 1054, 1573) share; and the shedding kickable
// (1054), which hops with a drop shadow and sheds a hit particle each time
// its hop phase rises past a landing point, seven in all.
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

void kickable_shedding_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A walking player sends it away from the player at speed 3.
void kickable_shedding_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, the body lifted by the hop, then the hop phase advanced.
void kickable_shedding_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The look-ahead bounce, roll, friction, facing and the sheds.
void kickable_shedding_step(gml::GMLInstance* self, gml::GMLInstance* other);
