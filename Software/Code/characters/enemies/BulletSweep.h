// The enemy family's hit by the player's bullets. The enemy sweeps up, with
// its mask enlarged threefold, every live player bullet that meets it:
// each leaves a red impact effect turned along its flight and is destroyed.
// Their number comes off the enemy's health, and an enemy with none left
// dies by the bullet kill, its corpse flying along the bullet of the
// collision.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The collision with objPlayerBullet: self the enemy, other the bullet.
void enemy_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::enemy_hits {

// The sweep: scales 3, bullet_target the enemy, bullet_hits counted, each
// bullet met consumed. The scales are left at 3 for the caller.
void sweep_bullets(gml::GMLInstance* enemy);
// Scales back to 1.
void restore_scale(gml::GMLInstance* enemy);
// A red impact effect where the bullet is, turned and sent along its
// image angle at random(1), kept in the bullet's spawned; the bullet is
// destroyed.
void consume_bullet(gml::GMLInstance* bullet);

}  // namespace qwv2::enemy_hits
