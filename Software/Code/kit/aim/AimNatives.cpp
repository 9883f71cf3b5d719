/*
 * Turns the pad's sticks, the mouse and the pad's touch surface into movement, an aim point and a
 * camera pan. The functions share the one AimState from aim_state(): aim_cursor_hold leaves a flag
 * for the next aim_cursor_update, which chooses between mouse and stick and writes the aim
 * globals, while touch_camera_pan keeps the flag that touch_pan_active and pad_pointer_active
 * report. Those two therefore answer for the last pan call, not for the touch at the moment of
 * asking. A missing input manager or action map reads as no input.
 */
#include "Software/Code/kit/aim/AimNatives.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/kit/aim/LockOnTargets.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxInputManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StickMath.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int32_t kLockTargetGlobal = ToIndex(GlobalSlot::aim_target);
constexpr int32_t kAimYGlobal = ToIndex(GlobalSlot::aim_y);
constexpr int32_t kAimXGlobal = ToIndex(GlobalSlot::aim_x);
constexpr int32_t kMoveLockGlobal = ToIndex(GlobalSlot::movement_mode);
constexpr int32_t kMirrorGlobal = ToIndex(GlobalSlot::hard_mode);
constexpr int32_t kStickAimGlobal = ToIndex(GlobalSlot::stick_aim_active);
constexpr int32_t kPlayerObject = ToIndex(ObjectId::objPlayerParent);
constexpr int32_t kControllerObject = ToIndex(ObjectId::objGameController);
constexpr int32_t kCompanionObject = ToIndex(ObjectId::objCompanionGunner);
// Sprites whose owners get the wide pan box.
constexpr int32_t kWidePanSprites[] = {1092, 1093};
constexpr int32_t kAimLookAction = 4;
constexpr int32_t kAimXAction = 25;
constexpr int32_t kAimYAction = 26;
constexpr double kFlickThreshold = 0.5;
constexpr double kStickSnap = 0.25;
constexpr double kCellSize = 24.0;

// Rooms in which the mirror flag has no effect.
constexpr int32_t kUnmirroredRooms[] = {56, 93, 206, 207, 209, 211, 212, 213, 214, 215, 216};

bool in_unmirrored_room()
{
    const gml::RoomManager* rooms = gml::RoomManager::Instance();
    const gml::ResidentRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
    // With no current room the answer is false, so the mirror flag then keeps its effect.
    if (!room) return false;
    return std::find(std::begin(kUnmirroredRooms), std::end(kUnmirroredRooms), room->roomIndex) !=
           std::end(kUnmirroredRooms);
}

// Null when there is no input manager, no controller 0 or no such element, so callers test it
// first. The pointer is borrowed; fetch it again on each call instead of storing it.
const TxTouchSurfaceElement* touch_surface()
{
    TxInputManager* input = TxInputManager::Instance();
    TxPointer<TxController> controller = input ? input->GetPlayerController(0) : TxPointer<TxController>();
    return controller ? controller->FindElement<TxTouchSurfaceElement>(0) : nullptr;
}

float action_value(int32_t action)
{
    const QWV2ActionMap* actions = QWV2ActionMap::Instance();
    return actions ? actions->GetValue(action) : 0.0f;
}

}  // namespace

// One state for the whole program, made on first use and kept across rooms, as nothing here resets
// it as a whole.
AimState& aim_state()
{
    static AimState state;
    return state;
}

gml::GMLValue* touch_surface_flag(gml::GMLValue* result, gml::GMLValue* out)
{
    const TxTouchSurfaceElement* touch = touch_surface();
    set_out(out, touch && touch->value == 1 ? 1.0 : 0.0);
    return gml::neutral_result(result);
}

gml::GMLValue* touch_pan_active(gml::GMLValue* result, gml::GMLValue* out)
{
    set_out(out, aim_state().touchPanActive ? 1.0 : 0.0);
    return gml::neutral_result(result);
}

gml::GMLValue* pad_pointer_active(gml::GMLValue* result)
{
    return gml::value_init_real(result, aim_state().touchPanActive ? 1.0 : 0.0);
}

// Returns 1 with x and y set, or 0 with both left untouched when the stick is at rest or
// movement_mode is 1. The caller must look at the result before using them.
gml::GMLValue* stick_move_vector(gml::GMLValue* result, gml::GMLValue* x, gml::GMLValue* y, const gml::GMLValue* speed,
                                 const gml::GMLValue* mirrored)
{
    const gml::InputManager* input = gml::InputManager::Instance();
    double sx = input ? input->LeftStickX(0) : 0.0;
    double sy = input ? -input->LeftStickY(0) : 0.0;
    gml::circle_to_square(sx, sy);
    // Pulls a nearly straight push onto its axis: (0.2, 1.0) becomes (0, 1.0), while (0.3, 1.0)
    // stays as it is. The second test sees the first one's outcome, so at most one axis is cleared
    // and a push never vanishes.
    if (std::abs(sx) < std::abs(sy) * kStickSnap) sx = 0.0;
    if (std::abs(sy) < std::abs(sx) * kStickSnap) sy = 0.0;
    if ((sx == 0.0 && sy == 0.0) || global_number(kMoveLockGlobal) == 1.0) return gml::value_init_real(result, 0.0);
    const double f = gml::arg_real(mirrored) > 0.0 && !in_unmirrored_room() ? -1.0 : 1.0;
    const double s = gml::arg_real(speed);
    set_out(x, f * s * sx);
    set_out(y, f * s * sy);
    return gml::value_init_real(result, 1.0);
}

