// The bulletproof chaser: it waits where it was placed and looks for the
// player every 16 steps. Seeing the player it runs at speed 4, from 16 steps
// later re-aiming by at most 5 degrees a step and bouncing off walls; when it
// loses sight it follows a grid path to the player, planned anew every 30
// steps, until a look finds the player in clear sight again. Its touch kills
// the player and removes it. Once a dead body lies in the room an alerted
// chaser stands still over it for good. Bullets and flying weapons only make
// it block (its block and opening animations hold the hunt). Without a
// player character its looks see nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void chaser_create(gml::GMLInstance* self, gml::GMLInstance* other);
void chaser_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Other the instance of the player family touched: a plain dead body is
// left alone, anything else of the family dies.
void chaser_touch_player(gml::GMLInstance* self, gml::GMLInstance* other);
