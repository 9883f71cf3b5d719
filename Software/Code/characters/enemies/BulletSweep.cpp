/*
 * Turns one bullet collision into a count of the bullets around the enemy and takes that count off
 * its health. The sweep visits the player bullets with a callback that gets no context, so the
 * enemy's id travels in the global bullet_target and the count comes back in the enemy's
 * bullet_hits. The enlarged scale lasts from the sweep until the caller restores it.
 */
#include "Software/Code/characters/enemies/BulletSweep.h"

#include "Software/Code/characters/enemy_scripts/EnemyBulletKill.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::enemy_hits {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kSweepScale = 3;
constexpr double kImpactRed = 255, kImpactDarkRed = 128;

void sweep_one(GMLInstance* bullet, void*)
{
    const double target = global_number(GlobalSlot::bullet_target);
    // The bullet is tested where it stands; the wider reach comes from the enemy's scaled mask.
    if (!place_meeting_at(bullet, get(bullet, Builtin::x), get(bullet, Builtin::y), target)) return;
    if (GMLInstance* enemy = instance_of(target))
        set(enemy, VariableId::bullet_hits, get(enemy, VariableId::bullet_hits) + 1.0);
    consume_bullet(bullet);
}

}  // namespace

void consume_bullet(GMLInstance* bullet)
{
    // The impact copies the bullet's position and image_angle, so the bullet is destroyed last.
    const double id = create(get(bullet, Builtin::x), get(bullet, Builtin::y), ObjectId::objShotImpactEffect);
    set(bullet, VariableId::spawned, id);
    if (GMLInstance* effect = instance_of(id)) {
        set(effect, VariableId::colour_start, kImpactRed);
        set(effect, VariableId::colour_end, kImpactDarkRed);
        set(effect, Builtin::image_angle, get(bullet, Builtin::image_angle));
        set(effect, Builtin::direction, get(bullet, Builtin::image_angle));
        set(effect, Builtin::speed, gml::random_real(1.0));
    }
    gml::instance_destroy(bullet);
}

void sweep_bullets(GMLInstance* enemy)
{
    set(enemy, Builtin::image_xscale, kSweepScale);
    set(enemy, Builtin::image_yscale, kSweepScale);
    // Target and zeroed count must be in place before the visit, because sweep_one reads the one
    // and adds to the other.
    set_global(GlobalSlot::bullet_target, get(enemy, Builtin::id));
    set(enemy, VariableId::bullet_hits, 0.0);
    visit_object(catalogue::ToIndex(ObjectId::objPlayerBullet), sweep_one, nullptr);
}

void restore_scale(GMLInstance* enemy)
{
    set(enemy, Builtin::image_xscale, 1.0);
    set(enemy, Builtin::image_yscale, 1.0);
}

}  // namespace qwv2::enemy_hits

void enemy_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    qwv2::enemy_hits::sweep_bullets(self);
    // The scale goes back before the health test, so the kill below runs on an enemy of normal
    // size.
    qwv2::enemy_hits::restore_scale(self);
    const double hits = get(self, VariableId::bullet_hits);
    set(self, VariableId::health, get(self, VariableId::health) - hits);
    // Health may pass below zero: 2 health and 3 bullets leave -1, and the kill still receives all
    // 3 hits.
    if (get(self, VariableId::health) <= 0) enemy_kill_by_bullet(self, other, hits);
}
