/*
 * Plays a scripted walk out of the room, driven by scene_state. State 0 does nothing until
 * something else sets it to 1; from there each stage moves the state on itself, through the
 * animation, the walk left, the walk down and the exit request. The timer is shared: it first
 * counts the opening wait and is then loaded again for the followers, who move alongside the later
 * stages. Automatic animation is off, so body and leg frames advance only by the amounts added
 * here, and the draw uses the leg frame while the walking sprite is shown.
 */
#include "Software/Code/scenes/story_scenes/WalkOutPlayer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/draw/SceneActorDraw.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kWalkOutWait = 60;
constexpr double kWalkOutFollowWait = 30;
constexpr double kWalkOutTurnFrames = 5;
constexpr double kWalkOutFrameStep = 0.15;
constexpr double kWalkOutWalkFrameStep = 0.125;
constexpr double kWalkOutLegsStep = 0.2;
constexpr double kWalkOutFollowerLegsStep = 0.15;
constexpr double kWalkOutWalking = ToIndex(SpriteId::sprite_3606);
constexpr double kWalkOutLegs = ToIndex(SpriteId::sprite_3600);
constexpr double kWalkOutFollowerStanding = ToIndex(SpriteId::sprite_3650);
constexpr double kWalkOutFollowerWalking = ToIndex(SpriteId::sprite_2681);
constexpr double kWalkOutLeft = 180;
constexpr double kWalkOutDown = 270;
constexpr double kWalkOutLeftTurn = 7.5;
constexpr double kWalkOutDownTurn = 10;
constexpr double kWalkOutStep = 2;
constexpr double kWalkOutLane = 48;
constexpr double kWalkOutBelow = 32;
constexpr double kWalkOutFollowersBelow = 48;
constexpr double kWalkOutPushSpeed = 1;
constexpr double kWalkOutPushFriction = 0.1;
constexpr double kWalkOutExitRoom = ToIndex(RoomId::room_5);
constexpr double kWalkOutFadeSlowdown = 12;
constexpr const char* kWalkOutTitle = "RELEASE";
constexpr const char* kWalkOutNumber = "20TH SCENE";

constexpr double kWalkOutWaiting = 0;
constexpr double kWalkOutStarting = 1;
constexpr double kWalkOutGoingLeft = 2;
constexpr double kWalkOutGoingDown = 3;
constexpr double kWalkOutLeaving = 4;

double walk_out_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
// Built-in and instance variables are named by two different enums, so the same addition is needed
// once for each.
void walk_out_add(GMLInstance* self, Builtin variable, double amount)
{
    set(self, variable, get(self, variable) + amount);
}
void walk_out_add(GMLInstance* self, VariableId variable, double amount)
{
    set(self, variable, get(self, variable) + amount);
}
void walk_out_turn(GMLInstance* self, double target, double step)
{
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), target, step));
}

void walk_out_camera(GMLInstance* self)
{
    qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
    Value ignored;
    room_camera_angle_table(ignored.out(), self, self);
}

void walk_out_start(GMLInstance* self)
{
    // Until the wait is over, neither the frames nor the props are touched.
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    // From frame 0, 33 additions of 0.15 give 4.95, so the 34th passes 5 and the step after it
    // changes to the walking sprite.
    if (get(self, Builtin::image_index) < kWalkOutTurnFrames) {
        walk_out_add(self, Builtin::image_index, kWalkOutFrameStep);
    } else {
        set(self, Builtin::sprite_index, kWalkOutWalking);
        set(self, VariableId::scene_state, kWalkOutGoingLeft);
    }
    // The prop work runs on each step of the animation, so the nearest prop A is held at frame 0
    // and not just set to it once.
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), object(ToIndex(ObjectId::objWalkOutPropA)), nearest;
    gml::instance_nearest(nearest.out(), x, y, object);
    if (GMLInstance* prop = instance_of(nearest.Number())) set(prop, Builtin::image_index, 0);
    with_object(ObjectId::objWalkOutPropB, [](GMLInstance* prop) {
        // The overlap is tested with the prop's own mask. A prop still touched gets speed 1 again
        // on each step; once it is clear, the friction of 0.1 brings it to rest in about ten
        // steps.
        if (!place_meeting_at(prop, get(prop, Builtin::x), get(prop, Builtin::y), ObjectId::objWalkOutPlayer)) return;
        set(prop, Builtin::direction, kWalkOutLeft);
        set(prop, Builtin::speed, kWalkOutPushSpeed);
        qwv2::props::set_friction(prop, kWalkOutPushFriction);
    });
}

void walk_out_left(GMLInstance* self)
{
    // Walking waits for an angle of exactly 180, so the last turn has to land on the target: from
    // 90 that is twelve turns of 7.5.
    if (get(self, Builtin::image_angle) != kWalkOutLeft) {
        walk_out_turn(self, kWalkOutLeft, kWalkOutLeftTurn);
        return;
    }
    // Moves of 2 can end a little past the lane: from x 51 the walk goes to 49 and stops at 47.
    if (get(self, Builtin::x) > kWalkOutLane) walk_out_add(self, Builtin::x, -kWalkOutStep);
    else set(self, VariableId::scene_state, kWalkOutGoingDown);
    walk_out_add(self, Builtin::image_index, kWalkOutWalkFrameStep);
    // The timer is loaded together with the frames on each walking step, so it holds its full 30
    // when the walk down begins.
    walk_out_add(self, VariableId::legs_frame, kWalkOutLegsStep);
    set(self, VariableId::timer, kWalkOutFollowWait);
}

