// The sparking device (object 1679), which shares the large pair's create:
// one break by a player bullet (counted, shake 3), an enemy bullet (not
// counted, shake 3) or a melee strike (counted, no shake): its broken
// sprite, sounds 70 and 76 and a fan of 12 shards, then 20 steps of
// sparks. Only the intact device catches bullets; the broken one lets them
// fly through.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void sparking_device_step(gml::GMLInstance* self, gml::GMLInstance* other);
void sparking_device_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void sparking_device_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
