/*
 * Drives a car through two sequences kept as counters on its own instance: letting a character out
 * when a room starts without a player, and taking the player in once level_cleared is 1. Create
 * makes the attached instances and sets the counters; the step then calls the stages in a fixed
 * order, and the stages check for themselves whether their turn has come. In the arrival
 * done_count goes from 0 (door opening) to 1 (character walking) to 2 (finished). Both sequences
 * move door_open, which the draw turns into an angle. Differences between cars come from the
 * SceneStartCarKind row.
 */
#include "Software/Code/scenes/scene_start/SceneStartCars.h"

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/scenes/scene_start/SceneStartCarKinds.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::choice::RoomSet;
using qwv2::scene_start::CarAchievement;
using qwv2::scene_start::SceneStartCarKind;

constexpr RoomSet kCarSwapRooms{RoomId::room_168, RoomId::room_169, RoomId::room_131};
// In these rooms the boot works even when no enemy exists as the car is created.
constexpr RoomSet kCarBootRooms{RoomId::room_166, RoomId::room_185};

constexpr double kCarDoorOpen = 6;
// At 0.2 a step the door takes about 30 steps to reach 6; the departure's 0.5 needs 12 to open and
// its 0.25 needs 24 to shut.
constexpr double kCarArrivalDoorStep = 0.2;
// 18 steps of 2 pixels make the 36-pixel walk.
constexpr double kCarWalkSteps = 18;
constexpr double kCarWalkStride = 2;
constexpr double kCarWalkLegs = 0.35;
constexpr double kCarWalkFrame = 0.2;
constexpr double kCarEndDelay = 30;
constexpr double kCarNearDistance = 80;
constexpr double kCarNearShift = 6;
constexpr double kCarDepartureOpenStep = 0.5;
constexpr double kCarDepartureShutStep = 0.25;
constexpr double kCarPullStride = 2;
constexpr double kCarInsideDistance = 12;
// Serves both for running the closed sprite's frame down and for running the boarding frames up.
constexpr double kCarBoardingStep = 0.25;
constexpr double kCarBoardingLastFrame = 5;
constexpr double kCarWeaponBehind = 43;
constexpr double kCarWeaponTurn = 90;
constexpr double kCarWeaponSpread = 10;
constexpr double kCarBootPoint = 48;
constexpr double kCarBootReach = 32;
constexpr double kCarLidOpen = 6;
constexpr double kCarLidStep = 0.5;
constexpr int32_t kCarOpenSound = ToIndex(SoundId::sound_94);
constexpr int32_t kCarShutSound = ToIndex(SoundId::sound_93);
constexpr int32_t kCarBoardSound = ToIndex(SoundId::sndSceneCue);

// Null while the room has no player, so callers test it before reading a position.
GMLInstance* car_player() { return first_instance(ObjectId::objPlayerParent); }

// Lower depths are drawn in front: the car uses -1 while someone is getting in or out and 1 once
// the arrival is over.
void car_set_depth(GMLInstance* self, double depth)
{
    gml::VariableRef ref;
    Value value(depth);
    gml::set_depth_via_ref(gml::ref_depth(&ref, self), value);
}

// A new instance at the car, turned as the car is.
double car_make_at(GMLInstance* self, ObjectId object, double x, double y)
{
    const double made = create(x, y, object);
    set_image_angle(made, get(self, Builtin::image_angle));
    return made;
}

// The boot car's weapon and lid, before the arrival's set-up.
void car_boot_create(GMLInstance* self)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double angle = get(self, Builtin::image_angle);
    // The weapon appears only if an enemy exists at this moment. For a car at (200, 100) with
    // angle 0 it lies at (157, 100), turned 90 degrees plus a random amount of up to 10.
    if (exists(ObjectId::objEnemyParent)) {
        const double behind = angle + 180;
        const double weapon = create(x + gml::lengthdir_x(kCarWeaponBehind, behind),
                                     y + gml::lengthdir_y(kCarWeaponBehind, behind), ObjectId::objWeaponShotgun);
        set(self, VariableId::created_instance, weapon);
        set_image_angle(weapon, angle + kCarWeaponTurn + gml::random_real(kCarWeaponSpread));
        if (GMLInstance* made = instance_of(weapon)) car_set_depth(made, 0);
    }
    set(self, VariableId::created_instance, car_make_at(self, ObjectId::objSceneStartTrunkLid, x, y));
}

