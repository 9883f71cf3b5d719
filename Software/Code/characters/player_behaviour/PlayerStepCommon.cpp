#include "Software/Code/characters/player_behaviour/PlayerStepCommon.h"

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kPadDevice = 2.0;
constexpr int32_t kLookKey = 16;  // Shift: input action 4 through the player filter
// The camera covers a tenth of the way to its target each step.
constexpr double kCameraFraction = 0.1;
constexpr double kLookUnit = 24.0;
constexpr double kTiltPerPixel = 1.0 / 160.0;
constexpr double kHalfTurn = 180.0;
constexpr double kSwayReach = 16.0;
constexpr double kSwayPhaseFactor = 0.5;
constexpr double kGunnerEdgeMargin = 12.0;

struct LookReach {
    double x;
    double y;
};
constexpr LookReach kNoReach{1.0, 1.0};
constexpr LookReach kLookReach{10.0, 6.0};
constexpr LookReach kScopeReach{15.0, 9.0};
constexpr LookReach kAimPoseReach{3.0, 2.0};

constexpr double kMouseLookScale = 1.0;
constexpr double kScopeMouseLookScale = 2.0;
constexpr double kAimPoseMouseLookScale = 0.2;

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

bool is_sprite(double sprite, SpriteId id) { return sprite == ToIndex(id); }

bool scope_pose(double sprite)
{
    return is_sprite(sprite, SpriteId::sprWeaponSniperRifle) || is_sprite(sprite, SpriteId::sprite_1093);
}

bool look_held_pad(GMLInstance* self, GMLInstance* other)
{
    Value held;
    gml::keyboard_check(held.out(), self, other, Value(kLookKey));
    return held.Number() > 0.0;
}

bool look_held_mouse(GMLInstance* self, GMLInstance* other)
{
    Value held;
    gml::keyboard_check_direct(held.out(), self, other, Value(kLookKey));
    return held.Number() > 0.0;
}

// The swaying surface's pull on the look target's y.
double surface_sway()
{
    GMLInstance* surface = first_instance(ObjectId::objSwayingSurfaceEffect);
    if (surface == nullptr) return 0.0;
    return gml::lengthdir_x(kSwayReach, get(surface, VariableId::face_direction) * kSwayPhaseFactor);
}

// The tilt by the character's place relative to the room's centre, and the
// hard-mode half turn outside the upright rooms.
void camera_tilt(GMLInstance* self, double x, double y)
{
    const double rx = gml::value_number(&gml::room_width_global()) / 2.0;
    const double ry = gml::value_number(&gml::room_height_global()) / 2.0;
    const double distance = gml::point_distance(x, y, rx, ry);
    const double direction = gml::point_direction(x, y, rx, ry);
    set(self, VariableId::room_centre_distance, distance);
    set(self, VariableId::room_centre_direction, direction);
    const double turned = global_number(GlobalSlot::view_turned);
    double angle = gml::lengthdir_y(distance * kTiltPerPixel, direction * 2.0) + turned * kHalfTurn;
    if (in_upright_room()) angle -= turned * kHalfTurn;
    gml::room_array_set(gml::kViewAngle, 0, angle);
}

// gamepad_camera_look: true when the touch surface panned the camera itself.
bool pad_moved_camera(GMLInstance* self)
{
    Value panned, ignored, id(get(self, Builtin::id));
    touch_camera_pan(ignored.out(), panned.get(), id);
    return panned.Number() > 0.0;
}

// The pad's look-ahead from (x, y) along the facing by the reach.
void pad_look_ahead(GMLInstance* self, double x, double y, LookReach reach, double facing, double sway)
{
    set(self, VariableId::look_reach_x, reach.x);
    set(self, VariableId::look_reach_y, reach.y);
    if (pad_moved_camera(self)) return;
    camera_step_toward(self, x + gml::lengthdir_x(reach.x * kLookUnit, facing),
                       y + gml::lengthdir_y(reach.y * kLookUnit, facing) + sway, kCameraFraction);
}

