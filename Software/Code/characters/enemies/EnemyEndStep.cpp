/*
 * Knocks enemies down with swinging doors at the end of a step, and forwards a few animation and
 * alarm events to their scripts. enemy_end_step publishes the enemy's id in the bullet_target
 * global, then visits the doors; the callback captures nothing and reads the enemy back from that
 * global. A door that overlaps the enemy is noted in touching_door and passed on to
 * door_meets_enemy, which filters by swing, picks the direction of the fall and starts it.
 */
#include "Software/Code/characters/enemies/EnemyEndStep.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/kit/characters/EnemyKnockDown.h"
#include "Software/Code/characters/enemy_scripts/EnemyWanderAndPose.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kKnockSpeed = 3.5;
constexpr double kPlayerSwing = 1.0;
constexpr double kKnockSpread = 40.0;
constexpr int32_t kDoorSound = 8;
constexpr int32_t kKnockSound = 17;
constexpr double kSmokingPose = 210.0;
constexpr int32_t kSmokingPause = 160;

using enum qwv2::catalogue::ObjectId;

// The kinds a door cannot knock down.
constexpr ObjectId kDoorProof[] = {
    objTrooperFat, objTrooperFatAlt, objFatAlt,  objBulletproofMelee,    objBulletproofChaser, objMafiaFat,
    objPoliceFat,  objFatOnPath,     objGangFat, objBulletproofMeleeAlt, objBulletproofStatic,
};

int32_t object_of(const GMLInstance* instance) { return static_cast<int32_t>(get(instance, Builtin::object_index)); }

bool is_or_child_of(int32_t object, ObjectId door)
{
    // Looks one level up only, so a grandchild of the door kind does not match.
    return object == ToIndex(door) || object_parent(object) == ToIndex(door);
}

bool door_proof(int32_t object)
{
    for (ObjectId kind : kDoorProof)
        if (object == ToIndex(kind)) return true;
    return false;
}

// The door's part of the sweep, run in the enemy's context.
void door_meets_enemy(GMLInstance* enemy, GMLInstance* door)
{
    if (get(door, VariableId::swing_state) != kPlayerSwing) return;
    // Strictly above the limit: a swing of exactly 3.5, or one that is not a number, leaves the
    // enemy standing.
    if (!(std::abs(get(door, VariableId::swing_speed)) > kKnockSpeed)) return;
    const int32_t doorObject = object_of(door);
    if (is_or_child_of(doorObject, objSwingDoorB)) {
        // Angles run counterclockwise from 0 at the right, so a door on the right throws the enemy
        // left, between 160 and 200; otherwise it flies right, between -20 and 20.
        const bool doorRight = get(door, Builtin::x) > get(enemy, Builtin::x);
        set(enemy, VariableId::knock_direction,
            doorRight ? 160.0 + gml::random_real(kKnockSpread) : gml::random_real(kKnockSpread) - 20.0);
    }
    if (is_or_child_of(doorObject, objSwingDoorA)) {
        // A door below throws the enemy up, 70 to 110, otherwise down, 250 to 290. This test comes
        // second, so it wins for a door that matches both kinds.
        const bool doorBelow = get(door, Builtin::y) > get(enemy, Builtin::y);
        set(enemy, VariableId::knock_direction,
            doorBelow ? 70.0 + gml::random_real(kKnockSpread) : 250.0 + gml::random_real(kKnockSpread));
    }
    const int32_t enemyObject = object_of(enemy);
    // Heavy kinds leave here with a new knock_direction already written, but without the sounds or
    // the fall.
    if (door_proof(enemyObject)) return;
    play_sound(kDoorSound);
    play_sound(kKnockSound);
    enemy_knock_down(enemy, enemyObject, get(enemy, VariableId::knock_direction));
}

}  // namespace

void enemy_end_step(GMLInstance* self, GMLInstance*)
{
    if (object_parent(object_of(self)) == ToIndex(objEnemyCommonKindParent)) return;
    walls_make_solid();
    set_global(GlobalSlot::bullet_target, get(self, Builtin::id));
    with_object(objSwingDoorB, [](GMLInstance* door) {
        const double target = global_number(GlobalSlot::bullet_target);
        if (!place_meeting_at(door, get(door, Builtin::x), get(door, Builtin::y), target)) return;
        GMLInstance* enemy = instance_of(target);
        // Asked again for each door, so once the enemy is queued for destruction the later doors
        // of the sweep pass it by.
        if (enemy == nullptr || enemy->queuedForDestroy) return;
        set(enemy, VariableId::touching_door, get(door, Builtin::id));
        door_meets_enemy(enemy, door);
    });
}

void enemy_animation_end_idle(GMLInstance* self, GMLInstance*)
{
    enemy_attack_anim_end(self);
    if (get(self, Builtin::sprite_index) != kSmokingPose) return;
    set(self, Builtin::image_speed, 0.0);
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 1, kSmokingPause);
}

void enemy_animation_end_plain(GMLInstance* self, GMLInstance*) { enemy_attack_anim_end(self); }
void enemy_alarm0_wander(GMLInstance* self, GMLInstance*) { enemy_alarm_wander(self); }
