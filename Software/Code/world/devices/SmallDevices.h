// The small electronic devices, one family of table rows: objects 1929,
// 273, 1931, 260, 272, 1932 and 1867, the uncounted device (1784) and the
// second small device (1930). Each shows its intact sprite animated until a
// projectile of either side or a melee strike breaks it: sound 91 or 92
// with 76, its broken sprite on frame 0, 13 debris chips out of the side at
// image_angle - 90 (only at 0, 90, 180 and 270 exactly) and 30 steps of
// sparks. A broken device still catches every projectile inside its
// tripled mask. Player projectile events and melee breaks count toward
// achievement 15 for the counted rows; enemy projectiles never count.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.5, spark_timer 30: the create every small device shares.
void device_family_create(gml::GMLInstance* self, gml::GMLInstance* other);
void small_device_step(gml::GMLInstance* self, gml::GMLInstance* other);
void small_device_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void small_device_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
