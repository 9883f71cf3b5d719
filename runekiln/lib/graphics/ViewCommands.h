// The view set-up command of the room frame: the game thread records the
// view's rectangle, port and angle; the graphics command thread sets up the
// viewport (letterboxed to the view's aspect), projection and transform from
// them (the room manager's view command executor).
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
};

// Records view_apply_exec with the command's values for the graphics
// command thread. Without a graphics context nothing is recorded.
void command_push_view_apply(const ViewCommand& command);

// Graphics command thread: the room manager's view command executor for
// the recorded values (nothing without a room manager).
void view_apply_exec(int32_t xView, int32_t yView, int32_t wView, int32_t hView, double xPort, double yPort,
                     double wPort, double hPort, float angle);

}  // namespace gml
