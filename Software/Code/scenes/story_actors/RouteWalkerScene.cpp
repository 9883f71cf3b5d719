/*
 * Moves a character along a fixed route and then changes the room. The walker's Step handles the
 * timed and walking states, while its AnimationEnd event leaves states 0 and 3, so both events
 * advance the same scene_state. When the last leg destroys the walker, the resting player's Step
 * sees it gone and starts the room change on the game controller. The overlay prop shows a second
 * sprite whose frame the walker switches through overlay_frame.
 */
#include "Software/Code/scenes/story_actors/RouteWalkerScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kRouteFirstAnimation = ToIndex(SpriteId::sprite_1691);
constexpr double kRouteWalking = ToIndex(SpriteId::sprite_34);
constexpr double kRouteSecondAnimation = ToIndex(SpriteId::sprite_1695);
constexpr double kRouteLegsSprite = ToIndex(SpriteId::sprite_2090);
constexpr double kRouteOverlay = ToIndex(SpriteId::sprite_1690);
constexpr double kRouteStopX = 208;
constexpr double kRouteStopY = 388;
constexpr double kRouteFastAbove = 288;
constexpr double kRouteTurnStep = 10;

// The legs after the stop: the phase, the coordinate walked, its bound and
// the angle the walker turns toward.
struct RouteLeg {
    double phase;
    Builtin axis;
    double bound;
    double sign;  // +1: the coordinate rises to the bound, -1: it falls to it
    double angle;
};
// Ordered by rising phase, which Step relies on: its loop reads the state again for each entry, so
// a finished leg passes on to the next one in the same step.
constexpr RouteLeg kRouteAfterStop[] = {
    {4, Builtin::y, 188, -1, 90},
    {5, Builtin::x, 424, 1, 0},
    {6, Builtin::y, 124, -1, 90},
    {7, Builtin::x, 288, -1, 180},
};

double route_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void route_turn(GMLInstance* self, double angle)
{
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), angle, kRouteTurnStep));
}
void route_follow(GMLInstance* self, double x, double y)
{
    Value ignored;
    camera_follow_point(ignored.out(), self, self, Value(x).get(), Value(y).get());
}
void route_follow_self(GMLInstance* self) { route_follow(self, get(self, Builtin::x), get(self, Builtin::y)); }

void route_leg(GMLInstance* self, const RouteLeg& leg)
{
    // On the last leg the camera keeps the walker's x but takes the resting player's row. With no
    // resting player the camera gets no new point during this leg.
    if (leg.phase == 7) {
        GMLInstance* resting = first_instance(ObjectId::objSceneRestingPlayer);
        if (resting != nullptr) route_follow(self, get(self, Builtin::x), get(resting, Builtin::y));
    } else {
        route_follow_self(self);
    }
    route_turn(self, leg.angle);
    const double at = get(self, leg.axis);
    // Moves by walk_speed until the coordinate reaches its bound. On leg 4 at speed 2, y 190
    // becomes 188; the next step finds 188 no longer above the bound and moves to phase 5.
    if (leg.sign > 0 ? at < leg.bound : at > leg.bound) {
        set(self, leg.axis, at + leg.sign * get(self, VariableId::walk_speed));
    } else if (leg.phase < 7) {
        set(self, VariableId::scene_state, leg.phase + 1);
    } else {
        // Removing the walker is the signal that objSceneRestingPlayer_Step waits for.
        gml::instance_destroy(self);
    }
}

void route_swing_door_shut(GMLInstance* self)
{
    Value nearest;
    gml::instance_nearest(nearest.out(), Value(get(self, Builtin::x)).get(), Value(get(self, Builtin::y)).get(),
                          Value(ToIndex(ObjectId::objSwingDoorA)).get());
    GMLInstance* door = instance_of(nearest.Number());
    if (door == nullptr) return;
    const double angle = get(door, Builtin::image_angle);
    // Closes the nearest door by 5 degrees a step and ends at exactly 0: 12 becomes 7, then 2,
    // then 0. Angles of 5 or less, negative ones included, go straight to 0.
    if (angle - 5 > 0) {
        set(door, Builtin::image_angle, angle - 5);
        set(door, VariableId::swing_speed, 0);
    } else {
        set(door, Builtin::image_angle, 0);
    }
}

void route_layer(GMLInstance* self, double sprite, double frame)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    qwv2::props::draw_sprite_with_shadow(draw);
}

}  // namespace

void objSceneRouteWalker_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::walk_speed, 1);
    set(self, VariableId::wait_steps, 60);
    set(self, VariableId::step_cycle, 0);
}

