// The enemy kinds' create scripts and the ammunition their weapon sprite
// carries. Every create script fills the behaviour variables the step
// scripts read (alertness, sight timers, own path, start post, facing,
// drawn-body scale, hit points); the members differ in the fire delay, the
// starting speed (1, none, or a random wander with its first alarm 0), the
// turn sense, the hit points and a few variables of their own. Run with the
// new enemy as self, inside its create event; no result.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_create_gun_a(gml::GMLInstance* self);
void enemy_create_melee_a(gml::GMLInstance* self);
void enemy_create_countdown(gml::GMLInstance* self);
void enemy_create_tough(gml::GMLInstance* self);
void enemy_create_random_timer(gml::GMLInstance* self);
void enemy_create_random_timer_b(gml::GMLInstance* self);
void enemy_create_pathing(gml::GMLInstance* self);
void enemy_create_still(gml::GMLInstance* self);
void enemy_create_minimal(gml::GMLInstance* self);

// Sets `ammo` from the sprite the enemy shows; a sprite without a row
// leaves it as it was.
void enemy_ammo_by_sprite(gml::GMLInstance* self);
// The rounds of a weapon sprite, -1 for a sprite without a row.
double enemy_ammo_of_sprite(double sprite);
