/*
 * Drives an armed follower from a step event, a draw event and a held mouse button. Step runs a
 * fixed order: the kill count, the reaction to a body, the walk animation, following, finding a
 * gun, then getting out of solids; a disabled control flag or the body reaction ends it early.
 * Draw does more than draw: it chooses the aim and counts down wait_steps and attack_delay, so
 * those two run in draw calls and not in steps. The instance variables set in Create are the state
 * the events share.
 */
#include "Software/Code/scenes/story_actors/CompanionGunner.h"

#include <array>
#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kFullAmmo = 15;
constexpr double kRepathDelay = 10;
constexpr double kBodyReactionDelay = 60;
constexpr double kFollowDistance = 40;
constexpr double kFollowPush = 0.5;
constexpr double kFollowTopSpeed = 4;
constexpr double kBrake = 0.5;
constexpr double kPickUpDistance = 24;
constexpr double kAimHold = 100;
constexpr double kReactionFrameStep = 0.125;
constexpr double kReactionLastFrame = 4;
constexpr double kUnstickDistance = 16;
constexpr double kExecutionKillsForAward = 2;
constexpr double kExecutionAchievement = 18;
constexpr double kShadowAlpha = 0.5;

constexpr double kLegs = ToIndex(SpriteId::sprite_424);
constexpr double kNothingToDrop = ToIndex(SpriteId::sprite_423);
constexpr double kReaction = ToIndex(SpriteId::sprite_1746);

// The firearms it takes up, with the armed sprite each gives it (-1: the
// sprite stays as it is).
struct FirearmSprite {
    ObjectId weapon;
    // A negative value means no sprite change; take_up_a_firearm tests for it before setting the
    // sprite.
    double sprite;
};
constexpr std::array<FirearmSprite, 11> kFirearms = {{
    {ObjectId::objWeaponPistol, ToIndex(SpriteId::sprite_1740)},
    {ObjectId::objWeaponSubmachineGun, ToIndex(SpriteId::sprite_1741)},
    {ObjectId::objWeaponShotgun, ToIndex(SpriteId::sprite_1742)},
    {ObjectId::objWeaponM16, ToIndex(SpriteId::sprite_2899)},
    {ObjectId::objWeaponAssaultRifle, ToIndex(SpriteId::sprite_2898)},
    {ObjectId::objWeaponDoubleBarrel, ToIndex(SpriteId::sprite_2897)},
    {ObjectId::objWeaponSilencer, ToIndex(SpriteId::sprite_2900)},
    {ObjectId::objWeaponMp5, -1},
    {ObjectId::objWeaponCarbine, -1},
    {ObjectId::objWeaponMachinePistol, -1},
    {ObjectId::objWeaponMagnum, -1},
}};

// Searches the table by object index. A null result means the weapon is not one the companion
// takes, so callers must test it.
const FirearmSprite* firearm_of(double object)
{
    for (const FirearmSprite& f : kFirearms)
        if (ToIndex(f.weapon) == object) return &f;
    return nullptr;
}

void companion_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void companion_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }

// The count survives only while at least one instance of the two execution objects exists; with
// none left it returns to 0. Kills therefore have to fall within one unbroken stretch to reach the
// 2 needed for the achievement.
void count_execution_kills(GMLInstance* self)
{
    Value a, b;
    gml::instance_number(a.out(), Value(ToIndex(ObjectId::objExecutionSlowBleed)).get());
    gml::instance_number(b.out(), Value(ToIndex(ObjectId::objExecutionSlowBleedSideways)).get());
    if (a.Number() + b.Number() > 0) {
        if (get(self, VariableId::execution_kill_count) >= kExecutionKillsForAward) {
            Value ignored;
            achievement_unlock(ignored.out(), self, self, Value(kExecutionAchievement).get());
        }
    } else {
        set(self, VariableId::execution_kill_count, 0);
    }
}