void objSceneRouteWalker_Step(GMLInstance* self, GMLInstance*)
{
    if (route_state(self) == 0) {
        // The first frame is held for 60 steps because image_speed starts at 0; then the animation
        // runs by itself, and the camera follows while wait_steps is 0.
        if (get(self, VariableId::wait_steps) > 0) {
            set(self, VariableId::wait_steps, get(self, VariableId::wait_steps) - 1);
        } else {
            set(self, Builtin::image_speed, 0.1);
            route_follow_self(self);
        }
        // Repeats on each step past frame 25. The countdown above may take 16 to 15, but this puts
        // it back, so state 1 begins with its full wait.
        if (get(self, Builtin::image_index) > 25 && get(self, Builtin::sprite_index) == kRouteFirstAnimation) {
            if (GMLInstance* overlay = first_instance(ObjectId::objSceneOverlayProp))
                set(overlay, VariableId::overlay_frame, 1);
            set(self, VariableId::wait_steps, 16);
        }
    }
    if (route_state(self) == 1) {
        // Turns toward the stop point by 10 degrees a step while the wait runs out, because state
        // 2 moves without turning the sprite.
        route_turn(self, gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), kRouteStopX, kRouteStopY));
        if (get(self, VariableId::wait_steps) > 0)
            set(self, VariableId::wait_steps, get(self, VariableId::wait_steps) - 1);
        else set(self, VariableId::scene_state, 2);
    }
    if (route_state(self) == 2) {
        route_follow_self(self);
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        const double aim = gml::point_direction(x, y, kRouteStopX, kRouteStopY);
        set(self, VariableId::aim_direction, aim);
        const double speed = get(self, VariableId::walk_speed);
        // Each coordinate moves only while it is short of the stop, so the walker has to come from
        // the left and from below. One axis can finish first; the state changes when both have
        // arrived.
        if (x < kRouteStopX) set(self, Builtin::x, x + gml::lengthdir_x(speed, aim));
        if (y > kRouteStopY) set(self, Builtin::y, y + gml::lengthdir_y(speed, aim));
        if (get(self, Builtin::x) >= kRouteStopX && get(self, Builtin::y) <= kRouteStopY)
            set(self, VariableId::scene_state, 3);
    }
    if (route_state(self) == 3) {
        route_follow_self(self);
        // Starts the second animation once, since the sprite no longer matches afterwards.
        // AnimationEnd then moves on to state 4.
        if (get(self, Builtin::sprite_index) == kRouteWalking) {
            set(self, Builtin::image_index, 0);
            set(self, Builtin::sprite_index, kRouteSecondAnimation);
        }
    }
    for (const RouteLeg& leg : kRouteAfterStop)
        if (route_state(self) == leg.phase) route_leg(self, leg);
    // The height alone decides this, so it takes effect during the first leg up from y 388, and
    // also on later steps while y stays below 288. The raised walk_speed also makes Draw add the
    // legs.
    if (get(self, Builtin::y) < kRouteFastAbove) {
        set(self, VariableId::walk_speed, 2);
        set(self, Builtin::image_speed, 0.15);
        route_swing_door_shut(self);
    }
}

void objSceneRouteWalker_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    // Acts only when one of the two one-off animations ends. The walking sprite matches neither
    // test, so its loops leave the state alone.
    if (get(self, Builtin::sprite_index) == kRouteFirstAnimation) {
        set(self, Builtin::sprite_index, kRouteWalking);
        set(self, Builtin::image_angle, 180);
        set(self, VariableId::scene_state, 1);
    }
    if (get(self, Builtin::sprite_index) == kRouteSecondAnimation) {
        set(self, Builtin::sprite_index, kRouteWalking);
        set(self, VariableId::scene_state, 4);
    }
}

void objSceneRouteWalker_Draw(GMLInstance* self, GMLInstance*)
{
    // The legs appear only at the faster speed, and their frame advances by 0.35 per draw call.
    // They are drawn first, so the body covers them.
    if (get(self, VariableId::walk_speed) > 1) {
        route_layer(self, kRouteLegsSprite, get(self, VariableId::step_cycle));
        set(self, VariableId::step_cycle, get(self, VariableId::step_cycle) + 0.35);
    }
    route_layer(self, get(self, Builtin::sprite_index), get(self, Builtin::image_index));
}

void objSceneOverlayProp_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // In this room the overlay starts at frame 0, waiting for the walker to set it to 1, and the
    // camera is left alone. In other rooms it starts at 1 and the view is centred on the player,
    // if there is one.
    if (current_room() == ToIndex(RoomId::room_80)) {
        set(self, VariableId::overlay_frame, 0);
        return;
    }
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        Value ignored;
        camera_centre_on_point(ignored.out(), self, self, Value(get(player, Builtin::x)).get(),
                               Value(get(player, Builtin::y)).get());
    }
    set(self, VariableId::overlay_frame, 1);
}

void objSceneOverlayProp_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::draw_sprite_with(own);
    // The same draw values are used a second time, so the overlay lies exactly over the prop's own
    // sprite.
    own.sprite = kRouteOverlay;
    own.frame = get(self, VariableId::overlay_frame);
    qwv2::props::draw_sprite_with(own);
}

void objSceneRestingPlayer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    if (GMLInstance* prop = first_instance(ObjectId::objTiltedDecorProp))
        set(self, Builtin::image_angle, get(prop, Builtin::image_angle));
    Value ignored;
    camera_centre_on_point(ignored.out(), self, self, Value(get(self, Builtin::x)).get(),
                           Value(get(self, Builtin::y)).get());
    set(self, VariableId::entry_offset_x, 0);
    set(self, VariableId::entry_offset_y, 0);
}

void objSceneRestingPlayer_Step(GMLInstance* self, GMLInstance*)
{
    // Copied again on each step, before the early returns, so the figure stays in line with the
    // prop while the walker is still on its way.
    if (GMLInstance* prop = first_instance(ObjectId::objTiltedDecorProp))
        set(self, Builtin::image_angle, get(prop, Builtin::image_angle));
    if (exists(ObjectId::objSceneRouteWalker)) return;
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    // The room change is filled in only while transition_state is 0, so it is set up once and a
    // change already under way is not overwritten. The fade level below still rises by 14.5 on
    // each step, giving 29 after two steps from 0.
    if (get(controller, VariableId::transition_state) == 0) {
        set(controller, VariableId::transition_state, 1);
        set(controller, VariableId::transition_track_change, 0);
        set(controller, VariableId::keep_temp_save, 1);
        set(controller, VariableId::transition_room, ToIndex(RoomId::room_81));
    }
    set(controller, VariableId::fade_level, get(controller, VariableId::fade_level) + 14.5);
}
