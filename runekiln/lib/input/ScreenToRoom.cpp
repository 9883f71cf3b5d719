#include "runekiln/lib/input/ScreenToRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TxSineTable.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// The view's viewport on the screen and its scale from room units to
// screen pixels; the angle's sine and cosine.
struct ViewFrame {
    double left, top, width, height;
    double scaleX, scaleY;
    double centreX, centreY;
    double sine, cosine;
};

ViewFrame frame_of(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight)
{
    const ViewSetup setup = RoomManager::ComputeViewSetup(view, screenWidth, screenHeight, true);
    ViewFrame frame{};
    frame.left = setup.viewport[0];
    frame.top = setup.viewport[1];
    frame.width = setup.viewport[2];
    frame.height = setup.viewport[3];
    frame.scaleX = view.wView != 0 ? frame.width / view.wView : 1.0;
    frame.scaleY = view.hView != 0 ? frame.height / view.hView : 1.0;
    frame.centreX = view.xView + view.wView * 0.5;
    frame.centreY = view.yView + view.hView * 0.5;
    // The turn exactly as the view's transform makes it: the engine's sine
    // table, in single precision.
    // An unturned view needs no table (nor one filled).
    float radians = static_cast<float>(std::fmod(static_cast<double>(view.angle), 360.0)) * kRadiansPerDegree;
    if (!std::isfinite(radians)) radians = 0.0f;
    frame.sine = radians == 0.0f ? 0.0 : TxTableSine(radians);
    frame.cosine = radians == 0.0f ? 1.0 : TxTableCosine(radians);
    return frame;
}

}  // namespace

ViewCommand view_command_of(int32_t view)
{
    ViewCommand command;
    command.xView = truncate_to_int32(room_array_number(kViewXView, view));
    command.yView = truncate_to_int32(room_array_number(kViewYView, view));
    command.wView = truncate_to_int32(room_array_number(kViewWView, view));
    command.hView = truncate_to_int32(room_array_number(kViewHView, view));
    command.xPort = room_array_number(kViewXPort, view);
    command.yPort = room_array_number(kViewYPort, view);
    command.wPort = room_array_number(kViewWPort, view);
    command.hPort = room_array_number(kViewHPort, view);
    command.angle = static_cast<float>(room_array_number(kViewAngle, view));
    return command;
}

// The view's transform turns a point about the view's centre, (dx, dy) to
// (dx cos - dy sin, dx sin + dy cos), before the projection scales the view
// onto the viewport.
ScreenPoint view_room_to_screen(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint room)
{
    const ViewFrame f = frame_of(view, screenWidth, screenHeight);
    const double dx = room.x - f.centreX;
    const double dy = room.y - f.centreY;
    const double tx = dx * f.cosine - dy * f.sine;
    const double ty = dx * f.sine + dy * f.cosine;
    return {f.left + f.width * 0.5 + tx * f.scaleX, f.top + f.height * 0.5 + ty * f.scaleY};
}

ScreenPoint view_screen_to_room(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint screen)
{
    const ViewFrame f = frame_of(view, screenWidth, screenHeight);
    const double tx = (screen.x - f.left - f.width * 0.5) / (f.scaleX != 0.0 ? f.scaleX : 1.0);
    const double ty = (screen.y - f.top - f.height * 0.5) / (f.scaleY != 0.0 ? f.scaleY : 1.0);
    // The turn undone; the table's sine and cosine are not exactly on the
    // unit circle, so through the inverse, not the transpose.
    double det = f.cosine * f.cosine + f.sine * f.sine;
    if (det == 0.0) det = 1.0;
    return {f.centreX + (tx * f.cosine + ty * f.sine) / det, f.centreY + (ty * f.cosine - tx * f.sine) / det};
}

ScreenPoint view_keep_in_sight(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint room)
{
    const ViewFrame f = frame_of(view, screenWidth, screenHeight);
    const ScreenPoint screen = view_room_to_screen(view, screenWidth, screenHeight, room);
    if (screen.x >= f.left && screen.x <= f.left + f.width && screen.y >= f.top && screen.y <= f.top + f.height)
        return room;
    const ScreenPoint kept{std::clamp(screen.x, f.left, f.left + f.width),
                           std::clamp(screen.y, f.top, f.top + f.height)};
    return view_screen_to_room(view, screenWidth, screenHeight, kept);
}

ScreenPoint screen_to_room(ScreenPoint screen, int32_t view)
{
    return view_screen_to_room(view_command_of(view), static_cast<int32_t>(graphics_base_width()),
                               static_cast<int32_t>(graphics_base_height()), screen);
}

ScreenPoint room_to_screen(ScreenPoint room, int32_t view)
{
    return view_room_to_screen(view_command_of(view), static_cast<int32_t>(graphics_base_width()),
                               static_cast<int32_t>(graphics_base_height()), room);
}

ScreenPoint keep_in_sight(ScreenPoint room, int32_t view)
{
    return view_keep_in_sight(view_command_of(view), static_cast<int32_t>(graphics_base_width()),
                              static_cast<int32_t>(graphics_base_height()), room);
}

}  // namespace gml
