// The mouse put at a screen position (from the screen's top-left corner) as
// the input step leaves it: the screen position, and the mouse_x and mouse_y
// globals at the room position under it through view 0 as it stands now.
#pragma once

#include <cmath>

#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace screenmouse {

inline void Place(double x, double y)
{
    gml::InputManager* input = gml::InputManager::Instance();
    const double w = gml::graphics_base_width(), h = gml::graphics_base_height();
    input->SetMousePosition(static_cast<float>(x), static_cast<float>(h - y));
    input->SetMouseGlobals(
        std::trunc(x / w * gml::room_array_number(gml::kViewWView, 0) + gml::room_array_number(gml::kViewXView, 0)),
        std::trunc(y / h * gml::room_array_number(gml::kViewHView, 0) + gml::room_array_number(gml::kViewYView, 0)));
}

}  // namespace screenmouse
