/*
 * Waits after being started, whitens the camera's view frame by frame and changes the room once it
 * is white. The three events hand over through two variables: Step turns a start request in active
 * into alarm 0, the alarm gives snapshot_whiteness its first value above 0, and Draw raises it on
 * each frame until Step finds it at 1 or more. Draw does the counting, so the whitening lasts a
 * number of drawn frames and not of steps.
 */
#include "Software/Code/title_cards/RoomSnapshotCard.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSnapshotStart = 2;
constexpr double kSnapshotShowing = 1;
constexpr int32_t kSnapshotShowSteps = 540;
// Both the first whiteness and the amount added on each draw, so about 99 draws after the alarm
// bring it to 1.
constexpr double kSnapshotWhitenStep = 0.01;
constexpr double kSnapshotWhite = 0xFFFFFF;
constexpr int32_t kSnapshotSpecialRoom = ToIndex(RoomId::rmNoPauseB);
constexpr double kSnapshotSpecialNext = ToIndex(RoomId::room_268);

}  // namespace

// Handles the start and the end of the card, with the alarm and the drawing between them. Both
// tests run on every step.
void objRoomSnapshotCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Active changes from 2 to 1 in the same step that sets the alarm. Left at 2, it would set the
    // alarm back to 540 on every step and the alarm would never run out.
    if (get(self, VariableId::active) == kSnapshotStart) {
        set(self, VariableId::active, kSnapshotShowing);
        gml::instance_alarm_set_steps(self->alarms, 0, kSnapshotShowSteps);
    }
    // The test is for less than 1 and not for equality, because repeated additions of 0.01 need
    // not land exactly on 1.
    if (get(self, VariableId::snapshot_whiteness) < 1) return;
    Value ignored;
    // One room is followed by a fixed room in place of its successor in the room order; for the
    // others the order decides.
    if (current_room() == kSnapshotSpecialRoom) {
        Value room(kSnapshotSpecialNext);
        gml::room_goto(ignored.out(), room);
    } else {
        gml::room_goto_next(ignored.out());
    }
}

// Any value above 0 is enough to start the whitening, since Draw does nothing at 0 or below and
// raises the value by itself from then on.
void objRoomSnapshotCard_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::snapshot_whiteness, kSnapshotWhitenStep);
}

void objRoomSnapshotCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double whiteness = get(self, VariableId::snapshot_whiteness);
    if (whiteness <= 0) return;
    // The rectangle is placed by the camera's position, as the view may lie anywhere in the room;
    // one at the room's origin would miss a scrolled view.
    const double left = global_number(GlobalSlot::camera_left);
    const double top = global_number(GlobalSlot::camera_top);
    gml::draw_set_alpha(Value(whiteness));
    gml::draw_set_colour(Value(kSnapshotWhite));
    Value x1(left), y1(top), x2(left + global_number(GlobalSlot::camera_width));
    // The last argument of draw_rectangle asks for an outline, so the 0 paints a solid rectangle.
    Value y2(top + global_number(GlobalSlot::camera_height)), filled(0);
    gml::draw_rectangle(x1, y1, x2, y2, filled);
    // Restores full opacity for whatever is drawn after the card; the colour stays white.
    gml::draw_set_alpha(Value(1));
    set(self, VariableId::snapshot_whiteness, whiteness + kSnapshotWhitenStep);
}
