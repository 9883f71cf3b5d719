/*
 * Turns a finished mouse drag in the level editor into tiles and wall objects. The release handler
 * checks the two drag flags on the editor instance and hands over to commit_tiles or commit_walls,
 * which read the drag corners from that same instance, reorder backward drags where the tool needs
 * it, and pass them on as cells of 16 pixels or wall pieces of 32. Joint tiles depend on the walls
 * that stand, so each path that lays walls calls editor_rebuild_wall_tiles last. Nothing happens
 * while inputCooldown is above zero.
 */
#include "Software/Code/editor/level_editor/LevelEditorRelease.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/tools/TileTools.h"
#include "Software/Code/editor/tools/WallJointTiles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_element;

constexpr double kTileSize = 16;
constexpr double kPieceSize = 32;

// The two orientation families: a new piece gives way to one of its own.
constexpr int32_t kHorizontalFamily[] = {32, 7, 34, 102, 677, 1272};
constexpr int32_t kVerticalFamily[] = {31, 8, 33, 101, 675, 1271};

struct BoxRow {
    double kinds[2];
    qwv2::editor::BoxWalls walls;
};
// Two kinds share a row because a box needs both orientations: kinds 2 and 3 both give object 31
// for the sides and 32 for the top and bottom. Each object here also stands in its family list
// above. One missing there would go unnoticed by the overlap test in place_piece, and pieces could
// stack.
constexpr BoxRow kBoxRows[] = {
    {{2, 3}, {31, 32}}, {{4, 5}, {33, 34}}, {{8, 9}, {1271, 1272}}, {{10, 11}, {101, 102}}, {{12, 13}, {675, 677}},
};

// The piece is created first and tested afterwards, because the overlap check runs from a live
// instance at its real position. Walls of the other family are not looked at, which lets a
// horizontal and a vertical piece meet in a corner.
void place_piece(GMLInstance* self, double object, double x, double y, std::span<const int32_t> family)
{
    const double made = create(x, y, static_cast<int32_t>(object));
    set(self, VariableId::dialog, made);
    GMLInstance* piece = instance_of(made);
    if (piece == nullptr) return;
    for (int32_t other : family)
        if (place_meeting_at(piece, get(piece, Builtin::x), get(piece, Builtin::y), static_cast<double>(other))) {
            gml::instance_destroy(piece);
            return;
        }
}

void add_tile(GMLInstance* self, double x, double y, double layer)
{
    // The category indexes three parallel tables: the sheet and the tile's left and top on it. A
    // fraction is cut off first.
    const double c = std::trunc(get(self, VariableId::tileCategory));
    Value tile, added;
    gml::tile_add(tile.out(), Value(editor_element(self, VariableId::tile_background, c)),
                  Value(editor_element(self, VariableId::tile_left, c)),
                  Value(editor_element(self, VariableId::tile_top, c)), Value(kTileSize), Value(kTileSize), Value(x),
                  Value(y), Value(layer));
    gml::ds_list_add(added.out(), slot(self, VariableId::tile_list), tile);
}

// Walks the cells from the start corner toward the end one, |start - end| / 16
// in each direction.
void fill(GMLInstance* self, double x1, double y1, double x2, double y2, double layer, bool replace)
{
    // The end corner is exclusive and a part cell counts as a whole one: from 0 to 40, 2.5 rounds
    // up to 3 columns, at 0, 16 and 32. If the corners share a coordinate, that axis has no cells
    // and nothing is placed.
    const double columns = std::ceil(std::fabs((x1 - x2) / kTileSize));
    const double rows = std::ceil(std::fabs((y1 - y2) / kTileSize));
    const double dx = x2 > x1 ? 1 : -1, dy = y2 > y1 ? 1 : -1;
    for (double k = 0; k < columns; ++k)
        for (double m = 0; m < rows; ++m) {
            const double x = x1 + kTileSize * k * dx, y = y1 + kTileSize * m * dy;
            // Clearing the cell on this layer first keeps repeated painting from piling tiles on
            // top of each other.
            if (replace) {
                Value done;
                gml::tile_layer_delete_at(done.out(), Value(layer), Value(x), Value(y));
            }
            add_tile(self, x, y, layer);
        }
}

// The pieces of a box between two ordered corners: top and bottom rows,
// then the two sides.
void wall_box(GMLInstance* self, double x1, double y1, double x2, double y2, double kind)
{
    const qwv2::editor::BoxWalls walls = qwv2::editor::box_walls(kind);
    set(self, VariableId::verticalWallObject, walls.vertical);
    set(self, VariableId::horizontalWallObject, walls.horizontal);
    // An empty or reversed box lays nothing, so callers put the corners in order first.
    if (!(x1 < x2 && y1 < y2)) return;
    // The difference is negative here, so ceil drops a part piece: a width of 80 gives -2.5, then
    // -2, and so 2 pieces, at offsets 0 and 32.
    for (double n = 0; n < std::fabs(std::ceil((x1 - x2) / kPieceSize)); ++n) {
        place_piece(self, walls.horizontal, x1 + kPieceSize * n, y1, kHorizontalFamily);
        place_piece(self, walls.horizontal, x1 + kPieceSize * n, y2, kHorizontalFamily);
    }
    for (double n = 0; n < std::fabs(std::ceil((y1 - y2) / kPieceSize)); ++n) {
        place_piece(self, walls.vertical, x1, y1 + kPieceSize * n, kVerticalFamily);
        place_piece(self, walls.vertical, x2, y1 + kPieceSize * n, kVerticalFamily);
    }
}

