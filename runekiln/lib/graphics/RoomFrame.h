// The room frame: one picture of the current room, recorded on the game
// thread for the graphics command thread. Until the room's views,
// backgrounds and instances are drawn into it, a frame is the clear of the
// target and, while automatic drawing is on, the present.
#pragma once

#include <cstdint>

namespace gml {

// immediate 0: the application's frame; 1: a script's redraw and present
// (which first waits until the commands recorded before have run).
void DrawRoomFrame(int32_t immediate);

}  // namespace gml
