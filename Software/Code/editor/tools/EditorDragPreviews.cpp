/*
 * Draws what a drag would produce: wall outlines for the room and wall box tools, and a tile
 * border around a dragged area. The wall previews first pick sprites from wall_kind, then
 * wall_outline turns two corners into pieces that draw_outline paints. The drawing functions also
 * store the chosen sprites, box corners and border source columns on the editor instance.
 */
#include "Software/Code/editor/tools/EditorDragPreviews.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kPitch = 32;
constexpr double kBorderTile = 16;
constexpr double kBorderGroup = 64;
constexpr double kInsideBorderRow = 128;

// Two wall kinds share one pair of sprites, one for each edge direction.
struct PreviewPair {
    double kinds[2];
    double vertical, horizontal;
};
// Every kind not listed (the doors and the last pair among them) previews
// as the plain walls of kinds 0 and 1.
constexpr PreviewPair kPreviewPairs[] = {
    {{2, 3}, 100, 99}, {{4, 5}, 97, 98}, {{8, 9}, 2149, 2148}, {{10, 11}, 177, 176}, {{12, 13}, 1132, 1131},
};

void preview_sprites(GMLInstance* self)
{
    // Kind 9 falls in the pair {8, 9} and gets 2149 and 2148; kind 6 matches no row and keeps 63
    // and 62.
    const double kind = get(self, VariableId::wall_kind);
    double vertical = 63, horizontal = 62;
    for (const PreviewPair& pair : kPreviewPairs)
        if (kind == pair.kinds[0] || kind == pair.kinds[1]) {
            vertical = pair.vertical;
            horizontal = pair.horizontal;
        }
    set(self, VariableId::wall_vertical, vertical);
    set(self, VariableId::wall_horizontal, horizontal);
}

void draw_outline(GMLInstance* self, double ax, double ay, double bx, double by)
{
    const double vertical = get(self, VariableId::wall_vertical);
    const double horizontal = get(self, VariableId::wall_horizontal);
    for (const qwv2::editor::OutlinePiece& piece : qwv2::editor::wall_outline(ax, ay, bx, by))
        gml::draw_sprite(Value(piece.horizontal ? horizontal : vertical), Value(0), Value(piece.x), Value(piece.y));
}

double element(GMLInstance* self, VariableId table, double index)
{
    return gml::value_number(gml::value_element_get(slot(self, table), static_cast<uint32_t>(index)));
}

void border_piece(double sheet, double left, double row, double x, double y)
{
    gml::draw_background_part(Value(sheet), Value(left), Value(row), Value(kBorderTile), Value(kBorderTile), Value(x),
                              Value(y));
}

}  // namespace

namespace qwv2::editor {

// Works for drags in all four directions. The start corner names a 32-pixel cell, so a drag to the
// left or upwards moves the starting edge to that cell's far side and needs one more piece.
std::vector<OutlinePiece> wall_outline(double ax, double ay, double bx, double by)
{
    std::vector<OutlinePiece> pieces;
    // A drag without width or height encloses nothing and gives an empty list.
    if (ax == bx || ay == by) return pieces;
    // Horizontal edges.
    const bool right = bx > ax, down = by > ay;
    // Dragging right from 0 to 96 gives 3 pieces, at 0, 32 and 64; from 0 to 80 gives 2, as a part
    // cell is dropped.
    double n = std::fabs(std::ceil((ax - bx) / kPitch));
    // Dragging left from 96 to 0 gives 4 pieces, at 96, 64, 32 and 0. Both forms reach 4: 3 + 1
    // going down, 2 + 2 going up.
    if (!right) n = down ? n + 1 : std::fabs(std::ceil((ax - bx - kPitch) / kPitch)) + 2;
    for (double i = 0; n > i; ++i) {
        const double x = right ? ax + kPitch * i : ax - kPitch * i;
        pieces.push_back({x, down ? ay : ay + kPitch, true});
        pieces.push_back({x, by, true});
    }
    // Vertical edges.
    double m = std::fabs(std::ceil((ay - by) / kPitch));
    // Going up from 64 to 0 takes 3 pieces, at 64, 32 and 0, where going down takes 2.
    if (!down) m += 1;
    for (double i = 0; m > i; ++i) {
        const double y = down ? ay + kPitch * i : ay - kPitch * i;
        pieces.push_back({right ? ax : ax + kPitch, y, false});
        pieces.push_back({bx, y, false});
    }
    return pieces;
}

}  // namespace qwv2::editor

