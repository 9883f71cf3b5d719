// The step handlers of the RANDOM and STATIC gun kinds and of the melee
// kinds: the shared moves (room edges, wall bounce, walking animation, the
// end of a finished path), then the kind's behaviour script while a player
// character exists, else a calm stop. The melee step also stops path motion
// left without a path and sets the animation from the script's result. The
// GUARD kinds leave the player alone in the player's mode 4; the MAFIA
// random melee kind freezes, keeping its alertness, while a scene camera
// actor exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_gun_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_melee_step(gml::GMLInstance* self, gml::GMLInstance* other);