void walk_out_down(GMLInstance* self)
{
    const double bottom = gml::value_number(&gml::room_height_global());
    // In a room 480 high the walk goes on to y 512, and the exit is asked for on the step after
    // that.
    if (get(self, Builtin::y) < bottom + kWalkOutBelow) {
        walk_out_add(self, Builtin::y, kWalkOutStep);
    } else {
        // This branch runs once, because it moves the state on. Without a controller no room
        // change is requested, but the title, number and next room are still stored.
        if (GMLInstance* controller = qwv2::progress::level_controller()) {
            set(controller, VariableId::fade_mode, 1);
            set(controller, VariableId::room_change_direct, 1);
            set(controller, VariableId::room_change_target, kWalkOutExitRoom);
        }
        gml::value_set_string(global(GlobalSlot::scene_title), TxString(kWalkOutTitle));
        gml::value_set_string(global(GlobalSlot::scene_number), TxString(kWalkOutNumber));
        // The requested change leads to room 5, while next_scene_room keeps the room that follows
        // the current one in the room order.
        Value room(current_room()), next;
        gml::room_next(next.out(), room);
        set_global(GlobalSlot::next_scene_room, next.Number());
        set(self, VariableId::scene_state, kWalkOutLeaving);
    }
    walk_out_turn(self, kWalkOutDown, kWalkOutDownTurn);
    walk_out_add(self, Builtin::image_index, kWalkOutWalkFrameStep);
    walk_out_add(self, VariableId::legs_frame, kWalkOutLegsStep);
}

void walk_out_followers(GMLInstance* self)
{
    // The walk down does not touch the timer, so these 30 steps pass while the player is already
    // going down.
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    const double bottom = gml::value_number(&gml::room_height_global());
    with_object(ObjectId::objWalkOutFollower, [bottom](GMLInstance* follower) {
        // The standing sprite is matched once for each follower, so its walk starts at frame 0 and
        // is not restarted later.
        if (get(follower, Builtin::sprite_index) == kWalkOutFollowerStanding) {
            set(follower, Builtin::sprite_index, kWalkOutFollowerWalking);
            set(follower, Builtin::image_index, 0);
        }
        // A follower at x 20 takes 14 moves to reach 48, then goes down and turns at the same
        // time. At 48 below the room it stops moving, but its frames run on.
        if (get(follower, Builtin::x) < kWalkOutLane) {
            walk_out_add(follower, Builtin::x, kWalkOutStep);
        } else {
            if (get(follower, Builtin::y) < bottom + kWalkOutFollowersBelow)
                walk_out_add(follower, Builtin::y, kWalkOutStep);
            walk_out_turn(follower, kWalkOutDown, kWalkOutDownTurn);
        }
        walk_out_add(follower, Builtin::image_index, kWalkOutWalkFrameStep);
        walk_out_add(follower, VariableId::legs_frame, kWalkOutFollowerLegsStep);
    });
}

}  // namespace

void objWalkOutPlayer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, kWalkOutWaiting);
    set(self, VariableId::timer, kWalkOutWait);
    set(self, VariableId::legs_frame, 0);
}

void objWalkOutPlayer_Step(GMLInstance* self, GMLInstance*)
{
    // Each line tests the state afresh, so the step that passes the lane check also makes the
    // first move down and the first count of the followers' wait. In another order such a change
    // would wait for the next step.
    if (walk_out_state(self) > kWalkOutWaiting) walk_out_camera(self);
    if (walk_out_state(self) == kWalkOutStarting) walk_out_start(self);
    if (walk_out_state(self) == kWalkOutGoingLeft) walk_out_left(self);
    if (walk_out_state(self) == kWalkOutGoingDown) walk_out_down(self);
    if (walk_out_state(self) == kWalkOutLeaving) {
        // The amount is added on each step in the last state, including the one that made the exit
        // request.
        if (GMLInstance* controller = qwv2::progress::level_controller())
            walk_out_add(controller, VariableId::fade_angle, kWalkOutFadeSlowdown);
    }
    if (walk_out_state(self) > kWalkOutGoingLeft) walk_out_followers(self);
}

void objWalkOutPlayer_Draw(GMLInstance* self, GMLInstance*)
{
    using qwv2::story::ActorDrawPass;
    if (get(self, Builtin::sprite_index) == kWalkOutWalking) {
        const double legs = get(self, VariableId::legs_frame);
        // The legs come first so that the body covers them. With other sprites, such as the one of
        // the opening animation, no legs are drawn.
        qwv2::story::draw_actor_sprite(self, kWalkOutLegs, legs, ActorDrawPass::Shadow);
        qwv2::story::draw_actor_sprite(self, kWalkOutLegs, legs, ActorDrawPass::Own);
    }
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}
