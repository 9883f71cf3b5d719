/*
 * Breaks a thrown weapon into pieces on contact and, when it is an enemy that was touched fast
 * enough, carries out the kill. The wall handler leaves a mark, bursts and destroys the object.
 * The enemy handler first filters out slow throws and two enemy kinds, then stores the throw's
 * direction on the enemy, bursts, reports to the kill tracker and hands over to thrown_kill_enemy.
 * That function works from the enemy alone, so the stored direction is its only link to the throw.
 * Each handler destroys the thrown object last, since the earlier steps still read it.
 */
#include "Software/Code/characters/weapons/ThrownWeapon.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/state/tallies/KillsPerWeapon.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::weapons {

namespace {

using namespace gml::script;
using namespace kills;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::ToIndex;
using catalogue::VariableId;

// The lowest speed that kills: a throw at exactly 1.0 kills, one at 0.9 does nothing.
constexpr double kThrownKillSpeed = 1.0;
constexpr double kThrownKillPoints = 400.0;
constexpr double kThrownComboMultiple = 80.0;
constexpr double kThrownCorpseFriction = 0.15;
constexpr int32_t kThrownCorpseSprite = 3925;
constexpr double kThrownParticleSpeed = 0.05;
// Index of the thrown weapon's element in the weapon_kill_flags array, not a bit mask.
constexpr uint32_t kThrownWeaponFlag = 32;

// The pieces the object breaks into at its position.
void thrown_burst(GMLInstance* self)
{
    play_sound(91);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    for (int32_t i = 0; i < 8; ++i) {
        // The offset runs from -8 to +8 pixels on each axis. Each particle is then pointed from
        // the centre to where it landed, so the cloud drifts outward: one placed straight right of
        // the centre gets direction 0.
        const double id =
            create(x - 8.0 + gml::random_real(16.0), y - 8.0 + gml::random_real(16.0), ObjectId::objTinyParticle);
        set(self, VariableId::spawned_id, id);
        if (GMLInstance* particle = instance_of(id)) {
            set(particle, Builtin::direction,
                gml::point_direction(x, y, get(particle, Builtin::x), get(particle, Builtin::y)));
            set(particle, Builtin::speed, kThrownParticleSpeed);
        }
    }
    for (int32_t i = 0; i < 8; ++i) {
        const double id = create(x, y, ObjectId::objBreakFragmentA);
        set(self, VariableId::spawned_id, id);
        // These fragments fly any way at speed 2 to 4; the second group is faster, at 3 to 6.
        set_direction(id, gml::random_real(360.0));
        set_speed(id, 2.0 + gml::random_real(2.0));
    }
    for (int32_t i = 0; i < 5; ++i) {
        const double id = create(x, y, ObjectId::objBreakFragmentB);
        set(self, VariableId::spawned_id, id);
        set_direction(id, gml::random_real(360.0));
        set_speed(id, 3.0 + gml::random_real(3.0));
        // Turns the fragment's image to its flight, so it must follow set_direction, whose value
        // it reads back.
        set_image_angle(id, direction_of(id));
    }
    play_sound(151);
}

void add_to_kill_count(GMLInstance* instance)
{
    set(instance, VariableId::kill_count, get(instance, VariableId::kill_count) + 1.0);
}

// The kill, run as the enemy.
void thrown_kill_enemy(GMLInstance* enemy)
{
    // Everything from here on reads or writes the enemy, so its destruction has to stay the last
    // step.
    achievement17_count(enemy);
    with_object(ObjectId::objSceneFighter, add_to_kill_count);
    set_global(GlobalSlot::screen_shake, 5.0);
    const double x = get(enemy, Builtin::x);
    const double y = get(enemy, Builtin::y);
    record_kill_position(x, y);
    set_global(GlobalSlot::special_bonus_4000, 0.0);
    add_combo_bonus(kThrownComboMultiple);
    // Tests the direct parent only. Enemies under that parent get event_flag set and leave
    // special_bonus_8000 as it was; a kill of any other enemy clears that global.
    if (object_parent(static_cast<int32_t>(get(enemy, Builtin::object_index))) ==
        ToIndex(ObjectId::objEnemyCommonKindParent))
        set(enemy, VariableId::event_flag, 1.0);
    else set_global(GlobalSlot::special_bonus_8000, 0.0);
    const double corpse = create(x, y, ObjectId::objEnemyCorpse);
    set(enemy, VariableId::spawned_id, corpse);
    // Written by thrown_weapon_enemy_kill just before the call. Another caller would have to set
    // it first, or the burst and the corpse would take a stale direction.
    const double along = get(enemy, VariableId::thrown_hit_direction);
    // A point 24 pixels from the enemy along the throw. Room y grows downward, hence the minus on
    // the sine: at 90 degrees the point is (x, y - 24), above the enemy.
    const double px = x + 24.0 * cosd(along);
    const double py = y - 24.0 * sind(along);
    for (int32_t i = 0; i < 8; ++i) {
        const double id = create(px, py, ObjectId::objTinyParticle);
        set(enemy, VariableId::particle_id, id);
        if (GMLInstance* particle = instance_of(id)) {
            set(particle, Builtin::direction,
                gml::point_direction(px, py, get(particle, Builtin::x), get(particle, Builtin::y)));
            set(particle, Builtin::speed, kThrownParticleSpeed);
        }
    }
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::direction, along);
        set(body, Builtin::speed, 1.0);
        // At 0.15 lost per step, the starting speed of 1 is used up in seven steps, so the corpse
        // makes only a short slide.
        props::set_friction(body, kThrownCorpseFriction);
        set(body, Builtin::sprite_index, kThrownCorpseSprite);
        set(body, Builtin::image_index, 0.0);
        set(body, Builtin::image_speed, 0.2);
        set(body, Builtin::image_angle, get(body, Builtin::direction));
        set(body, VariableId::thrown_kill, 1.0);
    }
    // The drop needs the enemy instance, so it comes before the enemy is destroyed.
    enemy_drop_weapon(enemy);
    set(enemy, VariableId::spawned_id, create_score_popup(x, y - 24.0, "400pts"));
    add_kill_points(kThrownKillPoints);
    // The body runs once per objPlayerAuthor instance. Without one, neither its count nor the
    // controller's flag changes; a missing controller skips just the flag.
    with_object(ObjectId::objPlayerAuthor, [](GMLInstance* author) {
        add_to_kill_count(author);
        if (GMLInstance* controller = first_instance(ObjectId::objGameController))
            set(controller, VariableId::kill_count_flag, 1.0);
    });
    gml::instance_destroy(enemy);
}

}  // namespace

}  // namespace qwv2::weapons

void thrown_weapon_wall_break(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::weapons;
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objWallImpactMark);
    thrown_burst(self);
    gml::instance_destroy(self);
}

void thrown_weapon_enemy_kill(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::weapons;
    // A slow throw returns before the burst, so it neither breaks nor harms the enemy.
    if (get(self, Builtin::speed) < kThrownKillSpeed) return;
    const int32_t enemy = static_cast<int32_t>(get(other, Builtin::object_index));
    // These two kinds are matched by exact object index, so objects derived from them are not
    // covered. The weapon stays whole when it touches them.
    if (enemy == ToIndex(ObjectId::objEnemyCommonKind) || enemy == ToIndex(ObjectId::objMafiaFat)) return;
    set(other, VariableId::thrown_hit_direction, get(self, Builtin::direction));
    thrown_burst(self);
    // The flag is already set when the tracker is called on the next line; keep this order.
    gml::value_set_real(gml::value_element(global(GlobalSlot::weapon_kill_flags), kThrownWeaponFlag), 1.0);
    weapon_kill_tracker(self, other);
    thrown_kill_enemy(other);
    gml::instance_destroy(self);
}
