/*
 * Replaces a dormant enemy with another instance: an armed one when it has risen, or a corpse when
 * a bullet meets it first. Create sets the delay, and the step works through it in order: wait,
 * swap to the rising sprite, turn and advance the frame, then hand over. Progress lives in timer,
 * sprite_index and image_index, so a step that returns early simply pauses it. Both endings
 * destroy the instance after copying its position and angle.
 */
#include "Software/Code/characters/downed_enemies/WakingEnemy.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/tallies/KillScore.h"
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

constexpr double kRestingSpeed = 0.15;
constexpr double kWakeDelay = 30;
constexpr double kWakeLine = 512;
constexpr double kRestingSprite = 3261;
constexpr double kRisingSprite = 3262;
constexpr double kRisingSpeed = 0.15;
constexpr double kStoodFrame = 14;
constexpr double kTurnStep = 5;
constexpr double kStandingSprite = 3231;
constexpr double kStandingRounds = 24;
constexpr double kCorpseSprite = 1463;
constexpr double kPoints = 400;

}  // namespace

void objWakingEnemy_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kRestingSpeed);
    set(self, VariableId::phase, 0.0);
    set(self, VariableId::timer, kWakeDelay);
}

void objWakingEnemy_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Leaving the upper part holds the progress without resetting it: a timer at 12 is still 12
    // when the player comes back.
    if (get(self, VariableId::phase) != 0.0 || player == nullptr || !(get(player, Builtin::y) < kWakeLine)) return;
    // Thirty steps bring the timer from 30 to 0, and the rising starts on the thirty-first.
    if (get(self, VariableId::timer) > 0.0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1.0);
        return;
    }
    // True once, since the sprite differs afterwards. Without this test the frame would go back to
    // 0 on each step and the rise would not end.
    if (get(self, Builtin::sprite_index) == kRestingSprite) {
        set(self, Builtin::sprite_index, kRisingSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
    }
    // The aim follows the player's present position through the whole rise. A half turn needs 180
    // / 5 = 36 steps, well within the rise.
    const double towards = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                                get(player, Builtin::y));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), towards, kTurnStep));
    // At 0.15 a step, 94 steps carry the frame past 14 (94 * 0.15 = 14.1), and the step after that
    // makes the swap.
    if (get(self, Builtin::image_index) < kStoodFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kRisingSpeed);
        return;
    }
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objMafiaGunRandom);
    set(self, VariableId::spawned, id);
    // The facing was built up in image_angle, so that is what becomes the armed enemy's direction.
    if (GMLInstance* standing = instance_of(id)) {
        set(standing, Builtin::sprite_index, kStandingSprite);
        set(standing, VariableId::ammo, kStandingRounds);
        set(standing, Builtin::direction, get(self, Builtin::image_angle));
    }
    gml::instance_destroy(self);
}

void objWakingEnemy_BulletCollision(GMLInstance* self, GMLInstance* other)
{
    set_global(GlobalSlot::screen_shake, 5.0);
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, id);
    // The corpse leaves along the bullet's direction at 3 to 4 pixels a step, slowed by 0.15 a
    // step.
    if (GMLInstance* corpse = instance_of(id)) {
        set(corpse, Builtin::direction, get(other, Builtin::direction));
        set(corpse, Builtin::speed, 3.0 + gml::random_real(1.0));
        qwv2::props::set_friction(corpse, 0.15);
        set(corpse, Builtin::sprite_index, kCorpseSprite);
        set(corpse, Builtin::image_index, gml::floor_real(gml::random_real(qwv2::props::sprite_frames(kCorpseSprite))));
        qwv2::props::set_alarm(corpse, 0, 6.0);
        set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
        // The echo reads direction, angle and speed back from the corpse, so this must follow
        // their assignment. It gets half the speed, for example 1.75 for a corpse at 3.5.
        if (exists(ObjectId::objRestartController))
            qwv2::kills::make_body_echo(self, get(self, Builtin::x), get(self, Builtin::y),
                                        get(corpse, Builtin::direction), get(corpse, Builtin::image_angle) - 180.0,
                                        get(corpse, Builtin::speed) * 0.5);
    }
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    set(self, VariableId::spawned,
        qwv2::kills::create_score_popup(get(self, Builtin::x), get(self, Builtin::y) - 24.0, "400pts"));
    // The amount is separate from the popup's text above, so a change of kPoints needs the same
    // change there.
    set_global(GlobalSlot::level_score, global_number(GlobalSlot::level_score) + kPoints);
    gml::instance_destroy(self);
}