// True when the reaction to a dead body holds the step.
bool react_to_dead_body(GMLInstance* self)
{
    if (!exists(ObjectId::objDeadBody)) return false;
    // The delay runs down only on steps when a body exists, and it is not refilled here. Starting
    // from 60, sixty such steps pass with false, so the companion goes on walking, and the next
    // one starts the reaction.
    if (get(self, VariableId::body_reaction_delay) > 0) {
        companion_add(self, VariableId::body_reaction_delay, -1);
        return false;
    }
    if (get(self, Builtin::sprite_index) == kReaction) {
        // Moves by 0.125 a step, so the 4 frames take 32 steps; then the last frame stays while
        // the function still returns true and keeps the rest of Step from running.
        if (get(self, Builtin::image_index) < kReactionLastFrame)
            companion_add(self, Builtin::image_index, kReactionFrameStep);
    } else {
        // The items must be spawned while the sprite is still the old one, since they are chosen
        // from it. Changing the sprite next also makes this branch run once.
        spawn_items_for_sprite(self);
        set(self, Builtin::sprite_index, kReaction);
        set(self, Builtin::image_index, 0);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::speed, 0);
    }
    return true;
}

void animate_walk(GMLInstance* self)
{
    const double speed = get(self, Builtin::speed);
    Value member;
    sprite_in_pair_set(member.out(), Value(get(self, Builtin::sprite_index)).get());
    // The body frame advances only for sprites the pair set accepts, while the legs' step_cycle
    // advances for any sprite. At speed 4 that is 0.2 and 0.4 a step. Standing still puts the legs
    // back to frame 0.
    if (member.Number() > 0) companion_add(self, Builtin::image_index, speed * 0.05);
    companion_add(self, VariableId::step_cycle, speed * 0.1);
    if (speed == 0) set(self, VariableId::step_cycle, 0);
}

void companion_follow(GMLInstance* self, GMLInstance* player)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // Close enough, it brakes by friction and adds no push, which keeps it from crowding the
    // player. At exactly 40 pixels it already brakes.
    if (gml::point_distance(x, y, px, py) <= kFollowDistance) {
        qwv2::props::set_friction(self, kBrake);
        return;
    }
    if (sight_line_blocked(self, px, py) > 0) {
        // With the line blocked, the delay is used up first: from 10, ten blocked steps only count
        // down and the eleventh asks for a grid path to the player. A short break in the line thus
        // does not start a path search at once.
        if (get(self, VariableId::repath_delay) > 0) {
            companion_add(self, VariableId::repath_delay, -1);
            return;
        }
        Value ignored;
        grid_path_start_near_point(ignored.out(), self, self, Value(get(self, VariableId::owned_path)).get(),
                                   Value(px).get(), Value(py).get());
        return;
    }
    // A path moves the instance by itself, so it has to end before the direct push takes over.
    end_path(self);
    gml::motion_add(self, Value(gml::point_direction(x, y, px, py)).get(), Value(kFollowPush).get());
    // The push of 0.5 adds up each step, so from rest in a straight line it reaches 4 after eight
    // steps and would keep growing without this cap. Friction is then cleared, as the braking
    // branch may have left it at 0.5.
    if (get(self, Builtin::speed) > kFollowTopSpeed) set(self, Builtin::speed, kFollowTopSpeed);
    qwv2::props::set_friction(self, 0);
}

// Runs on each step that gets this far with ammo at 0. The held gun is dropped first, unless the
// sprite is the one with nothing to drop, and then a replacement is looked for.
void take_up_a_firearm(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) != kNothingToDrop) {
        spawn_items_for_sprite(self);
        set(self, Builtin::image_speed, 0);
    }
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    Value nearest;
    gml::instance_nearest(nearest.out(), Value(x).get(), Value(y).get(),
                          Value(ToIndex(ObjectId::objWeaponParent)).get());
    set(self, VariableId::nearest_weapon, nearest.Number());
    GMLInstance* weapon = instance_of(nearest.Number());
    if (weapon == nullptr) return;
    const FirearmSprite* firearm = firearm_of(get(weapon, Builtin::object_index));
    // Only the single nearest weapon is considered. It must be in the table, loaded and closer
    // than 24 pixels; at exactly 24 it is left lying.
    if (firearm == nullptr || get(weapon, VariableId::ammo) <= 0) return;
    if (gml::point_distance(x, y, get(weapon, Builtin::x), get(weapon, Builtin::y)) >= kPickUpDistance) return;
    if (firearm->sprite >= 0) set(self, Builtin::sprite_index, firearm->sprite);
    set(self, VariableId::ammo, get(weapon, VariableId::ammo));
    // Its ammo is copied above, before the pickup is destroyed. That non-zero ammo also stops this
    // function from being called on the next step.
    gml::instance_destroy(weapon);
    play_sound(ToIndex(SoundId::sndFinalCue));
}

