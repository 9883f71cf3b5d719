#include "Software/Code/player_behaviour/PlayerMovementStep.h"

#include <cmath>

#include "Software/Code/app/ControlPrompts.h"
#include "Software/Code/player_behaviour/WalkPoses.h"
#include "Software/Code/shared_scripts/aim/AimNatives.h"
#include "Software/Code/shared_scripts/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWalkAcceleration = 0.5;
constexpr double kWalkTopSpeed = 3.0;
constexpr double kSlowPoseTopSpeed = 1.5;
constexpr double kCarryPoseTopSpeed = 2.25;
constexpr double kWobbleTopSpeed = 2.5;
constexpr double kWobbleSwing = 0.5;
constexpr double kDashTopSpeed = 4.5;
constexpr double kDashFirstFrame = 15.0;
constexpr double kDashLastFrame = 135.0;
// The sum of both speeds may pass the top speed by this much before it is
// shrunk by 2 % per pass.
constexpr double kDiagonalAllowance = 2.0;
constexpr double kDiagonalShrink = 0.98;
constexpr double kLegCyclePerPixel = 0.1;
constexpr double kLegCycleLength = 15.0;
constexpr double kPoseFramePerPixel = 0.05;
constexpr double kCornerProbe = 8.0;
constexpr double kRoomMargin = 64.0;
constexpr double kStickDevice = 2.0;

// The scripts' abs, which works in single precision: the walk's tests and
// paces are sums of such values, not of exact magnitudes.
double script_abs(double v)
{
    Value magnitude;
    gml::abs(magnitude.out(), Value(v));
    return magnitude.Number();
}

// The top speed by the player's pose: later tests overwrite earlier ones.
double walk_top_speed(GMLInstance* self)
{
    double top = kWalkTopSpeed;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return top;
    const double sprite = get(player, Builtin::sprite_index);
    if (sprite == ToIndex(SpriteId::sprite_3083)) top = kSlowPoseTopSpeed;
    if (sprite == ToIndex(SpriteId::sprite_3482)) top = kSlowPoseTopSpeed;
    if (sprite == ToIndex(SpriteId::sprite_1929)) top = kCarryPoseTopSpeed;
    if (get(player, Builtin::object_index) == ToIndex(ObjectId::objPlayerTinted))
        top = kWobbleTopSpeed + gml::lengthdir_x(kWobbleSwing, get(player, VariableId::speed_wobble_phase));
    if (sprite == ToIndex(SpriteId::sprite_3871)) {
        const double frame = get(self, Builtin::image_index);
        top = frame < kDashFirstFrame || frame > kDashLastFrame ? 0.0 : kDashTopSpeed;
    }
    return top;
}

// keyboard_check_direct of the letter a key global holds.
bool movement_key_held(GMLInstance* self, GMLInstance* other, GlobalSlot key)
{
    Value code, held;
    gml::ord(code.out(), global(key));
    gml::keyboard_check_direct(held.out(), self, other, code);
    return held.Number() > 0.0;
}

void pull_toward_negative(double& speed, double top)
{
    if (speed > -top) speed -= kWalkAcceleration;
    else speed = -top;
}

void push_toward_positive(double& speed, double top)
{
    if (speed < top) speed += kWalkAcceleration;
    else speed = top;
}

// Friction on a released axis; a small positive speed overshoots below 0
// for one step, as the tests' order makes it.
void walk_friction(double& speed)
{
    if (speed > 0.0) speed -= kWalkAcceleration;
    else if (speed < -kWalkAcceleration) speed += kWalkAcceleration;
    else speed = 0.0;
}

// Steps 6 and 7: the keys, in hard mode with each axis's keys swapped, then
// friction on the axes whose keys (as named) are both up.
void walk_keys(GMLInstance* self, GMLInstance* other, double top, double& vx, double& vy)
{
    const bool left = movement_key_held(self, other, GlobalSlot::key_left);
    const bool right = movement_key_held(self, other, GlobalSlot::key_right);
    const bool up = movement_key_held(self, other, GlobalSlot::key_up);
    const bool down = movement_key_held(self, other, GlobalSlot::key_down);
    const double hard = global_number(GlobalSlot::hard_mode);
    if (hard == 0.0) {
        if (left) pull_toward_negative(vx, top);
        if (right) push_toward_positive(vx, top);
        if (up) pull_toward_negative(vy, top);
        if (down) push_toward_positive(vy, top);
    } else if (hard == 1.0) {
        if (right) pull_toward_negative(vx, top);
        if (left) push_toward_positive(vx, top);
        if (down) pull_toward_negative(vy, top);
        if (up) push_toward_positive(vy, top);
    }
    if (!right && !left) walk_friction(vx);
    if (!up && !down) walk_friction(vy);
}

