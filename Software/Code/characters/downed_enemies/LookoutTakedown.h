// How the patrol lookout is taken out: the player's melee attack found by
// its own step (a class-4 pose knocks it down, any other kills it for
// "800pts"), a thrown weapon moving at 2 or more (knocked down, the weapon
// bounces) and player bullets, every one overlapping it caught together
// ("1000pts", the corpse sliding farther the more bullets).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::downed {

// The step's melee block; the lookout may be queued for destruction.
void lookout_melee_block(gml::GMLInstance* self);

}  // namespace qwv2::downed

void objPatrolLookout_MeetsWeapon(gml::GMLInstance* self, gml::GMLInstance* other);
void objPatrolLookout_Shot(gml::GMLInstance* self, gml::GMLInstance* other);