// objSceneStart hands over to its twin in the swap rooms once money is
// unlocked. It runs before the placeholder body is made: the twin's own
// create then finds no player, makes the placeholder and runs the arrival.
bool car_swapped(GMLInstance* self, const SceneStartCarKind& kind)
{
    // The twin's row has roomSwap false, so its own create cannot swap again.
    if (!kind.roomSwap || !kCarSwapRooms.Has(current_room()) || global_number(GlobalSlot::money_unlocked) != 1)
        return false;
    // The body must go before the twin is made: the twin's create adds an objSceneStartBody of its
    // own, which this loop would destroy as well if it ran later.
    with_object(ObjectId::objSceneStartBody, [](GMLInstance* body) { gml::instance_destroy(body); });
    set(self, VariableId::created_instance,
        car_make_at(self, ObjectId::objSceneStartAlt, get(self, Builtin::x), get(self, Builtin::y)));
    // The caller must stop on true, since this instance has been destroyed and the twin now owns
    // the arrival.
    gml::instance_destroy(self);
    return true;
}

// The arrival's set-up, shared by the three cars.
void car_arrival_create(GMLInstance* self, const SceneStartCarKind& kind)
{
    // ready 0 keeps the door-opening stage from ever starting, so a car in a room that already has
    // a player only serves the departure. With ready 1 the view is centred on the car, as there is
    // no player to show yet.
    if (exists(ObjectId::objPlayerParent)) {
        set(self, VariableId::ready, 0);
    } else {
        set(self, VariableId::ready, 1);
        Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
        camera_centre_on_point(ignored.out(), self, self, x, y);
        car_set_depth(self, -1);
    }
    set(self, VariableId::done_count, 0);
    set(self, Builtin::image_speed, 0);
    if (car_swapped(self, kind)) return;
    if (!exists(ObjectId::objPlayerParent)) {
        // The hidden placeholder stands in for the player until the
        // character steps out.
        const double body = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDeadBody);
        set(self, VariableId::created_instance, body);
        // created_instance holds the placeholder's id for now; the character's id replaces it when
        // the door is open.
        if (GMLInstance* placeholder = instance_of(body)) {
            set(placeholder, Builtin::visible, 0);
            set(placeholder, VariableId::pool_made, 1);
            if (kind.placeholderNotDeath) set(placeholder, VariableId::counts_as_death, 0);
        }
    }
    set(self, VariableId::delay, 0);
    set(self, VariableId::end_delay, kCarEndDelay);
    set(self, VariableId::boarding, 0);
}

// Block 1: the door opens, then the character is made at the car.
void car_door_and_character(GMLInstance* self, const SceneStartCarKind& kind)
{
    // done_count 0 limits this stage to one run; once the character is made it is 1 and the stage
    // is skipped from then on.
    if (get(self, VariableId::ready) != 1 || get(self, VariableId::done_count) != 0) return;
    const double door = get(self, VariableId::door_open);
    if (door < kCarDoorOpen) {
        set(self, VariableId::door_open, door + kCarArrivalDoorStep);
        // No character is made until door_open has reached 6, so nobody steps through a closed
        // door.
        return;
    }
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), kind.character);
    set(self, VariableId::created_instance, made);
    // The character faces the car's left, the side the door is on, and cannot be steered until the
    // walk ends.
    if (GMLInstance* character = instance_of(made)) {
        set(character, VariableId::can_move, 0);
        set(character, Builtin::direction, get(self, Builtin::image_angle) + 90);
    }
    // This removes every objDeadBody in the room, not just the placeholder. The character already
    // exists by now, so the room is not left without both.
    with_object(ObjectId::objDeadBody, [](GMLInstance* body) { gml::instance_destroy(body); });
    set(self, VariableId::delay, kCarWalkSteps);
    set(self, VariableId::done_count, 1);
}

// Block 2: the character walks clear of the car, then gets control.
void car_walk_out(GMLInstance* self)
{
    // delay is 0 and done_count is 0 before the character is made, so neither branch runs then.
    // The walk begins in the same step as the character is made: 18 calls move it, and the 19th
    // hands over control.
    const double steps = get(self, VariableId::delay);
    GMLInstance* character = instance_of(get(self, VariableId::created_instance));
    if (steps > 0) {
        set(self, VariableId::delay, steps - 1);
        // The countdown goes on without a character, so the arrival still finishes if it has been
        // destroyed.
        if (character == nullptr) return;
        const double side = get(self, Builtin::image_angle) + 90;
        set(character, Builtin::direction, side);
        set(character, Builtin::x, get(character, Builtin::x) + gml::lengthdir_x(kCarWalkStride, side));
        set(character, Builtin::y, get(character, Builtin::y) + gml::lengthdir_y(kCarWalkStride, side));
        set(character, VariableId::legs_index, get(character, VariableId::legs_index) + kCarWalkLegs);
        set(character, Builtin::image_index, get(character, Builtin::image_index) + kCarWalkFrame);
    } else if (get(self, VariableId::done_count) == 1) {
        // can_move is set before tempsave_write runs, so the write happens with the character
        // already under control. Moving done_count to 2 makes this branch run once and lets the
        // step start shutting the door.
        if (character != nullptr) set(character, VariableId::can_move, 1);
        set(self, VariableId::done_count, 2);
        car_set_depth(self, 1);
        Value ignored;
        tempsave_write(ignored.out(), self, self);
        set(self, VariableId::ready, 2);
    }
}

