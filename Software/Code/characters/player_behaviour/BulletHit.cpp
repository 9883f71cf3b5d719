#include "Software/Code/characters/player_behaviour/BulletHit.h"

#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kPushBack = 4.0;
// A bullet is pushed back 4 pixels a pass; no room needs more passes than
// this, and a bullet that never comes free (a wall across the whole room)
// cannot hold the game.
constexpr int32_t kMostPushes = 100000;
constexpr double kLodgedColour = 255.0;      // red
constexpr double kLodgedColourDark = 128.0;  // dark red
constexpr double kLodgedEffectSpeed = 1.0;

bool bullet_in_wall(GMLInstance* bullet)
{
    const double x = get(bullet, Builtin::x);
    const double y = get(bullet, Builtin::y);
    return place_meeting_at(bullet, x, y, ObjectId::objWall) ||
           place_meeting_at(bullet, x, y, ObjectId::objWallSecondary);
}

// Whether the hit counts: a bullet lying in a wall is pushed back out along
// its path first and counts only if it still touches the player.
bool bullet_hit_counts(GMLInstance* bullet)
{
    if (!bullet_in_wall(bullet)) return true;
    const double back = get(bullet, Builtin::direction) - 180.0;
    set(bullet, VariableId::step_dx, gml::lengthdir_x(kPushBack, back));
    set(bullet, VariableId::step_dy, gml::lengthdir_y(kPushBack, back));
    for (int32_t pass = 0; pass < kMostPushes && bullet_in_wall(bullet); ++pass) {
        set(bullet, Builtin::x, get(bullet, Builtin::x) + get(bullet, VariableId::step_dx));
        set(bullet, Builtin::y, get(bullet, Builtin::y) + get(bullet, VariableId::step_dy));
    }
    return place_meeting_at(bullet, get(bullet, Builtin::x), get(bullet, Builtin::y), ObjectId::objPlayerParent);
}

// Takes the player bullets lodged in the victim out, each leaving a red
// impact effect turned along it, and counts them in its shot_count.
void take_out_lodged_bullets(GMLInstance* victim)
{
    const double victimId = global_number(GlobalSlot::bullet_victim);
    with_object(ObjectId::objPlayerBullet, [victim, victimId](GMLInstance* lodged) {
        if (!place_meeting_at(lodged, get(lodged, Builtin::x), get(lodged, Builtin::y), victimId)) return;
        set(victim, VariableId::shot_count, get(victim, VariableId::shot_count) + 1.0);
        const double effect = create(get(lodged, Builtin::x), get(lodged, Builtin::y), ObjectId::objShotImpactEffect);
        set(lodged, VariableId::scratch, effect);
        const double angle = get(lodged, Builtin::image_angle);
        gml::value_set_real(variable_of(effect, VariableId::effect_colour), kLodgedColour);
        gml::value_set_real(variable_of(effect, VariableId::effect_colour_dark), kLodgedColourDark);
        set_image_angle(effect, angle);
        set_direction(effect, angle);
        set_speed(effect, gml::random_real(kLodgedEffectSpeed));
        gml::instance_destroy(lodged);
    });
}

}  // namespace

gml::GMLValue* player_killed_by_bullet(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    set_global(GlobalSlot::action_taken, 0.0);
    // The bursts fly along the bullet's path as it arrived.
    const double arrival = get(other, Builtin::direction);
    if (bullet_hit_counts(other)) set_global(GlobalSlot::action_taken, 1.0);
    gml::instance_destroy(other);
    if (global_number(GlobalSlot::action_taken) != 1.0) return gml::value_init_real(result, 0.0);

    set_global(GlobalSlot::bullet_victim, get(self, Builtin::id));
    set(self, VariableId::shot_count, 0.0);
    take_out_lodged_bullets(self);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), amount(get(self, VariableId::shot_count)),
        direction(arrival), ignored;
    if (get(self, VariableId::armour_hits) > 0.0) {
        set(self, VariableId::armour_hits, get(self, VariableId::armour_hits) - 1.0);
        spawn_particle_burst(ignored.out(), self, other, x, y, amount, direction);
    } else {
        spawn_death_burst(ignored.out(), self, other, x, y, amount, direction);
    }
    return gml::value_init_real(result, 0.0);
}
