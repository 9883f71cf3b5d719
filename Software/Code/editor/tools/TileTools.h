// Two tile tools of the editor's Build mode. The flood fill repaints the
// connected area of equal tiles (same background, left and top; four
// neighbours, 16 pixels from each tile's own place) on one layer with a new
// 16 x 16 piece, in place: no tile is made or deleted. The border ring lays
// the EDGES sheet's pieces along the four sides of a dragged rectangle, just
// outside it for a piece in the sheet's upper rows (top below 128) and just
// inside it otherwise; the four pieces of a set stand side by side in a
// 64-pixel block.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// (x, y): a point inside the start tile; the new piece and the layer.
void editor_tile_flood_fill(double x, double y, double left, double top, double background, double depth);
// Self is the editor: the rectangle of drag_x1..drag_y2 (in either order)
// and the chosen piece of tile_selected; every tile goes to tile_list.
void editor_place_tile_border(gml::GMLInstance* self);