// Makes one target switch per flick. An axis at 0.5 or more switches and sets the latch, and
// holding the stick there does nothing further; both axes must drop below 0.5 before the next
// switch. Without a target the latch stays open, so a stick already pushed switches on the first
// call after a target exists.
gml::GMLValue* aim_stick_flick(gml::GMLValue* result)
{
    AimState& aim = aim_state();
    const double ax = action_value(kAimXAction);
    const double ay = action_value(kAimYAction);
    if (!aim.lockOnStickLatch) {
        if ((std::abs(ax) >= kFlickThreshold || std::abs(ay) >= kFlickThreshold) &&
            exists(global_slot(kLockTargetGlobal))) {
            gml::GMLValue x, y, ignored;
            gml::value_init_real(&x, ax);
            gml::value_init_real(&y, ay);
            lock_on_switch_target(&ignored, &x, &y);
            aim.lockOnStickLatch = true;
        }
    } else if (std::abs(ax) < kFlickThreshold && std::abs(ay) < kFlickThreshold) {
        aim.lockOnStickLatch = false;
    }
    return gml::neutral_result(result);
}

gml::GMLValue* aim_cursor_hold(gml::GMLValue* result, const gml::GMLValue* x, const gml::GMLValue* y)
{
    gml::GMLValue ignored;
    gml::window_mouse_set(&ignored, x, y);
    aim_state().mouseHeld = true;
    return gml::neutral_result(result);
}

// Settles the aim for this pass in order: a locked target, then the mouse, then the stick, which
// overrides the mouse's point while it is latched. The order matters because each stage relies on
// stickLatched as the one before left it.
gml::GMLValue* aim_cursor_update(gml::GMLValue* result)
{
    AimState& aim = aim_state();
    if (gml::InputManager* input = gml::InputManager::Instance()) {
        if (aim.mouseHeld) input->FollowPointer();
        // The pointer is hidden and held while the player aims.
        input->RequestAim();
    }
    // The hold lasts for one update; aim_cursor_hold has to be called again before the next one.
    aim.mouseHeld = false;
    gml::GMLInstance* player = first_instance(kPlayerObject);
    const gml::GMLValue* lockTarget = global_slot(kLockTargetGlobal);
    // The lock steers only while the stick has the aim. It stores a unit direction toward the
    // target and returns before the aim point globals are written, so those keep their values.
    // When the lock ends with the stick at rest, the aim goes on from this direction.
    if (player && aim.stickLatched && exists(lockTarget)) {
        const gml::GMLInstance* target = gml::value_to_instance(lockTarget);
        if (target && target->core) {
            const double dir = gml::point_direction(player->core->x, player->core->y, target->core->x, target->core->y);
            aim.directionX = gml::lengthdir_x(1.0, dir);
            aim.directionY = gml::lengthdir_y(1.0, dir);
            return gml::neutral_result(result);
        }
    }
    const bool mirrored = global_number(kMirrorGlobal) == 1.0 && !in_unmirrored_room();
    gml::GMLInstance* controller = first_instance(kControllerObject);
    if (player && controller) {
        const bool look = QWV2ActionMap::Instance() && QWV2ActionMap::Instance()->IsHeld(kAimLookAction);
        double ox = player->core->x;
        double oy = player->core->y;
        // The stick's aim point is measured from the companion when there is one. stick_aim_active
        // still holds an earlier call's value here, since this call writes it further down.
        if (gml::GMLInstance* companion = first_instance(kCompanionObject);
            companion && global_number(kStickAimGlobal) > 0.0) {
            ox = companion->core->x;
            oy = companion->core->y;
        }
        const gml::InputManager* input = gml::InputManager::Instance();
        const double roomX = input ? input->MouseX() : 0.0;
        const double roomY = input ? input->MouseY() : 0.0;
        // A change in the mouse position hands the aim back to the mouse; a pushed stick takes it
        // again below, in the same call.
        if (aim.stickLatched && (roomX != aim.lastMouseX || roomY != aim.lastMouseY)) aim.stickLatched = false;
        aim.lastMouseX = roomX;
        aim.lastMouseY = roomY;
        if (!aim.stickLatched) {
            // The cursor is the room point drawn under the pointer: the
            // mouse's place on the screen as the input step left it, through
            // view 0 as it stands now (its port, rectangle and angle, the
            // half turn of a mirrored view included). Measured from the
            // character instead, it would sit off the pointer wherever the
            // camera is not centred on the character (a room's edge, the
            // camera's lag, a zoom).
            const double mx = input ? input->ScreenMouseX() : 0.0;
            const double my = input ? input->ScreenMouseY() : 0.0;
            const gml::ScreenPoint room = gml::screen_to_room({mx, my}, 0);
            set_global(kAimXGlobal, room.x);
            set_global(kAimYGlobal, room.y);
        }
        double sx = action_value(kAimXAction);
        double sy = action_value(kAimYAction);
        // Only the fresh stick reading is turned. The stored direction used when the stick is at
        // rest was already turned when it was saved, and turning it again would flip the aim on
        // release.
        if (mirrored) {
            sx = -sx;
            sy = -sy;
        }
        double m = gml::point_distance(0.0, 0.0, sx, sy);
        if (m != 0.0) {
            aim.directionX = sx;
            aim.directionY = sy;
            aim.stickLatched = true;
        } else if (!aim.stickLatched) {
            set_global(kStickAimGlobal, 0.0);
            return gml::neutral_result(result);
        } else {
            sx = aim.directionX;
            sy = aim.directionY;
            m = std::sqrt(sx * sx + sy * sy);
        }
        const double dir = gml::point_direction(0.0, 0.0, sx, sy);
        // Without look the point lies 64 away. With look a full push of 1 gives r = 5, so 320
        // across and 0.6 x 320 = 192 up or down; a push of 0.1 gives 0.5, which is raised to 1, so
        // r never falls below 1.
        const double r = std::max(1.0, look ? 5.0 * m : 1.0);
        set_global(kAimXGlobal, gml::lengthdir_x(64.0 * r, dir) + ox);
        set_global(kAimYGlobal, gml::lengthdir_y((look ? 0.6 : 1.0) * 64.0 * r, dir) + oy);
    }
    set_global(kStickAimGlobal, aim.stickLatched ? 1.0 : 0.0);
    return gml::neutral_result(result);
}

