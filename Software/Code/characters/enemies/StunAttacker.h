// The stun attacker (objStunAttacker, 126): made by the pair spawner and by
// a knocked-down body that gets up. It chases the player (accelerating in
// clear sight, by grid path otherwise, at most 2.5 a step) and, within 28
// pixels, makes up to three stunning attacks, each 31 steps in reach after
// the last: its attack sprite plays and the player is held in its stunned
// sprite without control. With no attacks left it keeps 64 pixels from the
// player. Its create rebuilds the room's motion grid. With no player
// character only the path timer runs down.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void stun_attacker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void stun_attacker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void stun_attacker_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