// The gunner keeps the camera 12 pixels inside the room; the lower bounds
// are applied last, so they win in a room narrower than the view.
void keep_gunner_camera_inside()
{
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    const double right = width - view(gml::kViewWView) - kGunnerEdgeMargin;
    const double bottom = height - view(gml::kViewHView) - kGunnerEdgeMargin;
    if (view(gml::kViewXView) > right) gml::room_array_set(gml::kViewXView, 0, right);
    if (view(gml::kViewYView) > bottom) gml::room_array_set(gml::kViewYView, 0, bottom);
    if (view(gml::kViewXView) < kGunnerEdgeMargin) gml::room_array_set(gml::kViewXView, 0, kGunnerEdgeMargin);
    if (view(gml::kViewYView) < kGunnerEdgeMargin) gml::room_array_set(gml::kViewYView, 0, kGunnerEdgeMargin);
}

void pad_camera(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::attack_enabled) != 1.0) return;
    const bool look = look_held_pad(self, other);
    const double sprite = get(self, Builtin::sprite_index);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double facing = get(self, VariableId::face_direction);
    if (get(self, Builtin::object_index) == ToIndex(ObjectId::objPlayerGunner)) {
        const LookReach reach = look ? (scope_pose(sprite) ? kScopeReach : kLookReach) : kNoReach;
        pad_look_ahead(self, x, y, reach, facing, 0.0);
        camera_tilt(self, x, y);
        keep_gunner_camera_inside();
        return;
    }
    // The aim pose looks a little ahead whatever the look action, turned
    // back by its aim offset and without the sway.
    if (is_sprite(sprite, SpriteId::sprite_1837))
        pad_look_ahead(self, x, y, kAimPoseReach, facing - get(self, VariableId::aim_offset), 0.0);
    else pad_look_ahead(self, x, y, look ? kLookReach : kNoReach, facing, surface_sway());
    camera_tilt(self, x, y);
}

// With the mouse the camera follows whether or not the player has control.
void mouse_camera(GMLInstance* self, GMLInstance* other)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (look_held_mouse(self, other)) {
        const double sprite = get(self, Builtin::sprite_index);
        double scale = kMouseLookScale;
        if (scope_pose(sprite)) scale = kScopeMouseLookScale;
        if (is_sprite(sprite, SpriteId::sprite_1837)) scale = kAimPoseMouseLookScale;
        set(self, VariableId::look_scale, scale);

        // The mouse's place on the screen, not in the room: the look reaches
        // from the screen's centre as far as the mouse is from it.
        const gml::InputManager* input = gml::InputManager::Instance();
        const double mouseX = input ? input->ScreenMouseX() : 0.0;
        const double mouseY = input ? input->ScreenMouseY() : 0.0;
        const double screenWidth = gml::graphics_base_width();
        const double screenHeight = gml::graphics_base_height();
        const double dx = (mouseX - screenWidth / 2.0) * (view(gml::kViewWView) / screenWidth) * scale;
        const double dy = (mouseY - screenHeight / 2.0) * (view(gml::kViewHView) / screenHeight) * scale;
        // The first player-side instance, which need not be the caller.
        GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        if (player == nullptr) player = self;
        const double sign = global_number(GlobalSlot::view_turned) != 0.0 && !in_upright_room() ? -1.0 : 1.0;
        const double tx = get(player, Builtin::x) + sign * dx;
        const double ty = get(player, Builtin::y) + sign * dy + surface_sway();
        set(self, VariableId::look_target_x, tx);
        set(self, VariableId::look_target_y, ty);
        camera_step_toward(self, tx, ty, kCameraFraction);
    } else {
        const double facing = get(self, VariableId::face_direction);
        camera_step_toward(self, x + gml::lengthdir_x(kLookUnit, facing),
                           y + gml::lengthdir_y(kLookUnit, facing) + surface_sway(), kCameraFraction);
    }
    camera_tilt(self, x, y);
}

}  // namespace

gml::GMLValue* player_step_common(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value device;
    input_last_device(device.out());
    set(self, VariableId::input_device, device.Number());
    if (device.Number() == kPadDevice) pad_camera(self, other);
    else mouse_camera(self, other);
    Value ignored;
    room_camera_angle_table(ignored.out(), self, other);
    return gml::value_init_real(result, 0.0);
}
