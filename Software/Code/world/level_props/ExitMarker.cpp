/*
 * Works out in the draw event which room edge the marker lies at, then paints an arrow at the same
 * edge of the view. Create starts the marker active, the alarm clears that flag, and the draw
 * reads it to choose the sprite. The sway lives in the instance too: a visible draw moves dir on,
 * so the phase follows draws and not steps, and stands still while markers are hidden.
 */
#include "Software/Code/world/level_props/ExitMarker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kMarkerEdge = 30;
constexpr double kArrowInset = 32;
constexpr double kArrowBob = 2;
constexpr double kArrowBobStep = 8;
constexpr RoomId kMarkerlessRooms[] = {RoomId::room_119, RoomId::room_120, RoomId::room_121};
// A single instance of one of these objects is enough to hide the marker.
constexpr ObjectId kStillFighting[] = {ObjectId::objNextSceneTalkTrigger, ObjectId::objHoldMarker,
                                       ObjectId::objEnemyDowned, ObjectId::objEnemyParent};

bool markers_hidden()
{
    for (RoomId room : kMarkerlessRooms)
        if (current_room() == ToIndex(room)) return true;
    for (ObjectId object : kStillFighting)
        if (exists(object)) return true;
    return false;
}

}  // namespace

namespace qwv2::level_objects {

// In a 640 by 480 room a marker at (10, 10) passes the top test and then the left one, so it gets
// 2. One away from the edges, such as (300, 200), keeps the starting 0.
int exit_marker_side(double x, double y, double roomWidth, double roomHeight)
{
    int side = 0;
    if (y < kMarkerEdge) side = 1;
    if (y > roomHeight - kMarkerEdge) side = 3;
    if (x > roomWidth - kMarkerEdge) side = 0;
    if (x < kMarkerEdge) side = 2;
    return side;
}

}  // namespace qwv2::level_objects

void exit_marker_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::active, 1.0);
}

void exit_marker_alarm(GMLInstance* self, GMLInstance*) { set(self, VariableId::active, 0.0); }

void exit_marker_draw(GMLInstance* self, GMLInstance*)
{
    if (markers_hidden()) return;
    // The spent arrow is the default, replaced only while active is exactly 1.
    double arrow = ToIndex(SpriteId::sprite_1342);
    if (get(self, VariableId::active) == 1.0)
        arrow = global_number(GlobalSlot::view_turn_mode) == 1.0 ? ToIndex(SpriteId::sprite_3968)
                                                                 : ToIndex(SpriteId::sprite_285);
    set(self, VariableId::second_sprite, arrow);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const int side = qwv2::level_objects::exit_marker_side(x, y, gml::value_number(&gml::room_width_global()),
                                                           gml::value_number(&gml::room_height_global()));
    set(self, VariableId::subimg, side);
    // This is 2 times the cosine of dir, so the offset runs from -2 to 2; at 8 degrees a draw one
    // sway takes 45 draws.
    const double bob = gml::lengthdir_x(kArrowBob, get(self, VariableId::dir));
    // The sway goes toward and away from the edge: along x for left and right, along y for top and
    // bottom.
    const bool across = side == 0 || side == 2;
    set(self, VariableId::bob_x, across ? bob : 0.0);
    set(self, VariableId::bob_y, across ? 0.0 : bob);
    set(self, VariableId::dir, get(self, VariableId::dir) + kArrowBobStep);
    const double left = gml::room_array_number(gml::kViewXView, 0);
    const double top = gml::room_array_number(gml::kViewYView, 0);
    const double width = gml::room_array_number(gml::kViewWView, 0);
    const double height = gml::room_array_number(gml::kViewHView, 0);
    const double bobX = get(self, VariableId::bob_x);
    const double bobY = get(self, VariableId::bob_y);
    double ax = x + bobX;
    double ay = y + bobY;
    // Only the coordinate across the edge is tied to the view. With the view at left 100 and 400
    // wide, side 0 gives x = 468 plus the sway, while y stays the marker's own, so a marker above
    // or below the view has its arrow out of sight.
    if (side == 0) ax = left + width - kArrowInset + bobX;
    if (side == 1) ay = top + kArrowInset + bobY;
    if (side == 2) ax = left + kArrowInset + bobX;
    if (side == 3) ay = top + height - kArrowInset + bobY;
    qwv2::props::draw_sprite_plain(arrow, side, ax, ay);
}