// The door shuts by the step, with its sound once it is shut.
void car_shut_door(GMLInstance* self, double step)
{
    // The last step lands on exactly 0 and never below it, which car_departure relies on when it
    // compares door_open with 0 to play the opening sound. The shutting sound plays once, because
    // later calls find the door at 0.
    const double door = get(self, VariableId::door_open);
    if (door > step) {
        set(self, VariableId::door_open, door - step);
        return;
    }
    if (door > 0) play_sound(kCarShutSound);
    set(self, VariableId::door_open, 0);
}

// The exit request on the level controller, with the car's check the first
// time.
void car_exit_request(GMLInstance* self, const SceneStartCarKind& kind)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    // This test must stay ahead of the write of fading_out below. Later steps come through here
    // again and find it at 1, which is what keeps the check from running twice.
    if (get(controller, VariableId::fading_out) == 0) {
        if (kind.achievement == CarAchievement::kAchievement11) achievement11_check(self, self);
        else achievement22_check(self, self);
    }
    set(controller, VariableId::leave_room, 1);
    set(controller, VariableId::fading_out, 1);
    Value target;
    room_scene_title(target.out(), self, self);
    gml::value_set(slot(controller, VariableId::target_room), target.get());
    bool music = true;
    if (kind.musicOnlyWhereAllowed) {
        Value allowed;
        room_feature_allowed(allowed.out(), self, self);
        music = allowed.Number() != 0;
    }
    // Without permission the room change still goes ahead; only change_track and scene_track are
    // left as they were.
    if (!music) return;
    set(controller, VariableId::change_track, 1);
    Value track;
    room_music_file(track.out(), self, self);
    gml::value_set(slot(controller, VariableId::scene_track), track.get());
}

// The player is inside: the boarding animation, the countdown and the exit.
void car_inside(GMLInstance* self, const SceneStartCarKind& kind)
{
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { set(player, Builtin::visible, 0); });
    const double closed = ToIndex(kind.closed);
    const double boarding = ToIndex(kind.boarding);
    // image_speed is 0, so frames move only by hand here. With shutsBeforeBoarding, a car at frame
    // 1 goes to 0.75, 0.5 and 0.25, and switches to the boarding sprite on the next call.
    if (get(self, Builtin::sprite_index) == closed) {
        const double frame = get(self, Builtin::image_index);
        if (kind.shutsBeforeBoarding && frame > kCarBoardingStep) {
            set(self, Builtin::image_index, frame - kCarBoardingStep);
        } else {
            play_sound(kCarBoardSound);
            set(self, Builtin::sprite_index, boarding);
            set(self, Builtin::image_index, 0);
        }
    }
    // A car that has just switched sprites carries on in the same call. Frame 5 is reached after
    // 20 calls and then held while end_delay runs from 30 to 0; the 31st call makes the first exit
    // request.
    if (get(self, Builtin::sprite_index) != boarding) return;
    const double frame = get(self, Builtin::image_index);
    if (frame < kCarBoardingLastFrame) set(self, Builtin::image_index, frame + kCarBoardingStep);
    const double delay = get(self, VariableId::end_delay);
    if (delay > 0) set(self, VariableId::end_delay, delay - 1);
    else car_exit_request(self, kind);
}