void commit_tiles(GMLInstance* self)
{
    const double category = get(self, VariableId::tileCategory);
    double x1 = get(self, VariableId::drag_x1), y1 = get(self, VariableId::drag_y1);
    double x2 = get(self, VariableId::drag_x2), y2 = get(self, VariableId::drag_y2);
    if (category < 8) {
        // The amount added so that a drag back still covers its start cell. From 96 back to 32 the
        // span becomes 32 to 112, five tiles; with the room tool it becomes 32 to 128, which
        // divides into three wall pieces.
        const double c = get(self, VariableId::room_tool) == 1 ? kPieceSize : kTileSize;
        // A drag back: from the end corner up to and including the start cell.
        if (x2 < x1) {
            set(self, VariableId::rectRight, x2);
            set(self, VariableId::rectLeft, x1);
            const double start = x1;
            x1 = x2;
            x2 = start + c;
        }
        if (y2 < y1) {
            set(self, VariableId::rectBottom, y2);
            set(self, VariableId::rectTop, y1);
            const double start = y1;
            y1 = y2;
            y2 = start + c;
        }
        for (auto [var, value] : {std::pair{VariableId::drag_x1, x1}, std::pair{VariableId::drag_y1, y1},
                                  std::pair{VariableId::drag_x2, x2}, std::pair{VariableId::drag_y2, y2}})
            set(self, var, value);
        fill(self, x1, y1, x2, y2, 1001, true);
        if (get(self, VariableId::room_tool) > 0) {
            wall_box(self, x1, y1, x2, y2, get(self, VariableId::wall_kind));
            editor_rebuild_wall_tiles();
        }
    } else if (category == qwv2::editor::kEdgesCategory && std::fabs(x1 - x2) > kTileSize &&
               std::fabs(y1 - y2) > kTileSize) {
        // Needs a drag of more than 16 pixels on both axes; a smaller one in this category gets
        // the plain fill below. The corners are not passed, so they have to be on self already.
        editor_place_tile_border(self);
    } else {
        // The corners keep their drag order here: 96 back to 32 lays columns 96, 80, 64 and 48,
        // without the end one. Existing tiles on layer 1000 stay.
        fill(self, x1, y1, x2, y2, 1000, false);
    }
}

void commit_walls(GMLInstance* self)
{
    const double kind = get(self, VariableId::wall_kind);
    double x1 = get(self, VariableId::wall_drag_x1), y1 = get(self, VariableId::wall_drag_y1);
    double x2 = get(self, VariableId::wall_drag_x2), y2 = get(self, VariableId::wall_drag_y2);
    if (get(self, VariableId::wall_box_tool) == 1) {
        // A drag back grows the box by one piece at both ends of that axis: 160 back to 64 becomes
        // 32 to 192, five pieces wide.
        if (x2 < x1) {
            const double start = x1;
            x1 = x2 - kPieceSize;
            x2 = start + kPieceSize;
        }
        if (y2 < y1) {
            const double start = y1;
            y1 = y2 - kPieceSize;
            y2 = start + kPieceSize;
        }
        for (auto [var, value] : {std::pair{VariableId::wall_drag_x1, x1}, std::pair{VariableId::wall_drag_y1, y1},
                                  std::pair{VariableId::wall_drag_x2, x2}, std::pair{VariableId::wall_drag_y2, y2}})
            set(self, var, value);
        wall_box(self, x1, y1, x2, y2, kind);
    } else {
        // Odd kinds run horizontally: 3 * 0.5 leaves a remainder of 0.5, while 2 * 0.5 leaves
        // none.
        const bool horizontal = std::fmod(kind * 0.5, 1.0) != 0;
        set(self, VariableId::wallHorizontal, horizontal ? 1 : 0);
        const double object = editor_element(self, VariableId::wallObjects, kind);
        set(self, VariableId::runWallObject, object);
        const double start = horizontal ? x1 : y1, end = horizontal ? x2 : y2;
        // A part piece counts differently by direction. Dragging 80 pixels right gives 2 pieces,
        // but 80 pixels down leaves 2.5, and the loop runs for n = 0, 1 and 2.
        double count =
            horizontal ? std::fabs(std::ceil((start - end) / kPieceSize)) : std::fabs((start - end) / kPieceSize);
        // A run laid backward takes in both the end position and one piece past it: 64 back to 0
        // gives 2 + 2 pieces, at 64, 32, 0 and -32.
        if (start > end) count += 2;
        set(self, VariableId::counter, count);
        const double step = start < end ? 1 : -1;
        for (double n = 0; n < count; ++n) {
            const double along = kPieceSize * n * step;
            if (horizontal) place_piece(self, object, x1 + along, y1, kHorizontalFamily);
            else place_piece(self, object, x1, y1 + along, kVerticalFamily);
        }
    }
    editor_rebuild_wall_tiles();
}

}  // namespace

namespace qwv2::editor {

BoxWalls box_walls(double wall_kind)
{
    // The kinds are compared exactly, so they must be whole numbers; one found in no row gets the
    // default pair.
    for (const BoxRow& row : kBoxRows)
        if (wall_kind == row.kinds[0] || wall_kind == row.kinds[1]) return row.walls;
    return {8, 7};
}

}  // namespace qwv2::editor

void objLevelEditor_LeftRelease(GMLInstance* self, GMLInstance*)
{
    // An ignored release leaves the held marker and both drag flags as they were.
    if (get(self, VariableId::inputCooldown) > 0) return;
    // -1 means no marker is held; the step handler stops moving one at that value.
    set_global(GlobalSlot::gEditorHeldInstance, -1);
    if (get(self, VariableId::tileDragging) == 1) commit_tiles(self);
    set(self, VariableId::tileDragging, 0);
    if (get(self, VariableId::wallDragging) == 1) commit_walls(self);
    set(self, VariableId::wallDragging, 0);
}
