// Where a point of the screen lies in the room, as a view draws it: the
// screen (the base size of the graphics context, x from the left, y from
// the top) holds the view's port fitted to it (letterboxed to the port's
// aspect, as the view's viewport is set up), the port shows the view's
// rectangle, turned by the view's angle about its centre. So the mouse's
// room position is the room point drawn under the pointer, whatever the
// camera does, the window's size or the port's shape.
//
// Game thread (it reads the room's view globals).
#pragma once

#include <cstdint>

#include "runekiln/lib/graphics/ViewCommands.h"

namespace gml {

struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
};

// The command a view's globals give, as the room frame records it (view
// rectangle truncated to whole units).
ViewCommand view_command_of(int32_t view);

// The room point the view shows at the screen point, on a screen of that
// size.
ScreenPoint view_screen_to_room(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint screen);
// The screen point at which the view shows the room point.
ScreenPoint view_room_to_screen(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint room);

// The room point nearest to the given one that the view shows: kept within
// the view's viewport on the screen, so a turned view keeps it inside what
// is seen (a point the view shows comes back as it is).
ScreenPoint view_keep_in_sight(const ViewCommand& view, int32_t screenWidth, int32_t screenHeight, ScreenPoint room);

// The same for view `view` of the current room on the graphics context's
// base screen.
ScreenPoint screen_to_room(ScreenPoint screen, int32_t view = 0);
ScreenPoint room_to_screen(ScreenPoint room, int32_t view = 0);
ScreenPoint keep_in_sight(ScreenPoint room, int32_t view = 0);

}  // namespace gml
