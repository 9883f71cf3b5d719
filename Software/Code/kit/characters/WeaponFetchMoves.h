// What the weapon-fetch actor and its companion share: the start once the
// player is in, the walk in from the left with its drift, the pause and the
// shared animation after the address, and the walk to the nearest weapon of
// a kind and its pick-up.
#pragma once

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

// The drift of the walk in: toward y `towardY` by `step` a step (its sign
// gives the way) once past x 64, drawn turned to `angle`.
struct FetchWalkDrift {
    double towardY, step, angle;
};

// State 0: once the first player's x is above 32, state 1 with the legs at a
// random frame below 12; without a player it keeps waiting.
void fetch_wait_for_player(gml::GMLInstance* self);
// State 1, in the steps in which the player does not stand 3 pixels ahead:
// 1.5 pixels right (frame +0.1, legs +0.2, angle 0) while x is below 768,
// else state 2; then the drift.
void fetch_walk_in(gml::GMLInstance* self, FetchWalkDrift drift);
// State 4: the countdown, then sprite 2714 played up to frame 9 at 0.15 a
// step, at whose end state 5 with a pause of 20. Whether the countdown was
// over (the animation ran in this step).
bool fetch_shared_animation(gml::GMLInstance* self);
// The walk to the nearest instance of `weapon`, chosen again every step:
// sprite 2712, the target and its heading kept; 3 pixels a step (frame
// +0.15, legs +0.3, turned along) while it is more than 16 pixels away;
// nearer, it is destroyed with sound 16 and the walker shows `heldSprite`.
// Whether it was taken; without one the walker stands.
bool fetch_nearest_weapon(gml::GMLInstance* self, catalogue::ObjectId weapon, double heldSprite);
// Whether a walker on its exit route has come to its goal: its route has
// ended (no path, position 1) within `stride` pixels of (goalX, goalY). The
// path motion leaves a mover where its next step would run past the route's
// end, so a route seldom ends on the goal itself; a route never found, or
// one that ended elsewhere, does not count.
bool fetch_route_ended_at(gml::GMLInstance* self, double goalX, double goalY, double stride);

}  // namespace qwv2::story
