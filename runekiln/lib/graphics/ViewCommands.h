// The view set-up command of the room frame: the game thread records the
// view's rectangle, port and angle; the graphics command thread sets up the
// viewport, projection and transform from them (the room manager's view
// command executor).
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

// Records the command for the graphics command thread. Without a command
// thread nothing is recorded.
void command_push_view_apply(const ViewCommand& command);

}  // namespace gml
