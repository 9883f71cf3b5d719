/*
 * Runs two cars through scene_state, one letting a character out at the start of a level and one
 * taking the player away at its end. Both stop, let a shudder die down, open the door by advancing
 * image_index, walk the player by hand, run the frames back and accelerate away by gravity. The
 * arrival car uses states 0, 1, 3 and 4, the pickup car 0 to 3. Each step tests the states in
 * rising order, so a finished state passes on at once. shake_level is lowered in the step and read
 * by the shared draw.
 */
#include "Software/Code/scenes/story_cars/ScenePickupCars.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace scene_pickup_cars {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kFacingDown = 270;
constexpr double kStartY = -220;
// The car stands 80 pixels right of the pickup point and the character walks to within 24 of it.
// That is 56 pixels at 1.5 a step, or 38 steps.
constexpr double kBesidePoint = 80;
constexpr double kStopBelowPoint = 32;
constexpr double kWalkOutTo = 24;
constexpr double kDriveInSpeed = 4;
constexpr double kBrake = 0.1;
constexpr double kPickupSlowing = 64;
constexpr double kShudder = 1;
constexpr double kShudderFall = 0.1;
constexpr double kDoorOpen = 13;
// From frame 0 the door needs 87 steps of 0.15 to reach 13, and about as many to close.
constexpr double kDoorStep = 0.15;
constexpr double kWalkStride = 1.5;
constexpr double kWalkFrame = 0.125;
constexpr double kWalkLegs = 0.225;
constexpr double kFacingLeft = 180;
constexpr double kDriveOffShake = 2;
constexpr double kDriveOffGravity = 0.1;
constexpr double kDarkening = 13;

constexpr int32_t kComingSound = ToIndex(SoundId::sound_154);
constexpr int32_t kDoorSound = ToIndex(SoundId::sound_156);
constexpr int32_t kDriveOffSound = ToIndex(SoundId::sound_155);

void follow(gml::GMLInstance* self)
{
    Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
    camera_follow_point(ignored.out(), self, self, x.get(), y.get());
}

// The shudder falls by 0.1 a step; true once it is over.
bool shudder_over(gml::GMLInstance* self)
{
    // A shudder of 1 lasts about ten steps and the drive-off shake of 2 about twenty. The callers
    // wait for true before they touch the door.
    const double shake = get(self, VariableId::shake_level);
    if (shake > 0) {
        set(self, VariableId::shake_level, shake - kShudderFall);
        return false;
    }
    return true;
}

void overlay_open(gml::GMLInstance* self)
{
    set(self, VariableId::open_overlay, car_overlay(self, ObjectId::objSceneCarOverlay, -1));
}

void overlay_close(gml::GMLInstance* self)
{
    // The overlay may already be gone, so its id is looked up before the destroy.
    if (gml::GMLInstance* overlay = instance_of(get(self, VariableId::open_overlay))) gml::instance_destroy(overlay);
}

// The walk past the door: 1.5 pixels a step along x with the legs and body
// animating.
void walk(gml::GMLInstance* player, double dx)
{
    set(player, Builtin::x, get(player, Builtin::x) + dx);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + kWalkFrame);
    set(player, VariableId::step_cycle, get(player, VariableId::step_cycle) + kWalkLegs);
}

// Gravity along the car's facing adds 0.1 to the speed each step, so it moves at about 1 after ten
// steps. The engine carries the motion from here on, and the next state has only the shake and the
// fade to handle.
void drive_off(gml::GMLInstance* self, double nextState)
{
    set(self, VariableId::shake_level, kDriveOffShake);
    qwv2::props::set_gravity(self, kDriveOffGravity);
    qwv2::props::set_gravity_direction(self, get(self, Builtin::image_angle));
    set(self, VariableId::scene_state, nextState);
    play_sound(kDriveOffSound);
}

