// The level editor's draw over the world view: the grid, what the pointer
// would place in each mode, the previews of a tile or wall drag, and the
// glow around the pointer. It also keeps what the mouse handlers read:
// the place of the next item and the ordered rectangle of a tile drag.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// The columns (or rows) a tile drag covers: from the lower corner to the
// higher one, the start cell included when dragged back (one cell, two
// with the room tool, when start and end meet).
struct DragSpan {
    double low, high;
};
DragSpan tile_drag_span(double start, double end, bool room_tool);

// The pieces of a wall run from a start cell to the grid line past the
// pointer: their count, and the step along the run (+1 or -1 cells).
struct WallRun {
    double count;
    double step;
};
WallRun wall_run(double start, double end);

}  // namespace qwv2::editor
