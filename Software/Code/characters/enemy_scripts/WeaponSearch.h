// The unarmed enemy's search for a weapon, run every step in place of its
// armed behaviour while it shows an unarmed sprite: it goes for the nearest
// pickup its faction can use (straight when the line is clear, by a grid
// path when only a sight blocker is between) and takes it within 22
// pixels; with nothing to go for it backs away from a player closer than 64
// pixels, else stands and turns toward the player. Self is the enemy.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_seek_weapon(gml::GMLInstance* self, gml::GMLInstance* other);
// The nearest pickup the seeker's faction can use (the last one visited
// among equals), -1234 when none; leaves each pickup's distance to the
// seeker (100000 when unusable) in its target_distance.
double nearest_usable_weapon(gml::GMLInstance* self, double seeker);
// 1 when the enemy's faction can use the pickup self.
double weapon_usable_by(gml::GMLInstance* self, double enemy);
// The enemy takes the weapon object: its faction's armed sprite, the
// pickup's rounds and, for the weapons that change the kind, a fresh
// instance of the faction's base kind in its place.
void enemy_take_weapon(gml::GMLInstance* self, double weapon);
// 1 for the weapon objects whose pick-up changes the enemy's kind.
double weapon_changes_enemy_kind(double weapon);
