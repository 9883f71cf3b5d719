/*
 * Drives a scripted ally through the number held in scene_state: 0 watches or walks, 1 fires, 2
 * lowers the gun, 3 waits for the player, 4 talks and 5 is finished. The step tests the states in
 * rising order, so a move to the next number is acted on within the same step, while the return
 * from 2 to 0 waits for the next one. wait_steps serves both as the wait before a burst and as the
 * burst's length. Create stops the automatic animation, so until the route ends the frame is moved
 * by hand and also measures how far the gun is raised.
 */
#include "Software/Code/scenes/story_actors/SceneAllyGunner.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kAllyWatchRange = 240;
constexpr double kAllyWait = 240;
constexpr double kAllyBurst = 90;
constexpr double kAllyRaiseStep = 0.15;
constexpr double kAllyRaisedFrame = 3;
constexpr double kAllyWalkStep = 2;
constexpr double kAllyDialogueAttackHold = 30;
constexpr double kAllyTouchScale = 4;
// Two of these sprites also steer the code: ally_walk_route swaps the gun-down one for the walking
// one, and the draw adds legs only while the walking one is set.
constexpr double kAllyGunDown = ToIndex(SpriteId::sprite_3747);
constexpr double kAllyFiring = ToIndex(SpriteId::sprite_3748);
constexpr double kAllyWalking = ToIndex(SpriteId::sprite_2713);
constexpr double kAllyLegs = ToIndex(SpriteId::sprite_76);
constexpr double kAllyWaiting = ToIndex(SpriteId::sprite_3749);
constexpr double kAllyTalking = ToIndex(SpriteId::sprite_2712);
constexpr double kAllyMarker = ToIndex(SpriteId::sprInteractPreviewMarker);

// The route after the room is cleared: each leg walks left or up at 2 a
// step until its bound is reached.
struct AllyLeg {
    // The coordinate this leg lowers; y grows downwards, so lowering it walks up the screen.
    Builtin axis;
    // A leg ends at or just under this value: with steps of 2 and a bound of 776, x 777 goes to
    // 775 and counts as arrived.
    double bound;
    double angle;
};
constexpr AllyLeg kAllyRoute[] = {{Builtin::x, 776, 180}, {Builtin::y, 392, 90}, {Builtin::x, 272, 180}};

double ally_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void ally_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void ally_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }

// Without a controller the room counts as not cleared, and the ally goes on watching.
bool ally_room_cleared()
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    return controller != nullptr && get(controller, VariableId::enemies_cleared) == 1;
}

void ally_walk_route(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) == kAllyGunDown) set(self, Builtin::sprite_index, kAllyWalking);
    // The legs are tried in rising order, so when one ends the next already moves in the same step
    // and a corner costs no standing step. The end of the last leg sets state 3, but the caller
    // returns right after, so touches are tested from the next step on.
    for (int leg = 0; leg < 3; ++leg) {
        if (get(self, VariableId::walk_leg) != leg) continue;
        const AllyLeg& step = kAllyRoute[leg];
        if (get(self, step.axis) > step.bound) {
            ally_add(self, step.axis, -kAllyWalkStep);
            ally_add(self, Builtin::image_index, 0.1);
            // The legs have their own frame counter, because image_index belongs to the body
            // sprite drawn over them.
            ally_add(self, VariableId::step_cycle, 0.15);
            set(self, Builtin::image_angle, step.angle);
        } else if (leg < 2) {
            set(self, VariableId::walk_leg, leg + 1);
        } else {
            set(self, VariableId::scene_state, 3);
            set(self, Builtin::sprite_index, kAllyWaiting);
            set(self, Builtin::image_speed, 0.15);
        }
    }
}

// False when the rest of the step is skipped.
bool ally_watch(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    Value nearest;
    gml::instance_nearest(nearest.out(), Value(x).get(), Value(y).get(),
                          Value(ToIndex(ObjectId::objEnemyParent)).get());
    set(self, VariableId::nearest_enemy, nearest.Number());
    GMLInstance* enemy = instance_of(nearest.Number());
    // Exactly 240 pixels still counts as near. Leaving here keeps the wait and the raised frame as
    // they are: if the enemy goes with 100 steps left, the count resumes at 100 once one is near
    // again.
    if (enemy == nullptr || gml::point_distance(x, y, get(enemy, Builtin::x), get(enemy, Builtin::y)) > kAllyWatchRange)
        return false;
    if (get(self, VariableId::wait_steps) > 0) {
        ally_add(self, VariableId::wait_steps, -1);
    } else if (get(self, Builtin::image_index) < kAllyRaisedFrame) {
        ally_add(self, Builtin::image_index, kAllyRaiseStep);
    } else {
        set(self, Builtin::sprite_index, kAllyFiring);
        set(self, VariableId::scene_state, 1);
        set(self, VariableId::wait_steps, kAllyBurst);
    }
    return true;
}

void ally_fire(GMLInstance* self)
{
    // A shot falls only on frame 0. The frame then runs 0, 0.5, 1, 1.5, 2 and is set back to 0,
    // which gives the five-step rhythm; steps that miss exact 0 would silence the gun.
    if (get(self, Builtin::image_index) == 0) {
        play_sound(ToIndex(SoundId::sound_21));
        const double made = create(get(self, Builtin::x) + 14, get(self, Builtin::y) - 32, ObjectId::objPlayerBullet);
        set(self, VariableId::linked_instance, made);
        if (GMLInstance* bullet = instance_of(made)) {
            // Between 88 and 92 degrees, a narrow spread around straight up (90).
            const double direction = 88 + gml::random_real(4);
            set(bullet, Builtin::direction, direction);
            set(bullet, Builtin::speed, 8);
            set(bullet, Builtin::image_angle, direction);
        }
    }
    if (get(self, Builtin::image_index) < 2) ally_add(self, Builtin::image_index, 0.5);
    else set(self, Builtin::image_index, 0);
    // When the burst runs out, frame 3 of the gun-down sprite takes over as the fully raised pose,
    // and ally_lower counts it down from there, starting in this same step.
    if (get(self, VariableId::wait_steps) > 0) {
        ally_add(self, VariableId::wait_steps, -1);
    } else {
        set(self, Builtin::sprite_index, kAllyGunDown);
        set(self, Builtin::image_index, 3);
        set(self, VariableId::scene_state, 2);
    }
}