void arrival_opening(gml::GMLInstance* self, gml::GMLInstance* point)
{
    // The camera stays on the car until the door is fully open; after that this function no longer
    // moves it.
    if (get(self, Builtin::image_index) < kDoorOpen) follow(self);
    // The level can end slightly below 0, because the fall is subtracted before the next test, so
    // it is set to exactly 0 here.
    if (!shudder_over(self)) return;
    set(self, VariableId::shake_level, 0);
    const double frame = get(self, Builtin::image_index);
    // Frame 0 lasts for a single call, since the same call moves it to 0.15 below. That is what
    // keeps the overlay and the character from being made twice.
    if (frame == 0) {
        overlay_open(self);
        // The hidden body goes just before the real character is made.
        if (gml::GMLInstance* body = instance_of(get(self, VariableId::hidden_body))) gml::instance_destroy(body);
        const ObjectId character = current_room() == ToIndex(RoomId::room_287) ? ObjectId::objPlayerGunDiscarder
                                                                               : ObjectId::objPlayerBaseVariant;
        const double made = create(get(self, Builtin::x), get(self, Builtin::y), character);
        set(self, VariableId::linked_instance, made);
        // Controls and actions are off from the start, because walk moves the character by hand;
        // arrival_closing turns both on again.
        if (gml::GMLInstance* spawned = instance_of(made)) {
            set(spawned, VariableId::control_enabled, 0);
            set(spawned, VariableId::leg_direction, kFacingLeft);
            set(spawned, VariableId::aim_direction, kFacingLeft);
            set(spawned, VariableId::actions_enabled, 0);
        }
    }
    if (frame < kDoorOpen) {
        if (frame == 0) play_sound(kDoorSound);
        set(self, Builtin::image_index, frame + kDoorStep);
        return;
    }
    gml::GMLInstance* player = car_player();
    // If the player or the pickup point is missing the walk is skipped and the door closes at
    // once.
    if (player != nullptr && point != nullptr && get(player, Builtin::x) > get(point, Builtin::x) + kWalkOutTo)
        walk(player, -kWalkStride);
    else set(self, VariableId::scene_state, 3);
}

void arrival_closing(gml::GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    // The last stretch of 0.15 or less is not subtracted but set to 0 below, so the frame never
    // goes negative.
    if (frame > kDoorStep) {
        set(self, Builtin::image_index, frame - kDoorStep);
        return;
    }
    overlay_close(self);
    set(self, Builtin::image_index, 0);
    // The controls come back only when the door is shut and the overlay is gone, in the same step
    // in which the car sets off.
    if (gml::GMLInstance* player = car_player()) {
        set(player, VariableId::control_enabled, 1);
        set(player, VariableId::actions_enabled, 1);
    }
    drive_off(self, 4);
}

void pickup_opening(gml::GMLInstance* self)
{
    if (!shudder_over(self)) return;
    const double frame = get(self, Builtin::image_index);
    // Frame 0 is seen by one call only, as the frame is advanced right after, so the overlay and
    // the door sound come once.
    if (frame == 0) {
        overlay_open(self);
        play_sound(kDoorSound);
    }
    if (frame < kDoorOpen) {
        set(self, Builtin::image_index, frame + kDoorStep);
        return;
    }
    gml::GMLInstance* player = car_player();
    // The player is led right until its x reaches the car's. With no player the car goes straight
    // on to closing.
    if (player != nullptr && get(player, Builtin::x) < get(self, Builtin::x)) walk(player, kWalkStride);
    else set(self, VariableId::scene_state, 2);
}

void pickup_closing(gml::GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    if (frame > kDoorStep) {
        set(self, Builtin::image_index, frame - kDoorStep);
        return;
    }
    overlay_close(self);
    // The player is only hidden, not destroyed, so later code can still find it.
    if (gml::GMLInstance* player = car_player()) set(player, Builtin::visible, 0);
    set(self, Builtin::image_index, 0);
    // The level end is requested before the car pulls away, so the drive-off and the darkening
    // play while the controller handles the request.
    car_level_end(self, true);
    drive_off(self, 3);
}

}  // namespace scene_pickup_cars
}  // namespace

void objSceneArrivalCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::shake_level, 0);
    // The body is made before the car is moved, so it lies where the car was placed in the room
    // and not above it.
    const double body = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDeadBody);
    set(self, VariableId::hidden_body, body);
    if (gml::GMLInstance* made = instance_of(body)) {
        set(made, Builtin::visible, 0);
        set(made, VariableId::blood_pool_laid, 1);
    }
    set(self, Builtin::y, kStartY);
    // Without a pickup point the car keeps the x it was placed at.
    if (gml::GMLInstance* point = first_instance(ObjectId::objScenePickupPoint))
        set(self, Builtin::x, get(point, Builtin::x) + kBesidePoint);
    Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
    // This has to follow the two position changes, or the camera would start on the place where
    // the car was put in the room.
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
    qwv2::props::set_vspeed(self, kDriveInSpeed);
    play_sound(kComingSound);
}

void objSceneArrivalCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    // At any other angle the car has no behaviour of its own in this event.
    if (get(self, Builtin::image_angle) != kFacingDown) return;
    // The car's stop and the character's walk are set by the pickup point;
    // without one the car drives on.
    gml::GMLInstance* point = first_instance(ObjectId::objScenePickupPoint);
    if (get(self, VariableId::scene_state) == 0) {
        follow(self);
        if (point != nullptr) {
            const double stop = get(point, Builtin::y) + kStopBelowPoint;
            if (get(self, Builtin::y) > stop && get(self, Builtin::speed) > 1)
                set(self, Builtin::speed, get(self, Builtin::speed) - kBrake);
            if (gml::round_real(get(self, Builtin::y)) == gml::round_real(stop)) {
                set(self, Builtin::speed, 0);
                set(self, VariableId::shake_level, kShudder);
                set(self, VariableId::scene_state, 1);
            }
        }
    }
    if (get(self, VariableId::scene_state) == 1) arrival_opening(self, point);
    if (get(self, VariableId::scene_state) == 3) arrival_closing(self);
    if (get(self, VariableId::scene_state) == 4) shudder_over(self);
}

void objSceneArrivalCar_OutsideView(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The car starts 220 pixels above the room and can be outside the view while it drives in. The
    // player test keeps it alive until it has delivered the character.
    if (player_exists()) gml::instance_destroy(self);
}

void objScenePickupCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::shake_level, 0);
    play_sound(kComingSound);
}

void objScenePickupCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    if (get(self, Builtin::image_angle) != kFacingDown) return;
    gml::GMLInstance* player = car_player();
    if (get(self, VariableId::scene_state) == 0 && player != nullptr) {
        // The row is read afresh each step, so the stopping place follows the player until the car
        // halts.
        const double row = get(player, Builtin::y);
        // Braking starts 64 pixels before the row and ends once the speed is 1 or less, so the car
        // creeps on instead of halting short of the player.
        if (get(self, Builtin::y) > row - kPickupSlowing && get(self, Builtin::speed) > 1)
            set(self, Builtin::speed, get(self, Builtin::speed) - kBrake);
        // The comparison accepts a row already passed, so a step that jumps over the exact pixel
        // still stops the car.
        if (gml::round_real(get(self, Builtin::y)) >= gml::round_real(row)) {
            set(self, Builtin::speed, 0);
            set(self, VariableId::shake_level, kShudder);
            set(self, VariableId::scene_state, 1);
        }
    }
    if (get(self, VariableId::scene_state) == 1) pickup_opening(self);
    if (get(self, VariableId::scene_state) == 2) pickup_closing(self);
    // This also runs in the step in which the door finishes closing. Each step adds 13 to the
    // fade, so twenty steps add 260; no upper limit is applied here.
    if (get(self, VariableId::scene_state) == 3) {
        shudder_over(self);
        if (gml::GMLInstance* controller = first_instance(ObjectId::objGameController))
            set(controller, VariableId::fade_level, get(controller, VariableId::fade_level) + kDarkening);
    }
}

void objScenePickupCar_RoomEnd(gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    // Without a controller there is no transition to read, so the sound is left alone. It is also
    // left to play on when scene_mode_flag is set or when the controller is heading for another
    // room.
    if (controller == nullptr || global_number(GlobalSlot::scene_mode_flag) != 0) return;
    if (get(controller, VariableId::transition_state) != 1 ||
        get(controller, VariableId::transition_room) != ToIndex(RoomId::rmSceneTitleCard))
        return;
    Value ignored, sound(kDriveOffSound);
    gml::sound_stop(ignored.out(), sound.get());
}

void scene_pickup_car_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_pickup_cars;
    const double shake = get(self, VariableId::shake_level);
    // The shake call is given the two offset variables that the body is then drawn with, so it has
    // to come first.
    car_shake(self, shake, VariableId::drift_offset_x, VariableId::drift_offset);
    car_draw_body(self, get(self, VariableId::drift_offset_x), get(self, VariableId::drift_offset), 0);
}