void companion_unstick(GMLInstance* self, GMLInstance* player)
{
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) return;
    // Despite its name, this direction points from the companion to the player, so it is moved out
    // of the solid on the player's side, by at most 16 pixels.
    const double away = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                             get(player, Builtin::y));
    Value ignored;
    gml::move_outside_solid(ignored.out(), self, self, Value(away).get(), Value(kUnstickDistance).get());
}

void companion_draw_layer(GMLInstance* self, double sprite, double frame, double yscale, double angle, bool shadow)
{
    // Starts from the instance's own draw values, so position, x scale and blend colour carry over
    // to each layer. The shadow replaces the colour with black and shifts the layer by one pixel
    // right and down.
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    draw.yscale = yscale;
    draw.angle = angle;
    if (shadow) {
        draw.x += 1;
        draw.y += 1;
        draw.colour = 0;
        draw.alpha = kShadowAlpha;
    }
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

void objCompanionGunner_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::ammo, kFullAmmo);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::wait_steps, 0);
    set(self, VariableId::step_cycle, 0);
    Value path;
    // The path made here is kept in owned_path and reused for each route in companion_follow.
    gml::path_add(path.out());
    set(self, VariableId::owned_path, path.Number());
    set(self, VariableId::repath_delay, kRepathDelay);
    set(self, VariableId::body_flip, 1);
    set(self, VariableId::attack_delay, 0);
    set(self, VariableId::body_reaction_delay, kBodyReactionDelay);
    set(self, VariableId::control_enabled, 1);
    set(self, VariableId::execution_kill_count, 0);
}

void objCompanionGunner_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::control_enabled) == 0) return;
    // Counted before the body reaction, which would otherwise skip it by returning early.
    count_execution_kills(self);
    if (react_to_dead_body(self)) return;
    animate_walk(self);
    // Its player gone, it stands where it is.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr) {
        companion_follow(self, player);
    } else {
        end_path(self);
        qwv2::props::set_friction(self, kBrake);
    }
    if (get(self, VariableId::ammo) == 0) take_up_a_firearm(self);
    if (player != nullptr) companion_unstick(self, player);
}

void objCompanionGunner_Draw(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::legs_sprite, kLegs);
    // While attack_delay runs, the hold is refilled to 100, so the body keeps facing the aim point
    // for a while after the last shot instead of snapping back to the walking direction.
    if (get(self, VariableId::attack_delay) > 0) set(self, VariableId::wait_steps, kAimHold);
    if (get(self, VariableId::control_enabled) == 1) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        if (get(self, VariableId::wait_steps) > 0) {
            set(self, VariableId::aim_direction,
                gml::point_direction(x, y, global_number(GlobalSlot::aim_x), global_number(GlobalSlot::aim_y)));
            companion_add(self, VariableId::wait_steps, -1);
        } else {
            set(self, VariableId::aim_direction, get(self, Builtin::direction));
        }
        const double target = global_number(GlobalSlot::aim_lock_target);
        // A lock target replaces the aim chosen above. The id is checked for being non-negative
        // and for existing before it is looked up, and a null result leaves the earlier aim in
        // place.
        if (GMLInstance* locked = target >= 0 && exists(static_cast<int32_t>(target)) ? instance_of(target) : nullptr)
            set(self, VariableId::aim_direction,
                gml::point_direction(x, y, get(locked, Builtin::x), get(locked, Builtin::y)));
    }
    const double legsFrame = get(self, VariableId::step_cycle);
    const double direction = get(self, Builtin::direction);
    const double body = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    const double flip = get(self, VariableId::body_flip), aim = get(self, VariableId::aim_direction);
    const double legsYscale = get(self, Builtin::image_yscale);
    // Both shadows go down before either solid layer, so the body's shadow cannot darken the legs.
    // The legs turn with the movement direction and the body with the aim.
    companion_draw_layer(self, kLegs, legsFrame, legsYscale, direction, true);
    companion_draw_layer(self, body, frame, flip, aim, true);
    companion_draw_layer(self, kLegs, legsFrame, legsYscale, direction, false);
    companion_draw_layer(self, body, frame, flip, aim, false);
    if (get(self, VariableId::attack_delay) > 0) companion_add(self, VariableId::attack_delay, -1);
}

void objCompanionGunner_GlobalRightHeld(GMLInstance* self, GMLInstance* other) { player_attack_chain(self, other); }