// Moves view 0 by the touch movement and by the owner's own movement since the last call, then
// keeps it within a box round the owner. Sets out to 1 while panning and to 0 otherwise.
gml::GMLValue* touch_camera_pan(gml::GMLValue* result, gml::GMLValue* out, const gml::GMLValue* instance)
{
    AimState& aim = aim_state();
    const TxTouchSurfaceElement* touch = touch_surface();
    float dx = 0.0f;
    float dy = 0.0f;
    bool active = false;
    // Movements of all active touches are added together, so two fingers moving alike pan twice as
    // far as one.
    for (int32_t i = 0; touch && touch->touches && i < touch->touchCount; ++i) {
        if (touch->touches[i].active != 1) continue;
        active = true;
        dx += touch->touches[i].deltaX;
        dy += touch->touches[i].deltaY;
    }
    const gml::GMLInstance* owner = gml::value_to_instance(instance);
    // Clearing the flag makes the next touch start a new pan with a fresh anchor.
    if (!active || !owner || !owner->core) {
        aim.touchPanActive = false;
        set_out(out, 0.0);
        return gml::neutral_result(result);
    }
    const gml::GMLInstanceCore& core = *owner->core;
    const bool wide = std::find(std::begin(kWidePanSprites), std::end(kWidePanSprites), core.spriteIndex) !=
                      std::end(kWidePanSprites);
    // Half sizes of the box in cells of 24: 240 by 144 normally, 360 by 216 for the wide sprites.
    const double bx = wide ? 15.0 : 10.0;
    const double by = wide ? 9.0 : 6.0;
    const auto x = static_cast<float>(core.x);
    const auto y = static_cast<float>(core.y);
    // Anchoring at the owner's present place makes the follow term 0 on the first call, so the
    // view does not jump by what the owner walked between pans.
    if (!aim.touchPanActive) {
        aim.panSumX = 0.0f;
        aim.panSumY = 0.0f;
        aim.anchorX = x;
        aim.anchorY = y;
    }
    if (global_number(kMirrorGlobal) > 0.0 && !in_unmirrored_room()) {
        dx = -dx;
        dy = -dy;
    }
    aim.panSumX += dx;
    aim.panSumY += dy;
    aim.touchPanActive = true;
    const double wview = gml::room_array_number(gml::kViewWView, 0);
    const double hview = gml::room_array_number(gml::kViewHView, 0);
    // The deltas are scaled by the view's size and subtracted, so the picture follows the finger:
    // dx = 0.1 in a view 480 wide moves the view 48 to the left.
    double vx = gml::room_array_number(gml::kViewXView, 0) - dx * wview + (x - aim.anchorX);
    double vy = gml::room_array_number(gml::kViewYView, 0) - dy * hview + (y - aim.anchorY);
    aim.anchorX = x;
    aim.anchorY = y;
    // The limits are for the view's left edge, hence the half width: an owner at 1000 with a view
    // 480 wide and the normal box allows 520 to 1000, which keeps the view's centre within 240 of
    // the owner.
    vx = std::clamp(vx, core.x - kCellSize * bx - wview / 2, core.x + kCellSize * bx - wview / 2);
    vy = std::clamp(vy, core.y - kCellSize * by - hview / 2, core.y + kCellSize * by - hview / 2);
    gml::room_array_set(gml::kViewXView, 0, vx);
    gml::room_array_set(gml::kViewYView, 0, vy);
    set_out(out, 1.0);
    return gml::neutral_result(result);
}
