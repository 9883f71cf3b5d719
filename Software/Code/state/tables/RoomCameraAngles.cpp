#include "Software/Code/state/tables/RoomCameraAngles.h"

#include <bit>

#include "Software/Code/state/tables/RoomCameraRows.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::room_setup::CameraBoundFrom;
using qwv2::room_setup::CameraIndex;
using qwv2::room_setup::CameraRow;
using qwv2::room_setup::CameraSpecial;
using qwv2::room_setup::CameraStep;
using qwv2::room_setup::CameraStepKind;

constexpr double kCameraHalfTurn = 180.0;
// The leave-area marker keeps the view this far inside the room.
constexpr double kCameraMarkerMargin = 12.0;
// The barred room's view goes down by the bottom bar, 1.5 times the top.
constexpr double kCameraBottomBar = 1.5;

double camera_view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }
void camera_set(gml::RoomArrayGlobal which, double value) { gml::room_array_set(which, 0, value); }

double camera_bound(const CameraStep& step)
{
    switch (step.from) {
    case CameraBoundFrom::RoomWidth:
        return gml::value_number(&gml::room_width_global()) + step.amount;
    case CameraBoundFrom::RoomHeight:
        return gml::value_number(&gml::room_height_global()) + step.amount;
    case CameraBoundFrom::Pixels:
        break;
    }
    return step.amount;
}

// Bounds are strict: a value equal to its bound stays.
void camera_apply(const CameraStep& step, double base)
{
    const double bound = camera_bound(step);
    switch (step.kind) {
    case CameraStepKind::LeftAtLeast:
        if (camera_view(gml::kViewXView) < bound) camera_set(gml::kViewXView, bound);
        return;
    case CameraStepKind::TopAtLeast:
        if (camera_view(gml::kViewYView) < bound) camera_set(gml::kViewYView, bound);
        return;
    case CameraStepKind::LeftAtMost:
        if (camera_view(gml::kViewXView) > bound) camera_set(gml::kViewXView, bound);
        return;
    case CameraStepKind::TopAtMost:
        if (camera_view(gml::kViewYView) > bound) camera_set(gml::kViewYView, bound);
        return;
    case CameraStepKind::RightWithin:
        if (camera_view(gml::kViewXView) + camera_view(gml::kViewWView) > bound)
            camera_set(gml::kViewXView, bound - camera_view(gml::kViewWView));
        return;
    case CameraStepKind::BottomWithin:
        if (camera_view(gml::kViewYView) + camera_view(gml::kViewHView) > bound)
            camera_set(gml::kViewYView, bound - camera_view(gml::kViewHView));
        return;
    case CameraStepKind::AngleBase:
        camera_set(gml::kViewAngle, base);
        return;
    case CameraStepKind::AngleZero:
        camera_set(gml::kViewAngle, 0.0);
        return;
    case CameraStepKind::TiltWithin:
        if (camera_view(gml::kViewAngle) > base + step.amount) camera_set(gml::kViewAngle, base + step.amount);
        if (camera_view(gml::kViewAngle) < base - step.amount) camera_set(gml::kViewAngle, base - step.amount);
        return;
    }
}

// While a leave-area marker stands in the room, the view keeps 12 pixels
// inside every edge; in the barred room the marker only flags its caller.
void camera_leave_area_marker(GMLInstance* self, int32_t room)
{
    if (!exists(ObjectId::objLeaveAreaMarker)) return;
    if (room == ToIndex(RoomId::room_157)) {
        set(self, VariableId::done_flag, 1.0);
        return;
    }
    using qwv2::room_setup::bottom_within_h;
    using qwv2::room_setup::left_at_least;
    using qwv2::room_setup::right_within_w;
    using qwv2::room_setup::top_at_least;
    static constexpr CameraStep kMargins[] = {right_within_w(-kCameraMarkerMargin),
                                              bottom_within_h(-kCameraMarkerMargin), left_at_least(kCameraMarkerMargin),
                                              top_at_least(kCameraMarkerMargin)};
    for (const CameraStep& step : kMargins) camera_apply(step, 0.0);
}

// The controller's top bar height, read afresh for each use: 0 without a
// controller (nothing is written to a missing instance).
double camera_bar_height()
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    return controller ? get(controller, VariableId::bar_height_200) : 0.0;
}

// The barred room: the view's top edge stays between minus the top bar's
// height and the bottom bar's.
void camera_barred_room(double base)
{
    if (camera_view(gml::kViewYView) + camera_bar_height() < 0.0) camera_set(gml::kViewYView, -camera_bar_height());
    if (camera_view(gml::kViewYView) > kCameraBottomBar * camera_bar_height())
        camera_set(gml::kViewYView, kCameraBottomBar * camera_bar_height());
    using qwv2::room_setup::angle_base;
    using qwv2::room_setup::left_at_least;
    using qwv2::room_setup::right_within_w;
    static constexpr CameraStep kEdges[] = {left_at_least(0.0), right_within_w(0.0), angle_base()};
    for (const CameraStep& step : kEdges) camera_apply(step, base);
}

// One table: its rows in order, every row that names the room (and the
// rows of any room).
void camera_table(GMLInstance* self, const CameraIndex& index, double base)
{
    const int32_t room = current_room();
    uint64_t rows = qwv2::room_setup::kCameraAnyRoomRows;
    if (room >= 0 && room < qwv2::room_setup::kRoomIndexCapacity) rows |= index[static_cast<size_t>(room)];
    for (; rows != 0; rows &= rows - 1) {
        const CameraRow& row = qwv2::room_setup::kCameraRows[static_cast<size_t>(std::countr_zero(rows))];
        switch (row.special) {
        case CameraSpecial::LeaveAreaMarker:
            camera_leave_area_marker(self, room);
            break;
        case CameraSpecial::BarredRoom:
            camera_barred_room(base);
            break;
        case CameraSpecial::None:
            for (int32_t s = 0; s < row.steps.count; ++s) camera_apply(row.steps.steps[static_cast<size_t>(s)], base);
            break;
        }
    }
}

// The "NORMAL" table.
void room_camera_angle_table_normal(GMLInstance* self)
{
    camera_table(self, qwv2::room_setup::kNormalCameraIndex, 0.0);
}

}  // namespace

gml::GMLValue* room_camera_angle_table(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (global_number(GlobalSlot::hard_mode) == 0.0) room_camera_angle_table_normal(self);
    if (global_number(GlobalSlot::hard_mode) == 1.0)
        camera_table(self, qwv2::room_setup::kHardCameraIndex, kCameraHalfTurn);
    return gml::value_init_real(result, 0.0);
}
