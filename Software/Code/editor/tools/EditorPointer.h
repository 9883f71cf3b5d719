// The mouse pointer's position in the room, as the editor's widgets read it;
// 0 without the runtime's input.
#pragma once

namespace qwv2::editor {

double editor_mouse_x();
double editor_mouse_y();

}  // namespace qwv2::editor
