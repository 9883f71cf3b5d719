/*
 * Runs the exit vehicle's door and takes the player out of the level. Each step first passes the
 * room gates, then tests the player against the vehicle and chooses between opening, closing and
 * taking. The variable delay links the events: while it is not 0, a player at the vehicle in a
 * clear room only sees the door open, and it returns to 0 once a step finds the player away. The
 * take repeats over many steps until door and player are both in place, and then the exit fires.
 */
#include "Software/Code/scenes/scene_start/ExitVehicle.h"

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::choice::RoomSet;

constexpr double kVehicleDoorOpen = 14;
// A full swing takes 14 / 0.25 = 56 steps. Quarters are exact in floating point, so a door that
// starts at 0 lands exactly on 14 and on 0, which the frame comparisons rely on.
constexpr double kVehicleDoorStep = 0.25;
constexpr double kVehicleDoorReach = 36;
constexpr double kVehicleDoorTurn = 45;
constexpr double kVehiclePullStride = 2;
// The dead zone must be at least half the stride, or the player could jump back and forth across
// the target. At 3 past it, one stride of 2 leaves the player 1 past it, inside the zone.
constexpr double kVehiclePullDeadZone = 2;
constexpr double kVehicleWalkFrame = 0.15;
constexpr double kVehicleWalkLegs = 0.25;
constexpr int32_t kVehiclePlayerAlarm = 25;
constexpr double kVehicleTestMask = ToIndex(SpriteId::sprite_1331);
constexpr double kVehicleArrowSprite = ToIndex(SpriteId::sprInteractPreviewMarker);
constexpr double kVehicleDefaultBodyFrame = 4;
constexpr double kVehicleWaitSprite = ToIndex(SpriteId::sprite_3083);

// The frame of sprite 1331 drawn under the vehicle, by room (4 elsewhere).
struct VehicleBodyFrame {
    RoomSet rooms;
    double frame;
};
constexpr VehicleBodyFrame kVehicleBodyFrames[] = {
    {{RoomId::room_65, RoomId::room_68}, 2},
    {{RoomId::room_69, RoomId::room_70, RoomId::room_71}, 6},
    {{RoomId::room_173}, 4},
};
// The rooms whose vehicle stops once its door is fully open.
constexpr RoomSet kVehicleFreezeRooms{RoomId::room_180, RoomId::room_350, RoomId::room_198};
// The room whose vehicle acts only while the player shows sprite 3083.
constexpr int32_t kVehicleWaitRoom = ToIndex(RoomId::room_197);

// What one step of the take did. Only kInPlace lets the exit fire, and kMoved replaces kClosing
// when both happen in the same step.
enum class VehiclePull { kInPlace = 0, kMoved = 1, kClosing = 2 };

GMLInstance* vehicle_player() { return first_instance(ObjectId::objPlayerParent); }

bool vehicle_touching(GMLInstance* self)
{
    return place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
}

// The player test with sprite 1331 as the mask.
bool vehicle_player_at(GMLInstance* self)
{
    set(self, Builtin::mask_index, kVehicleTestMask);
    // The mask is still sprite 1331 on return, so each event that calls this sets mask_index again
    // before it ends.
    return vehicle_touching(self);
}

void vehicle_centre_on(GMLInstance* self, GMLInstance* player)
{
    Value ignored, x(get(player, Builtin::x)), y(get(player, Builtin::y));
    camera_centre_on_point(ignored.out(), self, self, x, y);
}

void vehicle_open(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    if (frame < kVehicleDoorOpen) set(self, Builtin::image_index, frame + kVehicleDoorStep);
}

void vehicle_close(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    if (frame > 0) set(self, Builtin::image_index, frame - kVehicleDoorStep);
}

void vehicle_set_persistent(GMLInstance* instance)
{
    gml::VariableRef ref;
    Value one(1);
    gml::set_persistent_via_ref(gml::ref_persistent(&ref, instance), one);
}

// Moves one of the player's coordinates toward the door point, outside the
// dead zone; whether it moved.
bool vehicle_pull_axis(GMLInstance* player, Builtin axis, double target)
{
    const double at = get(player, axis);
    if (at > target + kVehiclePullDeadZone) {
        set(player, axis, at - kVehiclePullStride);
        return true;
    }
    return false;
}
bool vehicle_push_axis(GMLInstance* player, Builtin axis, double target)
{
    const double at = get(player, axis);
    if (at < target - kVehiclePullDeadZone) {
        set(player, axis, at + kVehiclePullStride);
        return true;
    }
    return false;
}

// The exit: the controller's request and the player's hand-over.
void vehicle_exit(GMLInstance* self, GMLInstance* player)
{
    // Without a game controller no room change is requested, but the player's hand-over below
    // still takes place.
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        set(controller, VariableId::leave_room, 1);
        set(controller, VariableId::fading_out, 1);
        gml::value_set(slot(controller, VariableId::target_room), slot(self, VariableId::target_room));
    }
    // Persistent instances survive a room change, which carries the player, and the companion
    // below if there is one, into the target room.
    vehicle_set_persistent(player);
    // The exit fires again on each step that finds everything in place, so this alarm goes back to
    // 25 each time and can only run down after the last of them.
    gml::instance_alarm_set_steps(player->alarms, 0, kVehiclePlayerAlarm);
    set(player, VariableId::offset_x, 0);
    set(player, VariableId::offset_y, 0);
    gml::value_set(slot(player, VariableId::arrival_x), slot(self, VariableId::arrival_x));
    if (GMLInstance* fighter = first_instance(ObjectId::objCompanionGunner)) vehicle_set_persistent(fighter);
    gml::value_set(slot(player, VariableId::arrival_y), slot(self, VariableId::arrival_y));
}