void ally_lower(GMLInstance* self)
{
    // Testing against one whole step keeps the frame from going negative: 0.15 or less is set to
    // 0. Only then is the full wait loaded again.
    if (get(self, Builtin::image_index) > kAllyRaiseStep) {
        ally_add(self, Builtin::image_index, -kAllyRaiseStep);
    } else {
        set(self, Builtin::image_index, 0);
        set(self, VariableId::wait_steps, kAllyWait);
        set(self, VariableId::scene_state, 0);
    }
}

// The scale is enlarged only for the overlap test and put back to 1 at the end, so neither the
// drawing nor the solidity test in the step sees the large size.
void ally_wait_for_touch(GMLInstance* self)
{
    set(self, Builtin::image_xscale, kAllyTouchScale);
    set(self, Builtin::image_yscale, kAllyTouchScale);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr && place_meeting_at(self, x, y, ObjectId::objPlayerParent)) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::actions_enabled, 0);
        set(player, VariableId::aim_direction,
            gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
        set(player, VariableId::step_cycle, 0);
        play_sound(ToIndex(SoundId::sound_76));
        // Eight pieces leave to the right, each within 30 degrees of level and at a speed from 2
        // to 4.
        for (int piece = 0; piece < 8; ++piece) {
            const double made = create(x - 7, y, ObjectId::objFlungEffectPiece);
            set(self, VariableId::linked_instance, made);
            if (GMLInstance* flung = instance_of(made)) {
                const double direction = gml::random_real(60) - 30;
                set(flung, Builtin::direction, direction);
                set(flung, Builtin::speed, 2 + gml::random_real(2));
                set(flung, Builtin::image_angle, direction);
            }
        }
        set(self, Builtin::sprite_index, kAllyTalking);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
        set(self, VariableId::step_cycle, 0);
        set(self, VariableId::scene_state, 4);
        qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), 0);
        set(player, VariableId::attack_delay, 10);
    }
    set(self, Builtin::image_xscale, 1);
    set(self, Builtin::image_yscale, 1);
}

// Draws the dark copy first so that the sprite covers it; only sprite and frame differ from the
// instance's own drawing values.
void ally_layer(GMLInstance* self, double sprite, double frame)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    qwv2::props::SpriteDraw dark = qwv2::props::in_shadow(draw);
    qwv2::props::draw_sprite_with(dark);
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

void objSceneAllyGunner_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::wait_steps, kAllyWait);
    set(self, VariableId::walk_leg, 0);
    set(self, VariableId::step_cycle, 0);
    set(self, VariableId::aim_direction, 0);
}

void objSceneAllyGunner_Step(GMLInstance* self, GMLInstance*)
{
    // The ally is passable for as long as the player overlaps it, for instance after it has walked
    // onto the player, and turns solid again once they are apart.
    const bool overlapping =
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
    set(self, Builtin::solid, overlapping ? 0 : 1);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Renewed in each step of a running dialogue, so the full 30 is still in place when it closes;
    // it also replaces the 10 set at the touch.
    if (player != nullptr && qwv2::characters::dialogue_running())
        set(player, VariableId::attack_delay, kAllyDialogueAttackHold);
    if (ally_state(self) == 0) {
        // Asked only in state 0: a burst under way when the room is cleared is finished and the
        // gun lowered before the walk begins.
        if (ally_room_cleared()) {
            ally_walk_route(self);
            return;
        }
        if (!ally_watch(self)) return;
    }
    if (ally_state(self) == 1) ally_fire(self);
    if (ally_state(self) == 2) ally_lower(self);
    if (ally_state(self) == 3) ally_wait_for_touch(self);
    // This is also reached in the step of the touch, so the dialogue must count as running as soon
    // as it is started, or the player would be handed back at once.
    if (ally_state(self) == 4 && !qwv2::characters::dialogue_running()) {
        set(self, VariableId::scene_state, 5);
        if (player != nullptr) {
            set(player, VariableId::control_enabled, 1);
            set(player, VariableId::actions_enabled, 1);
        }
    }
}

void objSceneAllyGunner_Draw(GMLInstance* self, GMLInstance*)
{
    // The legs go first so that the body lies over them.
    if (get(self, Builtin::sprite_index) == kAllyWalking)
        ally_layer(self, kAllyLegs, get(self, VariableId::step_cycle));
    ally_layer(self, get(self, Builtin::sprite_index), get(self, Builtin::image_index));
    if (ally_state(self) == 3) {
        // The marker's angle is kept in aim_direction and grows by 4 per draw, so it swings 4
        // pixels to either side of x + 24 and repeats after 90 draws.
        const double sway = get(self, VariableId::aim_direction);
        qwv2::props::draw_sprite_with({.sprite = kAllyMarker,
                                       .frame = 2,
                                       .x = get(self, Builtin::x) + 24 + gml::lengthdir_x(4, sway),
                                       .y = get(self, Builtin::y)});
        set(self, VariableId::aim_direction, sway + 4);
    }
}