double sign_of(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

void move_into_contact(GMLInstance* self, GMLInstance* other, double direction, double distance)
{
    Value ignored;
    gml::move_contact_solid(ignored.out(), self, other, Value(direction), Value(distance));
}

// Step 12: along x, sliding past a corner only when there is no vertical
// speed; a blocked walker with no room to slide walks into contact and
// stops.
void walk_along_x(GMLInstance* self, GMLInstance* other, double top, double& vx, double vy)
{
    if (!(script_abs(vx) > 0.0)) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (place_free_at(self, x + vx, y)) {
        set(self, Builtin::x, x + vx);
    } else if (vy == 0.0) {
        if (place_free_at(self, x + vx, y - kCornerProbe)) set(self, Builtin::y, y - top);
        else if (place_free_at(self, x + vx, y + kCornerProbe)) set(self, Builtin::y, y + top);
        else {
            move_into_contact(self, other, 90.0 - sign_of(vx) * 90.0, script_abs(vx));
            vx = 0.0;
        }
    }
}

// Step 13: the same along y, with x and vx as step 12 left them.
void walk_along_y(GMLInstance* self, GMLInstance* other, double top, double vx, double& vy)
{
    if (!(script_abs(vy) > 0.0)) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (place_free_at(self, x, y + vy)) {
        set(self, Builtin::y, y + vy);
    } else if (vx == 0.0) {
        if (place_free_at(self, x - kCornerProbe, y + vy)) set(self, Builtin::x, x - top);
        else if (place_free_at(self, x + kCornerProbe, y + vy)) set(self, Builtin::x, x + top);
        else {
            move_into_contact(self, other, -sign_of(vy) * 90.0, script_abs(vy));
            vy = 0.0;
        }
    }
}

// Step 14: within 64 pixels outside the room's edges.
void keep_near_room(GMLInstance* self)
{
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (x < -kRoomMargin) set(self, Builtin::x, -kRoomMargin);
    if (get(self, Builtin::x) > width + kRoomMargin) set(self, Builtin::x, width + kRoomMargin);
    if (y < -kRoomMargin) set(self, Builtin::y, -kRoomMargin);
    if (get(self, Builtin::y) > height + kRoomMargin) set(self, Builtin::y, height + kRoomMargin);
}

void advance_legs(GMLInstance* self, GMLInstance* other, double vx, double vy)
{
    if (vx == 0.0 && vy == 0.0) {
        set(self, VariableId::leg_cycle, 0.0);
        return;
    }
    const double pace = script_abs(vx) + script_abs(vy);
    double cycle = get(self, VariableId::leg_cycle) + pace * kLegCyclePerPixel * get(self, VariableId::leg_cycle_rate);
    if (cycle > kLegCycleLength) cycle -= kLegCycleLength;
    set(self, VariableId::leg_cycle, cycle);
    Value walking;
    sprite_is_walk_pose(walking.out(), self, other, nullptr, nullptr);
    if (walking.Number() > 0.0)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + pace * kPoseFramePerPixel);
}

}  // namespace

gml::GMLValue* player_movement_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (exists(ObjectId::objDialogueController)) {
        set(self, VariableId::walk_speed_x, 0.0);
        set(self, VariableId::walk_speed_y, 0.0);
        return gml::value_init_real(result, 0.0);
    }
    set_global(GlobalSlot::action_taken, 0.0);
    const double top = walk_top_speed(self);
    set(self, VariableId::walk_speed_max, top);
    set(self, VariableId::leg_cycle_rate, 1.0);

    bool fromStick = false;
    Value device;
    input_last_device(device.out());
    if (device.Number() == kStickDevice) {
        Value moved;
        stick_move_vector(moved.out(), slot(self, VariableId::walk_speed_x), slot(self, VariableId::walk_speed_y),
                          slot(self, VariableId::walk_speed_max), global(GlobalSlot::hard_mode));
        fromStick = moved.Number() > 0.0;
    }
    double vx = get(self, VariableId::walk_speed_x);
    double vy = get(self, VariableId::walk_speed_y);
    if (!fromStick) walk_keys(self, other, top, vx, vy);

    walls_make_solid();
    // The sum of the magnitudes is capped, not the length; a speed that is
    // not finite is left alone rather than shrunk forever.
    while (script_abs(vx) + script_abs(vy) > top + kDiagonalAllowance &&
           std::isfinite(script_abs(vx) + script_abs(vy))) {
        vx *= kDiagonalShrink;
        vy *= kDiagonalShrink;
    }
    advance_legs(self, other, vx, vy);
    set(self, VariableId::walk_direction, gml::point_direction(0.0, 0.0, vx, vy));
    walk_along_x(self, other, top, vx, vy);
    walk_along_y(self, other, top, vx, vy);
    set(self, VariableId::walk_speed_x, vx);
    set(self, VariableId::walk_speed_y, vy);
    keep_near_room(self);
    walls_make_passable();
    return gml::value_init_real(result, 0.0);
}