// The vehicle takes the player: the door closes, the player is pulled to
// the door point and, once both are done, the exit fires.
void vehicle_take(GMLInstance* self, GMLInstance* player)
{
    auto state = VehiclePull::kInPlace;
    set(player, VariableId::can_move, 0);
    // The door point lies 36 from the vehicle's origin, 45 degrees clockwise from its angle. At
    // angle 0 that is about 25.5 right and 25.5 down, since y grows downward.
    const double doorDirection = get(self, Builtin::image_angle) - kVehicleDoorTurn;
    set(self, VariableId::offset_x, gml::lengthdir_x(kVehicleDoorReach, doorDirection));
    set(self, VariableId::offset_y, gml::lengthdir_y(kVehicleDoorReach, doorDirection));
    if (get(self, Builtin::image_index) > 0) {
        // The step that brings the door to 0 still counts as closing, so the exit can fire on the
        // following step at the earliest.
        state = VehiclePull::kClosing;
        set(self, Builtin::image_index, get(self, Builtin::image_index) - kVehicleDoorStep);
    }
    const double doorX = get(self, Builtin::x) + get(self, VariableId::offset_x);
    const double doorY = get(self, Builtin::y) + get(self, VariableId::offset_y);
    // The player is pulled while the door is still closing. Per axis at most one of the two calls
    // moves the player, because a stride of 2 from outside the dead zone cannot reach its far
    // side.
    if (vehicle_pull_axis(player, Builtin::y, doorY)) state = VehiclePull::kMoved;
    if (vehicle_push_axis(player, Builtin::y, doorY)) state = VehiclePull::kMoved;
    if (vehicle_push_axis(player, Builtin::x, doorX)) state = VehiclePull::kMoved;
    if (vehicle_pull_axis(player, Builtin::x, doorX)) state = VehiclePull::kMoved;
    set(self, VariableId::pull_state, static_cast<double>(state));
    // Reached only when the door was at 0 as the step began and the player is within 2 of the door
    // point on both axes.
    if (state == VehiclePull::kInPlace) vehicle_exit(self, player);
    if (state == VehiclePull::kMoved) {
        set(player, Builtin::image_index, get(player, Builtin::image_index) + kVehicleWalkFrame);
        set(player, VariableId::legs_index, get(player, VariableId::legs_index) + kVehicleWalkLegs);
    } else {
        set(player, VariableId::legs_index, 0);
    }
}

// The room gates: whether the step does nothing.
bool vehicle_gated(GMLInstance* self, GMLInstance* player)
{
    const int32_t room = current_room();
    // In this room a missing player also holds the vehicle still; elsewhere the step goes on
    // without one and the door opens or closes as usual.
    if (room == kVehicleWaitRoom && (player == nullptr || get(player, Builtin::sprite_index) != kVehicleWaitSprite))
        return true;
    // Once the door is at 14 in these rooms, it can neither close nor take the player. Below 14
    // the step runs as in other rooms.
    return kVehicleFreezeRooms.Has(room) && get(self, Builtin::image_index) >= kVehicleDoorOpen;
}

}  // namespace

void objExitVehicle_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::dir, 0);
    double frame = kVehicleDefaultBodyFrame;
    // No room is in two rows, so their order does not matter. Room 65 gives 2, room 70 gives 6 and
    // an unlisted room keeps 4.
    for (const VehicleBodyFrame& row : kVehicleBodyFrames)
        if (row.rooms.Has(current_room())) frame = row.frame;
    set(self, VariableId::body_frame, frame);
    set(self, VariableId::portrait, kVehicleArrowSprite);
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
}

void objExitVehicle_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLInstance* player = vehicle_player();
    if (vehicle_gated(self, player)) return;
    const bool touching = player != nullptr && vehicle_player_at(self);
    // While either kind of enemy exists, delay records whether the player is at the vehicle. If
    // the last one goes while the player stands there, delay stays 1 and the take waits until the
    // player has left and come back.
    if (exists(ObjectId::objEnemyParent) || exists(ObjectId::objEnemyDowned)) {
        if (touching) vehicle_open(self);
        else vehicle_close(self);
        set(self, VariableId::delay, touching ? 1 : 0);
    } else if (!touching) {
        set(self, VariableId::delay, 0);
        vehicle_open(self);
    } else if (get(self, VariableId::delay) != 0) {
        vehicle_open(self);
    } else {
        // Reached with the room clear, the player touching and delay 0. The take leaves delay at
        // 0, so it carries on in the next step.
        vehicle_take(self, player);
    }
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
}

void objExitVehicle_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLInstance* player = vehicle_player();
    if (player != nullptr && vehicle_player_at(self)) {
        // Setting delay to 0 for a touching player lets the next step in a clear room take them
        // without their stepping off first, the opposite of the room start.
        vehicle_centre_on(self, player);
        set(self, VariableId::delay, 0);
    } else {
        set(self, VariableId::delay, 1);
    }
    set(self, Builtin::mask_index, -1);
}

void objExitVehicle_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLInstance* player = vehicle_player();
    if (player != nullptr && vehicle_player_at(self)) {
        // A player who begins the room on the vehicle gets delay 1, so arriving here does not set
        // off the exit at once.
        vehicle_centre_on(self, player);
        set(self, VariableId::delay, 1);
    } else {
        set(self, VariableId::delay, 0);
    }
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
}

void objExitVehicle_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Uses whatever mask is set at that moment, as vehicle_touching does not switch to sprite
    // 1331.
    if (vehicle_touching(self)) set(self, VariableId::delay, 1);
}
