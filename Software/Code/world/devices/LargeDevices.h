// The large device pair (objects 1165 and 1167, one behaviour, table rows):
// three hits. Every projectile inside the tripled mask is swallowed; the
// first damaging hit shows the damaged sprite, shakes the screen and throws
// 12 shards; the hit that uses up the hit points, or a melee strike at any
// time, breaks it: sounds 97 (and 76 while sparks are left), a ring of 8
// puffs, 4 flame puffs, 16 large streaks, 32 debris of its own kind, the
// shard fan again when it was still intact, and its four quarter pieces.
// Damaged or broken it sparks for its 20 steps. A broken device ignores
// projectiles and melee. Player projectile events and melee breaks count
// toward achievement 15.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.5, spark_timer 20, hit_points 3: the create the pair
// shares with the sparking device (1679).
void large_device_create(gml::GMLInstance* self, gml::GMLInstance* other);
void large_device_step(gml::GMLInstance* self, gml::GMLInstance* other);
void large_device_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void large_device_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