// Passes the raw drag corners, leaving reversed drags to wall_outline.
void editor_draw_room_walls(GMLInstance* self)
{
    preview_sprites(self);
    draw_outline(self, get(self, VariableId::drag_x1), get(self, VariableId::drag_y1), get(self, VariableId::drag_x2),
                 get(self, VariableId::drag_y2));
}

void editor_draw_wall_box(GMLInstance* self)
{
    preview_sprites(self);
    const double x1 = get(self, VariableId::wall_drag_x1), y1 = get(self, VariableId::wall_drag_y1);
    const double x2 = get(self, VariableId::wall_drag_x2), y2 = get(self, VariableId::wall_drag_y2);
    // A reversed drag is widened by a cell at each end: x1 = 96 and x2 = 32 give 0 to 128. The
    // corners are then in order, so wall_outline takes its right and down branches.
    const double left = x1 > x2 ? x2 - kPitch : x1, right = x1 > x2 ? x1 + kPitch : x2;
    const double top = y1 > y2 ? y2 - kPitch : y1, bottom = y1 > y2 ? y1 + kPitch : y2;
    set(self, VariableId::wall_box_x1, left);
    set(self, VariableId::wall_box_y1, top);
    set(self, VariableId::wall_box_x2, right);
    set(self, VariableId::wall_box_y2, bottom);
    draw_outline(self, left, top, right, bottom);
}

void editor_draw_tile_border(GMLInstance* self)
{
    const double x1 = get(self, VariableId::drag_x1), x2 = get(self, VariableId::drag_x2);
    const double y1 = get(self, VariableId::drag_y1), y2 = get(self, VariableId::drag_y2);
    const double left = std::fmin(x1, x2), right = std::fmax(x1, x2);
    const double top = std::fmin(y1, y2), bottom = std::fmax(y1, y2);
    const double t = std::trunc(get(self, VariableId::tile_selected));
    const double sheet = element(self, VariableId::tile_background, t);
    const double row = element(self, VariableId::tile_top, t);
    // Rounds the tile's left down to its 64-pixel group: 80 gives 64. The group holds four
    // 16-pixel border pieces side by side.
    const double base = std::floor(element(self, VariableId::tile_left, t) / kBorderGroup) * kBorderGroup;
    // The sheet row decides whether the border lies around the area or within it. The source
    // columns swap to match: with base 64, left and right are 80 and 64 outside, 64 and 80 inside.
    const bool outside = row < kInsideBorderRow;
    const double l = outside ? base + 16 : base, r = outside ? base : base + 16;
    const double tp = outside ? base + 32 : base + 48, bt = outside ? base + 48 : base + 32;
    set(self, VariableId::border_left_src, l);
    set(self, VariableId::border_right_src, r);
    set(self, VariableId::border_top_src, tp);
    set(self, VariableId::border_bottom_src, bt);
    // A part tile is drawn whole: a height of 40 gives 3 pieces, the last passing the bottom by 8.
    // A height of 0 gives none.
    for (double i = 0; std::fabs(top - bottom) / kBorderTile > i; ++i) {
        const double y = top + kBorderTile * i;
        border_piece(sheet, l, row, outside ? left - kBorderTile : left, y);
        border_piece(sheet, r, row, outside ? right : right - kBorderTile, y);
    }
    // These strips span only left to right, so an outside border has no corner pieces. Inside,
    // they are drawn over the ends of the side columns.
    for (double i = 0; std::fabs(left - right) / kBorderTile > i; ++i) {
        const double x = left + kBorderTile * i;
        border_piece(sheet, tp, row, x, outside ? top - kBorderTile : top);
        border_piece(sheet, bt, row, x, outside ? bottom : bottom - kBorderTile);
    }
}
