// The shorter and extended forms of the standard enemy step.
// enemy_patrol_gun_step: the PATROL gun kinds, with the path block only (no
// room edges, no bounce), then their behaviour script (the GUARD kind walks
// its patrol in the player's mode 4). enemy_fat_step and
// enemy_trooper_fat_step: the path block, the behaviour script, then a
// wounded fat enemy bleeds a particle now and then and, once its bleeding
// countdown has run out, falls into its death sprite. bulletproof_step: the
// block and opening animations play on their own; otherwise the standard
// moves, the behaviour script and a melee-like animation.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_patrol_gun_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_fat_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_trooper_fat_step(gml::GMLInstance* self, gml::GMLInstance* other);
void bulletproof_step(gml::GMLInstance* self, gml::GMLInstance* other);
