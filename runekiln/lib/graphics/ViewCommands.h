// The view set-up command of the room frame: the game thread records the
// view's rectangle, port and angle, and the room's background-colour fill;
// the graphics command thread sets up the viewport (letterboxed to the
// view's aspect), projection and transform from them and fills the view
// (the room manager's view command executor). The fill is recorded with the
// view because the game thread may change the room's globals (a room change,
// a script) while the command thread is still drawing this frame.
#pragma once

#include <cstdint>

namespace gml {

struct ViewCommand {
    int32_t xView = 0;
    int32_t yView = 0;
    int32_t wView = 0;
    int32_t hView = 0;
    double xPort = 0.0;
    double yPort = 0.0;
    double wPort = 0.0;
    double hPort = 0.0;
    float angle = 0.0f;
    // background_showcolour equals 1, and background_colour (0xBBGGRR).
    int32_t showBackgroundColour = 0;
    int32_t backgroundColour = 0;
};

// Records view_apply_exec with the command's values for the graphics
// command thread. Without a graphics context nothing is recorded.
void command_push_view_apply(const ViewCommand& command);

// Graphics command thread: the room manager's view command executor for
// the recorded values (nothing without a room manager).
void view_apply_exec(int32_t xView, int32_t yView, int32_t wView, int32_t hView, double xPort, double yPort,
                     double wPort, double hPort, float angle, int32_t showBackgroundColour, int32_t backgroundColour);

}  // namespace gml
