// The electronic device (object 215): three hits like the large pair, but
// its damage shakes the screen by 3 and throws 24 shards 12 px out; its
// break (by the hit that uses up the hit points or a melee strike) plays
// 70, 76 while sparks are left, and 97, shakes by 6, and throws 8 puffs, 4
// flame puffs, 16 large streaks and 16 sliding shards from the centre
// (frame 0) or from its front corner (frame 1), with the 24-shard fan when
// it was intact. Its hit points stay as they were; a broken device only
// swallows projectiles. Player projectile events and melee breaks count.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.5, hit_points 3, spark_timer 30.
void electronic_device_create(gml::GMLInstance* self, gml::GMLInstance* other);
void electronic_device_step(gml::GMLInstance* self, gml::GMLInstance* other);
void electronic_device_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void electronic_device_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
