// player_step_combat: what happens to an enemy that an attacking character
// touches. Counted for the weapon statistics, then, when the player is in
// sight, classified by the player's pose (player_sprite_class), entered in
// the level's kill tallies, replaced by its body (the outcome of the class,
// KillOutcomes.h) and destroyed. The two procedures the outcomes share are
// here: fling_body (a body made at the victim, flung) and award_kill (the
// weapon drop, the hit particles, the "800pts" pop-up and its points).
#pragma once

#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the touching enemy (the victim), other the character; the first
// argument is the victim's object index, the other five are not read. No
// result.
gml::GMLValue* player_step_combat(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* object, const gml::GMLValue* unused1,
                                  const gml::GMLValue* unused2, const gml::GMLValue* unused3,
                                  const gml::GMLValue* unused4, const gml::GMLValue* unused5);

namespace qwv2::player {

// The points of a contact kill, and its pop-up's text.
constexpr double kContactKillPoints = 800.0;

// An instance of the object at the victim, kept in the victim's scratch,
// given the direction; the caller sets the rest in the outcome's order.
gml::GMLInstance* fling_body(gml::GMLInstance* victim, catalogue::ObjectId object, double direction);
// floor(random(sprite_get_number(sprite_index))) of the instance.
double random_frame(gml::GMLInstance* body);

enum class Drop { Weapon, None };
enum class Particles { Spray, None };
void award_kill(gml::GMLInstance* victim, Drop drop, Particles particles);

// point_direction from the player (the first objPlayerParent instance) to
// the victim.
double from_player(gml::GMLInstance* victim);

}  // namespace qwv2::player