// Block 4: the departure, while the level is cleared.
void car_departure(GMLInstance* self, const SceneStartCarKind& kind)
{
    if (global_number(GlobalSlot::level_cleared) != 1) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    GMLInstance* player = car_player();
    // Only the x coordinate is shifted by the car's angle: at angle 0 the point is (x + 6, y), at
    // angle 90 it is the car's own position. A hidden player does not count as near.
    const bool near = player != nullptr &&
                      gml::point_distance(x + gml::lengthdir_x(kCarNearShift, get(self, Builtin::image_angle)), y,
                                          get(player, Builtin::x), get(player, Builtin::y)) < kCarNearDistance &&
                      get(player, Builtin::visible) == 1;
    const bool boarding = get(self, VariableId::boarding) == 1;
    const double door = get(self, VariableId::door_open);
    if (near && !boarding) {
        if (door < kCarDoorOpen) {
            // The sound needs a door at exactly 0, so a door caught half shut reopens silently.
            if (door == 0) play_sound(kCarOpenSound);
            set(self, VariableId::door_open, door + kCarDepartureOpenStep);
        }
    } else {
        car_shut_door(self, kCarDepartureShutStep);
    }
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    // The contact test uses the current sprite as mask, set just above; the row's mask is put back
    // at the end. Once boarding is 1 it keeps this true, so the pull continues even if contact is
    // lost.
    const bool touching = place_meeting_at(self, x, y, ObjectId::objPlayerParent) || boarding;
    if (touching) {
        set(self, VariableId::boarding, 1);
        set(self, Builtin::solid, 0);
        car_set_depth(self, -1);
        with_object(ObjectId::objPlayerParent, [](GMLInstance* p) { set(p, VariableId::can_move, 0); });
        if (kind.stopsFollowers)
            with_object(ObjectId::objFollowerCharacter, [](GMLInstance* f) { set(f, VariableId::state, 0); });
        // A player 20 pixels away level with the car is pulled to 12 in four steps and counts as
        // inside on the fifth. If the player has been destroyed the car goes straight to the
        // inside stage, so the exit is still reached.
        if (player != nullptr &&
            gml::point_distance(x, y, get(player, Builtin::x), get(player, Builtin::y)) > kCarInsideDistance) {
            const double px = get(player, Builtin::x);
            set(player, Builtin::x,
                px + gml::lengthdir_x(kCarPullStride, gml::point_direction(px, get(player, Builtin::y), x, y)));
            // The direction is taken again from the x just written, so the y move aims from the
            // new position.
            const double py = get(player, Builtin::y);
            set(player, Builtin::y,
                py + gml::lengthdir_y(kCarPullStride, gml::point_direction(get(player, Builtin::x), py, x, y)));
        } else {
            car_inside(self, kind);
        }
    }
    set(self, Builtin::mask_index, ToIndex(kind.mask));
}

// The boot lid opens while the player stands behind the car.
void car_boot_step(GMLInstance* self)
{
    if (get(self, VariableId::trunk_active) <= 0) return;
    GMLInstance* player = car_player();
    if (player == nullptr) return;
    const double behind = get(self, Builtin::image_angle) + 180;
    // The reach is a circle of radius 32 around a point 48 behind the car: for a car at (200, 100)
    // with angle 0, around (152, 100).
    const double d = gml::point_distance(get(player, Builtin::x), get(player, Builtin::y),
                                         get(self, Builtin::x) + gml::lengthdir_x(kCarBootPoint, behind),
                                         get(self, Builtin::y) + gml::lengthdir_y(kCarBootPoint, behind));
    const double lid = get(self, VariableId::trunk_lid_frame);
    // The lid takes 12 steps of 0.5 either way and stays within 0 to 6. Both tests use the lid
    // value read above, and the distance lets only one of them apply.
    if (d < kCarBootReach && lid < kCarLidOpen) set(self, VariableId::trunk_lid_frame, lid + kCarLidStep);
    if (d >= kCarBootReach && lid > 0) set(self, VariableId::trunk_lid_frame, lid - kCarLidStep);
}

}  // namespace

void scene_start_car_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const SceneStartCarKind& kind = qwv2::scene_start::scene_start_car_kind(self);
    set(self, VariableId::door_open, 0);
    if (kind.boot) set(self, VariableId::trunk_lid_frame, 0);
    set(self, kind.companionSlot, car_make_at(self, kind.companion, get(self, Builtin::x), get(self, Builtin::y)));
    // For the boot car created_instance is written several times: companion, weapon, lid, then the
    // placeholder if there is one. The arrival therefore has to come last, as the walk reads the
    // character's id from that slot.
    if (kind.boot) car_boot_create(self);
    car_arrival_create(self, kind);
    if (kind.boot)
        set(self, VariableId::trunk_active,
            exists(ObjectId::objEnemyParent) || kCarBootRooms.Has(current_room()) ? 1 : 0);
}

// The order matters: the walk picks up a character made in the same step, and the departure comes
// last so that its depth and can_move win over the arrival's.
void scene_start_car_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const SceneStartCarKind& kind = qwv2::scene_start::scene_start_car_kind(self);
    if (kind.boot) car_boot_step(self);
    car_door_and_character(self, kind);
    car_walk_out(self);
    // Limited to level_cleared 0 because car_departure moves the door once it is 1; otherwise two
    // stages would move it in one step.
    if (get(self, VariableId::done_count) == 2 && global_number(GlobalSlot::level_cleared) == 0)
        car_shut_door(self, kCarArrivalDoorStep);
    car_departure(self, kind);
}
