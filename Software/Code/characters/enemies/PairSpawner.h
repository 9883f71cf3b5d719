// The pair spawner (objPairSpawner, 105) and the bystander (objBystander,
// 125). The spawner waits 100 steps, then tests its sight line to the
// player every step and, the first time it sees the player (clear or past a
// sight blocker), gives way to a stun attacker 12 pixels above it and a
// bystander 12 pixels below; at each cycle of its animation it shows sprite
// 257 three times in four and 181 once. The bystander never moves: it turns
// toward the player and loops its far or near animation (farther than 44
// pixels or not); a player bullet, or the player's attack in reach, leaves a
// flung body (object 142). With no player character both skip what reads
// the player's position (the spawner's wait still runs down).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pair_spawner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pair_spawner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void pair_spawner_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void bystander_create(gml::GMLInstance* self, gml::GMLInstance* other);
void bystander_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Other the bullet.
void bystander_shot(gml::GMLInstance* self, gml::GMLInstance* other);
