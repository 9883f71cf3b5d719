/*
 * Places view 0 and then settles its angle, reading and writing the room's view arrays directly.
 * Following eases the position and computes a fresh tilt; centring jumps and sets an angle only in
 * hard mode. Both add the hard-mode half turn first and end in the same finishing step, which
 * relies on that when it takes the turn back. The follow also leaves its step and tilt numbers in
 * the caller's variables.
 */
#include "Software/Code/kit/camera/CameraScripts.h"

#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::RoomId;

// Rooms shown upright in both modes: the hard-mode half turn is taken back.
constexpr RoomSet kUprightRooms{room_212, room_213, room_56,  room_211, room_207,     room_214,
                                room_215, room_93,  room_216, room_206, rmCreditsRoom};
// Stops the build when a room is added or dropped without the count being changed as well.
static_assert(kUprightRooms.Size() == 11);

// Rooms whose camera the player's room start leaves where it is.
constexpr RoomSet kRoomsWithoutCentring{room_190,   rmNoPauseA, rmNoPauseB, room_274, rmNoPauseC,
                                        rmNoPauseD, rmNoPauseE, room_20,    room_87,  rmNewGameChosenRoom};
static_assert(kRoomsWithoutCentring.Size() == 10);

// A share of the distance left, so the view slows as it nears the point: 100 pixels away it moves
// 5, then 4.75 of the remaining 95.
constexpr double kFollowFraction = 0.05;
// Degrees of tilt for each pixel between the caller and the room's centre: 320 pixels allow at
// most 2 degrees.
constexpr double kTiltPerPixel = 1.0 / 160.0;
constexpr double kHalfTurn = 180.0;

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

double hard_mode() { return global_number(GlobalSlot::hard_mode); }

// Takes the hard-mode half turn back in the upright rooms, then hands over
// to the per-room table, whose values are the ones drawn.
void finish(GMLInstance* self, GMLInstance* other)
{
    // Subtracts from the angle already stored, so it must run once after that angle is set. With
    // hard_mode 1 an angle of 182 becomes 2; with hard_mode 0 nothing is taken off.
    if (in_upright_room()) gml::room_array_set(gml::kViewAngle, 0, view(gml::kViewAngle) - hard_mode() * kHalfTurn);
    Value ignored;
    room_camera_angle_table(ignored.get(), self, other);
}

}  // namespace

gml::GMLValue* camera_follow_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* x, const gml::GMLValue* y)
{
    const double px = gml::arg_real(x);
    const double py = gml::arg_real(y);
    camera_step_toward(self, px, py, kFollowFraction);

    // The tilt: measured from the caller's own position, turned toward the
    // followed point, recomputed from nothing each step.
    const double roomCentreX = gml::value_number(&gml::room_width_global()) / 2.0;
    const double roomCentreY = gml::value_number(&gml::room_height_global()) / 2.0;
    const double tiltDistance =
        gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), roomCentreX, roomCentreY);
    const double tiltDirection = gml::point_direction(roomCentreX, roomCentreY, px, py);
    set(self, VariableId::camera_tilt_distance, tiltDistance);
    set(self, VariableId::camera_tilt_direction, tiltDirection);
    // Doubling the direction makes the tilt vanish when the point lies straight left, right, above
    // or below the room's centre, and peak on the diagonals. With a distance of 320 and a
    // direction of 45, lengthdir_y(2, 90) gives -2 degrees, or 178 in hard mode.
    gml::room_array_set(gml::kViewAngle, 0,
                        gml::lengthdir_y(tiltDistance * kTiltPerPixel, tiltDirection * 2.0) + hard_mode() * kHalfTurn);

    finish(self, other);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* camera_centre_on_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                      const gml::GMLValue* x, const gml::GMLValue* y)
{
    // The view is stored by its top left corner, so half its size comes off: x = 500 in a view 640
    // wide puts the corner at 180.
    gml::room_array_set(gml::kViewXView, 0, gml::arg_real(x) - view(gml::kViewWView) / 2.0);
    gml::room_array_set(gml::kViewYView, 0, gml::arg_real(y) - view(gml::kViewHView) / 2.0);
    // Normal mode keeps whatever angle the view had.
    if (gml::value_equal_real(global(GlobalSlot::hard_mode), 1.0)) gml::room_array_set(gml::kViewAngle, 0, kHalfTurn);
    finish(self, other);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* room_centres_camera(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, kRoomsWithoutCentring.Has(current_room()) ? 0.0 : 1.0);
}

bool in_upright_room() { return kUprightRooms.Has(current_room()); }

// Measures from the view's centre but moves its corner by the same vector, which comes to the same
// because the size does not change. A centre 100 pixels left of the point with fraction 0.05 gives
// step 5 and direction 0, so the corner moves 5 to the right. Once the centre is on the point the
// step is 0.
void camera_step_toward(gml::GMLInstance* self, double x, double y, double fraction)
{
    const double left = view(gml::kViewXView);
    const double top = view(gml::kViewYView);
    const double cx = left + view(gml::kViewWView) / 2.0;
    const double cy = top + view(gml::kViewHView) / 2.0;
    const double step = gml::point_distance(cx, cy, x, y) * fraction;
    const double stepDirection = gml::point_direction(cx, cy, x, y);
    set(self, VariableId::camera_step, step);
    set(self, VariableId::camera_step_direction, stepDirection);
    gml::room_array_set(gml::kViewXView, 0, left + gml::lengthdir_x(step, stepDirection));
    gml::room_array_set(gml::kViewYView, 0, top + gml::lengthdir_y(step, stepDirection));
}
