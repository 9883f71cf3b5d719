// The thin breakable barriers, horizontal (object 1511, 32 px along x) and
// vertical (1512, along y), one behaviour with the differences as table
// rows. Projectiles of one kind chip rubble off them (seven chances in
// eight per event); more than three of the event's kind overlapping at
// once break the barrier into 15 pieces along the projectile's travel. The
// player's melee strike in sprite 3909, facing the barrier, breaks it too,
// with sound 17, the pieces flying away from the player. A break destroys
// the barrier and builds the level's motion grid anew.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void barrier_step(gml::GMLInstance* self, gml::GMLInstance* other);
void barrier_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void barrier_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
