// The kill by a flying weapon, and the blood it sprays. The kill scores 400
// points with their pop-up, records the kill for the level's bonuses,
// throws a corpse away from the player character (one time in fifteen a
// flying gib instead), drops the enemy's weapon and bursts particles; the
// caller destroys the enemy. The spray is three particles, three sprays
// along the direction and an impact effect.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the struck enemy, other the weapon.
void enemy_kill_by_weapon_hit(gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* enemy_kill_by_weapon_hit(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Self the caller, which keeps each new instance while setting it up.
void spawn_blood_spray(gml::GMLInstance* self, double x, double y, double direction);
// The corpse sprite of a weapon kill by the enemy object or its faction;
// the light bullet-kill corpse of the object's faction where no row names
// it. The police and guard rows fling the victim's fragment first.
double weapon_kill_corpse_sprite(gml::GMLInstance* self, double object);
// The flying gib's sprite by the faction of the object.
double gib_sprite_for_faction(double object);
