/*
 * Moves an enemy toward the player and stuns the player at close range, for a limited number of
 * attacks. The step counts down the path timer and then either chases or, once stuns_left is 0,
 * keeps its distance. An attack starts inside the chase, but it is the end of the attack animation
 * that takes one off stuns_left. The two handlers thus depend on each other through the sprite,
 * image_speed and that counter.
 */
#include "Software/Code/characters/enemies/StunAttacker.h"

#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "Software/Code/characters/enemy_scripts/KeepDistance.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kStunWalkSprite = 230;
constexpr double kStunAttackSprite = 242;
constexpr double kStunnedSprite = 249;
constexpr double kStunAttacks = 3.0;
constexpr double kStunHealth = 2.0;
constexpr double kStunReach = 28.0;
constexpr double kStunAcceleration = 0.25;
constexpr double kStunTopSpeed = 2.5;
constexpr double kStunPathPeriod = 15.0;
constexpr double kStunCooldown = 30.0;
constexpr double kStunAttackFrameRate = 0.25;
constexpr double kStunWalkFrameRate = 0.1;
constexpr int32_t kStunSoundA = 14;
constexpr int32_t kStunSoundB = 15;
constexpr int32_t kStunSound = 17;

// Needs a player that exists. The cooldown is counted only here, so it stands still while the
// player is out of reach: after an attack, 30 calls count it down and the next one attacks.
void stun_attack_attempt(GMLInstance* self, GMLInstance* player)
{
    const double cooldown = get(self, VariableId::shot_cooldown);
    if (cooldown > 0.0) {
        set(self, VariableId::shot_cooldown, cooldown - 1.0);
        return;
    }
    // The count can reach 0 only when an attack animation ends, so it is merely read here.
    if (!(get(self, VariableId::stuns_left) > 0.0)) return;
    set(self, Builtin::direction,
        gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                             get(player, Builtin::y)));
    set(self, Builtin::sprite_index, kStunAttackSprite);
    set(self, Builtin::image_speed, kStunAttackFrameRate);
    set(self, VariableId::shot_cooldown, kStunCooldown);
    // One of the two sounds is picked at random and the third is played with it each time.
    play_sound(static_cast<int32_t>(choose(kStunSoundA, kStunSoundB)));
    play_sound(kStunSound);
    set(player, VariableId::stun_saved_sprite, get(player, Builtin::sprite_index));
    set(player, Builtin::sprite_index, kStunnedSprite);
    set(player, VariableId::player_control, 0.0);
    set(player, Builtin::image_speed, kStunAttackFrameRate);
    set(player, Builtin::image_index, 0.0);
}

void stun_stand_and_attack(GMLInstance* self, GMLInstance* player)
{
    set(self, Builtin::speed, 0.0);
    // An active path would go on moving the attacker even with its speed at 0, so it is ended as
    // well.
    end_path(self);
    stun_attack_attempt(self, player);
}

void stun_chase(GMLInstance* self, GMLInstance* player)
{
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    const double seen = sight_line_blocked(self, px, py);
    walls_make_passable();
    set(self, VariableId::sight_result, seen);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double distance = gml::point_distance(x, y, px, py);
    if (seen == kSightClear) {
        // In clear sight the attacker steers by adding to its motion, so it curves toward the
        // player instead of turning at once.
        if (distance > kStunReach) {
            set(self, Builtin::sprite_index, kStunWalkSprite);
            Value toward(gml::point_direction(x, y, px, py)), amount(kStunAcceleration);
            gml::motion_add(self, toward.get(), amount.get());
        } else {
            stun_stand_and_attack(self, player);
        }
    } else if (distance > kStunReach || seen == kSightBlocked) {
        // The step lowers the timer before this test, so a path planned now is replaced 15 steps
        // later at the earliest.
        if (get(self, VariableId::path_timer) == 0.0) {
            set(self, VariableId::path_timer, kStunPathPeriod);
            grid_path_start_default(self, get(self, VariableId::own_path), px, py);
        }
    } else {
        stun_stand_and_attack(self, player);
    }
    if (get(self, Builtin::speed) > kStunTopSpeed) set(self, Builtin::speed, kStunTopSpeed);
    // On a path the built-in animation runs at a rate taken from path_speed. Off it the frame is
    // advanced by hand: at the top speed of 2.5 it gains 0.25 a step, and standing still adds
    // nothing.
    if (get(self, Builtin::path_index) > 0.0)
        set(self, Builtin::image_speed, get(self, Builtin::path_speed) * kStunWalkFrameRate);
    else
        set(self, Builtin::image_index,
            get(self, Builtin::image_index) + get(self, Builtin::speed) * kStunWalkFrameRate);
}

}  // namespace

// The attack count and health are set after the shared creation, so these values hold whatever it
// sets.
void stun_attacker_create(GMLInstance* self, GMLInstance*)
{
    // The shared part of the unarmed fighters' creation.
    enemy_create_minimal(self);
    set(self, Builtin::image_speed, 0.0);
    // The grid is planned anew over the room as it now stands (a new grid
    // replaces the old one).
    path_grid_build();
    set(self, VariableId::swing_side, 1.0);
    set(self, VariableId::stuns_left, kStunAttacks);
    set(self, VariableId::health, kStunHealth);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
}

void stun_attacker_step(GMLInstance* self, GMLInstance*)
{
    const double timer = get(self, VariableId::path_timer);
    // Counted before the player check and in both modes, so a chase that resumes does not wait out
    // an old period.
    if (timer > 0.0) set(self, VariableId::path_timer, timer - 1.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // With this test the attacker leaves stun_chase for good, as nothing in the handlers here adds
    // to the count after creation.
    if (get(self, VariableId::stuns_left) == 0.0) {
        // An attack still playing is left to finish.
        if (get(self, Builtin::image_speed) != 0.0 && get(self, Builtin::sprite_index) != kStunWalkSprite) return;
        enemy_keep_distance(self, get(player, Builtin::x), get(player, Builtin::y), kStunWalkSprite);
        return;
    }
    stun_chase(self, player);
}

void stun_attacker_animation_end(GMLInstance* self, GMLInstance*)
{
    // Other sprites also reach their animation end; without this test a walk cycle would use up an
    // attack.
    if (get(self, Builtin::sprite_index) != kStunAttackSprite) return;
    set(self, VariableId::swing_side, -get(self, VariableId::swing_side));
    const double left = get(self, VariableId::stuns_left);
    // Three attacks take the count 3, 2, 1, 0. Stopping the animation below also lets the step's
    // check for a playing attack pass.
    if (left > 0.0) set(self, VariableId::stuns_left, left - 1.0);
    set(self, Builtin::image_speed, 0.0);
}
