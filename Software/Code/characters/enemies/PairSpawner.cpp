/*
 * Replaces a waiting spawner with a pair of figures and runs one of them. The spawner's step waits
 * out wake_timer, then tests its sight line until the player is seen and puts an attacker and a
 * bystander in its place. The bystander tracks the player from its own step, which also checks
 * whether the player's attack has reached it; a bullet arrives through bystander_shot instead.
 * Both endings throw the same flung body, set the screen shake, spawn hit particles and destroy
 * the bystander last.
 */
#include "Software/Code/characters/enemies/PairSpawner.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kSpawnerFrameRate = 0.15;
constexpr double kSpawnerWait = 100.0;
constexpr double kSpawnerSprite = 257;
constexpr double kSpawnerRareSprite = 181;
constexpr double kSpawnerSplit = 12.0;
constexpr double kBystanderFarSprite = 268;
constexpr double kBystanderNearSprite = 269;
constexpr double kBystanderNear = 44.0;
// Added by hand in each step, as creation sets the bystander's image_speed to 0.
constexpr double kBystanderFrameStep = 0.15;
constexpr double kBystanderFarLast = 9.0;
constexpr double kBystanderFarFirst = 2.0;
constexpr double kBystanderNearLast = 7.0;
constexpr double kBystanderTurn = 8.0;
constexpr double kBystanderReach = 12.0;
constexpr double kBystanderBodySprite = 37;
constexpr double kBystanderBodySpeed = 1.0;
// The start speed lies between 1 and 3, so with friction 0.15 the body slides for about 7 to 20
// steps.
constexpr double kBystanderBodySpeedSpread = 2.0;
constexpr double kBystanderBodyFriction = 0.15;
constexpr double kBystanderBodyAlarm = 6.0;
constexpr double kBystanderMeleeShake = 8.0;
constexpr double kBystanderShotShake = 5.0;
constexpr int32_t kBystanderSoundA = 13;
constexpr int32_t kBystanderSoundB = 17;

// The flung body the bystander leaves, flying along the direction.
void bystander_fling_body(GMLInstance* self, double direction)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFlungBody);
    set(self, VariableId::spawned, id);
    GMLInstance* body = instance_of(id);
    if (body == nullptr) return;
    set(body, Builtin::sprite_index, kBystanderBodySprite);
    set(body, Builtin::direction, direction);
    set(body, Builtin::speed, kBystanderBodySpeed + gml::random_real(kBystanderBodySpeedSpread));
    qwv2::props::set_friction(body, kBystanderBodyFriction);
    qwv2::props::set_alarm(body, 0, kBystanderBodyAlarm);
    set(body, Builtin::image_angle, get(body, Builtin::direction));
}

// The frame loops over [first, last], pushed on by 0.15 a step.
void bystander_animate(GMLInstance* self, double from, double to, double first, double last)
{
    // Only the other animation's sprite is swapped, and the frame is not reset. In the far loop
    // 8.9 goes to 9.05, which is past the last frame 9, so the next step returns to 2; frames 0
    // and 1 are a lead-in outside the loop.
    if (get(self, Builtin::sprite_index) == from) set(self, Builtin::sprite_index, to);
    const double frame = get(self, Builtin::image_index);
    set(self, Builtin::image_index, frame < last ? frame + kBystanderFrameStep : first);
}

bool bystander_reached(GMLInstance* self, GMLInstance* player)
{
    // The player's present sprite must map to a positive kind; mere contact is not enough.
    if (!(sprite_kind_of(get(player, Builtin::sprite_index)) > 0.0)) return false;
    // The shifted test looks 12 pixels against knock_direction: with 0 (right), the bystander is
    // tried 12 pixels to the left, which reaches a player standing on that side. The second test
    // catches a player already overlapping.
    const double back = get(player, VariableId::knock_direction) - 180.0;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    return place_meeting_at(self, x + gml::lengthdir_x(kBystanderReach, back),
                            y + gml::lengthdir_y(kBystanderReach, back), ObjectId::objPlayerParent) ||
           place_meeting_at(self, x, y, ObjectId::objPlayerParent);
}

}  // namespace

void pair_spawner_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kSpawnerFrameRate);
    set(self, VariableId::wake_timer, kSpawnerWait);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
}

void pair_spawner_animation_end(GMLInstance* self, GMLInstance*)
{
    // Listing the common sprite three times gives it three chances in four. The array holds
    // pointers, so both values must outlive the choice.
    Value common(kSpawnerSprite), rare(kSpawnerRareSprite);
    const GMLValue* choices[] = {common.get(), common.get(), common.get(), rare.get()};
    set(self, Builtin::sprite_index, gml::value_number(gml::choose_core(choices, 4)));
}

void pair_spawner_step(GMLInstance* self, GMLInstance*)
{
    // The timer is not set again after reaching 0, so from the 101st step on every step tests the
    // line.
    const double wait = get(self, VariableId::wake_timer);
    if (wait > 0.0) {
        set(self, VariableId::wake_timer, wait - 1.0);
        return;
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double seen = sight_line_blocked(self, get(player, Builtin::x), get(player, Builtin::y));
    walls_make_passable();
    set(self, VariableId::check_result, seen);
    if (seen == kSightBlocked) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    create(x, y - kSpawnerSplit, ObjectId::objStunAttacker);
    create(x, y + kSpawnerSplit, ObjectId::objBystander);
    gml::instance_destroy(self);
}

void bystander_create(GMLInstance* self, GMLInstance*)
{
    // Faces the player at once instead of turning from the placed direction; with no player that
    // direction stays.
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent))
        set(self, Builtin::direction,
            gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                 get(player, Builtin::y)));
    set(self, Builtin::sprite_index, kBystanderFarSprite);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
}

void bystander_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Ends the whole step, so the animation freezes too.
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // Exactly 44 pixels counts as near.
    if (gml::point_distance(x, y, px, py) > kBystanderNear)
        bystander_animate(self, kBystanderNearSprite, kBystanderFarSprite, kBystanderFarFirst, kBystanderFarLast);
    else bystander_animate(self, kBystanderFarSprite, kBystanderNearSprite, 0.0, kBystanderNearLast);
    set(self, Builtin::direction,
        angle_turn_towards(get(self, Builtin::direction), gml::point_direction(x, y, px, py), kBystanderTurn));
    if (!bystander_reached(self, player)) return;
    // Measured from the player to the bystander, so the body flies away from the player: one on
    // the left sends it right.
    bystander_fling_body(self, gml::point_direction(px, py, x, y));
    set_global(GlobalSlot::screen_shake, kBystanderMeleeShake);
    spawn_hit_particles(x, y);
    play_sound(kBystanderSoundA);
    play_sound(kBystanderSoundB);
    gml::instance_destroy(self);
}

// Flings the body along the bullet's own direction, not away from the player. The bullet is not
// destroyed here, and no sound is played.
void bystander_shot(GMLInstance* self, GMLInstance* other)
{
    set_global(GlobalSlot::screen_shake, kBystanderShotShake);
    bystander_fling_body(self, get(other, Builtin::direction));
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    gml::instance_destroy(self);
}
