// The room frame: one picture of the current room, recorded on the game
// thread for the graphics command thread: the clear of the target, view 0
// (when views are on), the background layers, the instances by depth with
// their tile layers, the sprite flush, the view undone and, when the frame
// belongs to the room that is still current and drawing is on, the present.
#pragma once

#include <cstdint>

namespace gml {

// immediate 0: the application's frame; 1: a script's redraw and present
// (which first waits until the commands recorded before have run).
void DrawRoomFrame(int32_t immediate);

}  // namespace gml
