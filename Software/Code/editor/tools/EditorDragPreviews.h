// What a drag shows before the release: the walls of the room tool around
// the dragged tile rectangle, the wall box of the wall tool, and the border
// of edge tiles around (or inside) the dragged rectangle. Self is the
// editor; each runs from the editor's draw.
#pragma once

#include <vector>

namespace gml {
class GMLInstance;
}  // namespace gml

void editor_draw_room_walls(gml::GMLInstance* self);
void editor_draw_wall_box(gml::GMLInstance* self);
void editor_draw_tile_border(gml::GMLInstance* self);

namespace qwv2::editor {

// One preview piece of a wall outline.
struct OutlinePiece {
    double x, y;
    bool horizontal;
};
// The pieces of the outline between corners A and B, in drawing order:
// the horizontal edges, then the vertical ones. None when the corners share
// a row or a column.
std::vector<OutlinePiece> wall_outline(double ax, double ay, double bx, double by);

}  // namespace qwv2::editor
