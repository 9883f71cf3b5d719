/*
 * Edits room tiles through the runtime's tile functions, with small helpers that wrap arguments
 * and unpack results. The fill spreads from a start tile through a queue, comparing each neighbour
 * with what the start tile looked like before it was repainted. The border tool sorts the dragged
 * corners, works out which four pieces to use and where the sides lie, then adds tiles row by row
 * and column by column.
 */
#include "Software/Code/editor/tools/TileTools.h"

#include <cmath>
#include <deque>
#include <utility>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

// A named namespace: the unity build puts this file beside the editor
// tools' other files, whose own helpers carry the same names.
namespace tile_tools {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kCell = 16;
constexpr double kBorderDepth = 1000;
constexpr double kInsideRows = 128;
constexpr double kBlock = 64;

// Both callers take a negative result as no tile at that point.
double tile_at(double depth, double x, double y)
{
    Value tile;
    gml::tile_layer_find(tile.out(), Value(depth), Value(x), Value(y));
    return tile.Number();
}

double tile_field(GMLValue* (*field)(GMLValue*, const GMLValue*), double tile)
{
    Value v;
    field(v.out(), Value(tile));
    return v.Number();
}

// What makes two tiles equal for the fill. All three values must match exactly; position plays no
// part.
struct Kind {
    double background, left, top;
    bool operator==(const Kind&) const = default;
};

Kind kind_of(double tile)
{
    return {tile_field(gml::tile_get_background, tile), tile_field(gml::tile_get_left, tile),
            tile_field(gml::tile_get_top, tile)};
}

void repaint(double tile, const Kind& to)
{
    Value done;
    gml::tile_set_region(done.out(), Value(tile), Value(to.left), Value(to.top), Value(kCell), Value(kCell));
    gml::tile_set_background(done.out(), Value(tile), Value(to.background));
}

double element(GMLInstance* self, VariableId array, double index)
{
    return gml::value_number(gml::value_element_get(slot(self, array), static_cast<uint32_t>(index)));
}

// Each call overwrites new_id, so after a border it names the last tile added, while tile_list
// gains them all.
void add_border_tile(GMLInstance* self, double sheet, double left, double top, double x, double y)
{
    Value tile, added;
    gml::tile_add(tile.out(), Value(sheet), Value(left), Value(top), Value(kCell), Value(kCell), Value(x), Value(y),
                  Value(kBorderDepth));
    set(self, VariableId::new_id, tile.Number());
    gml::ds_list_add(added.out(), slot(self, VariableId::tile_list), tile);
}

}  // namespace tile_tools

void editor_tile_flood_fill(double x, double y, double left, double top, double background, double depth)
{
    using namespace tile_tools;
    const double start = tile_at(depth, x, y);
    if (start < 0) return;
    const Kind old = kind_of(start), paint{background, left, top};
    // Filling with the piece already there would leave repainted tiles still matching, and
    // neighbours would queue each other without end.
    if (old == paint) return;
    // A tile matched is repainted as it is queued, so it never matches
    // again: no tile is queued twice and the fill ends.
    std::deque<double> queue{start};
    while (!queue.empty()) {
        const double head = queue.front();
        repaint(head, paint);
        // Steps start from the tile's own corner, not the clicked point: a click at (37, 20) on a
        // tile at (32, 16) looks next at (16, 16), (32, 0), (48, 16) and (32, 32).
        const double hx = tile_field(gml::tile_get_x, head), hy = tile_field(gml::tile_get_y, head);
        for (auto [dx, dy] : {std::pair{-kCell, 0.0}, {0.0, -kCell}, {kCell, 0.0}, {0.0, kCell}}) {
            const double next = tile_at(depth, hx + dx, hy + dy);
            if (next < 0 || !(kind_of(next) == old)) continue;
            queue.push_back(next);
            repaint(next, paint);
        }
        queue.pop_front();
    }
}

void editor_place_tile_border(gml::GMLInstance* self)
{
    using namespace tile_tools;
    double x1 = get(self, VariableId::drag_x1), x2 = get(self, VariableId::drag_x2);
    double y1 = get(self, VariableId::drag_y1), y2 = get(self, VariableId::drag_y2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double t = std::trunc(get(self, VariableId::tile_selected));
    const double top = element(self, VariableId::tile_top, t);
    const double sheet = element(self, VariableId::tile_background, t);
    // Rounds down to the start of the set, so any of its four pieces picks the whole set. A left
    // of 80 gives block 64; the outside ring then takes right 64, left 80, top 96 and bottom 112,
    // and the inside ring swaps each pair.
    const double block = std::floor(element(self, VariableId::tile_left, t) / kBlock) * kBlock;
    const bool outside = top < kInsideRows;
    set(self, VariableId::border_right_src, block + (outside ? 0 : 16));
    set(self, VariableId::border_left_src, block + (outside ? 16 : 0));
    set(self, VariableId::border_bottom_src, block + (outside ? 48 : 32));
    set(self, VariableId::border_top_src, block + (outside ? 32 : 48));
    // With x from 32 to 96, the outside ring's columns stand at 16 and 96, the inside ring's at 32
    // and 80.
    const double left_x = outside ? x1 - kCell : x1, right_x = outside ? x2 : x2 - kCell;
    const double top_y = outside ? y1 - kCell : y1, bottom_y = outside ? y2 : y2 - kCell;
    // May be fractional: a height of 40 gives 2.5, and the loop then lays three rows; a height of
    // 0 lays none. The outside ring leaves its four corner cells empty, while the inside ring lays
    // two tiles on each corner.
    const double rows = std::fabs(y1 - y2) / kCell, columns = std::fabs(x1 - x2) / kCell;
    // The counter is the editor's own variable i, so it changes on the instance and keeps its
    // final value afterwards.
    for (set(self, VariableId::i, 0); get(self, VariableId::i) < rows;
         set(self, VariableId::i, get(self, VariableId::i) + 1)) {
        const double y = y1 + kCell * get(self, VariableId::i);
        add_border_tile(self, sheet, get(self, VariableId::border_left_src), top, left_x, y);
        add_border_tile(self, sheet, get(self, VariableId::border_right_src), top, right_x, y);
    }
    for (set(self, VariableId::i, 0); get(self, VariableId::i) < columns;
         set(self, VariableId::i, get(self, VariableId::i) + 1)) {
        const double x = x1 + kCell * get(self, VariableId::i);
        add_border_tile(self, sheet, get(self, VariableId::border_top_src), top, x, top_y);
        add_border_tile(self, sheet, get(self, VariableId::border_bottom_src), top, x, bottom_y);
    }
}
