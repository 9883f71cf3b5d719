/*
 * Lets a standing prop be knocked over by a melee strike or by bullets, with image_index as the
 * state: 0 stands, anything above is a knocked picture. A standing prop looks for a strike first,
 * then for touching bullets, and knock_tip_over turns and pushes it. Bullet headings pass through
 * the global prop_hit_dir, which knock_count_bullets writes and the step event reads straight
 * after.
 */
#include "Software/Code/world/devices/KnockableProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kKnockFriction = 0.1;
constexpr double kKnockedDepth = 2;
constexpr double kKnockPush = 1;
// This and the next two are image_index values, not forces or bullet counts.
constexpr double kKnockPlayerKnock = 1;
constexpr double kKnockFewBullets = 2;
constexpr double kKnockManyBullets = 3;

// Tipped toward `direction`: the picture turned a quarter back from it.
void knock_tip_over(GMLInstance* self, double direction)
{
    set(self, Builtin::image_angle, direction - 90.0);
    set(self, Builtin::direction, get(self, Builtin::image_angle) + 90.0);
    set(self, Builtin::speed, kKnockPush);
}

void knock_count_bullets(GMLInstance* self, ObjectId projectile)
{
    qwv2::devices::catch_projectiles(self, projectile, [self](GMLInstance* shot) {
        set(self, VariableId::bullet_hits, get(self, VariableId::bullet_hits) + 1.0);
        // Each shot overwrites the heading of the one before, so the final shot caught decides the
        // push.
        set_global(GlobalSlot::prop_hit_dir, get(shot, Builtin::direction));
    });
}

}  // namespace

void knockable_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, kKnockFriction);
}

void knockable_prop_step(GMLInstance* self, GMLInstance*)
{
    // Solidity and depth change in the step after the knock, and the return keeps a fallen prop
    // from being knocked again.
    if (get(self, Builtin::image_index) > 0.0) {
        set(self, Builtin::solid, 0.0);
        qwv2::props::set_depth(self, kKnockedDepth);
        return;
    }
    if (GMLInstance* player = qwv2::devices::striking_player(self)) {
        play_sound(ToIndex(SoundId::sound_12));
        set(self, Builtin::image_index, kKnockPlayerKnock);
        knock_tip_over(self, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y),
                                                  get(self, Builtin::x), get(self, Builtin::y)));
        achievement4_count(self, self);
    }
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerBullet) &&
        !place_meeting_at(self, x, y, ObjectId::objEnemyBullet))
        return;
    set(self, VariableId::bullet_hits, 0.0);
    // Player bullets go first, so when both kinds are caught an enemy bullet sets the push. One
    // player and two enemy bullets make 3, which is above 2 and gives frame 3.
    knock_count_bullets(self, ObjectId::objPlayerBullet);
    knock_count_bullets(self, ObjectId::objEnemyBullet);
    set(self, Builtin::image_index, get(self, VariableId::bullet_hits) > 2.0 ? kKnockManyBullets : kKnockFewBullets);
    knock_tip_over(self, global_number(GlobalSlot::prop_hit_dir));
    achievement4_count(self, self);
}
