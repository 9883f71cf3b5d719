// The editor's pointer overlay: an animated pointer (sprite 72, twice its
// size) at the mouse while it is over the palette panel (strictly right of
// three quarters of the room), while a modal window exists or while the
// menu bar is open. It animates with the editor's clock.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// Whether the overlay draws the pointer.
bool editor_overlay_shown(double mouse_x, double room_width, bool blocked, bool menu_open);

}  // namespace qwv2::editor
