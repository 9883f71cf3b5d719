/*
 * Counts a shot as fired when it is created, clears it away once it is far outside, and turns a
 * wall contact into a stuck copy. Both wall handlers go through secondary_wall_strike and differ
 * only in whether the copy is pulled back. A strike ends either with an enemy taking the shot or
 * with the copy left behind, the shot destroyed and a miss reported.
 */
#include "Software/Code/characters/weapons/SecondaryShot.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "Software/Code/characters/weapons/ProjectileImpact.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kStuckBack = 1.0;

void secondary_wall_strike(GMLInstance* self, bool stepBack)
{
    using namespace qwv2::projectiles;
    // An enemy that takes the shot ends the handler here, so there is no puff, no stuck copy and
    // no miss, and this function does not destroy the shot.
    if (enemy_takes_it(self)) return;
    impact_puff(self);
    impact_sparks(self);
    // The copy is made while the shot still exists, because its position, direction and image
    // angle are all read from the shot.
    const double stuckId = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objSecondaryShotStuck);
    set(self, VariableId::spawned_id, stuckId);
    if (GMLInstance* stuck = instance_of(stuckId)) {
        const double direction = get(self, Builtin::direction);
        set(stuck, Builtin::direction, direction);
        set(stuck, Builtin::image_angle, get(self, Builtin::image_angle));
        // Moves the copy against the flight. A shot flying at direction 0 gets an offset of 1
        // pixel at -180 degrees, so its copy sits at x - 1 with y unchanged.
        if (stepBack) {
            set(stuck, Builtin::x, get(stuck, Builtin::x) + gml::lengthdir_x(kStuckBack, direction - 180.0));
            set(stuck, Builtin::y, get(stuck, Builtin::y) + gml::lengthdir_y(kStuckBack, direction - 180.0));
        }
    }
    gml::instance_destroy(self);
    player_shot_missed();
}

}  // namespace

void objPlayerSecondaryShot_Create(GMLInstance*, GMLInstance*) { qwv2::projectiles::player_shot_fired(); }

void objPlayerSecondaryShot_Step(GMLInstance* self, GMLInstance*) { qwv2::projectiles::destroy_far_outside(self); }

void objPlayerSecondaryShot_Collision_objWall(GMLInstance* self, GMLInstance*) { secondary_wall_strike(self, true); }

void objPlayerSecondaryShot_Collision_objWallSecondary(GMLInstance* self, GMLInstance*)
{
    secondary_wall_strike(self, false);
}
