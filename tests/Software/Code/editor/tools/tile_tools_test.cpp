// The flood fill and the border ring: the fill follows four neighbours of
// the start tile's kind on its own layer only, repaints in place as 16 x 16
// and stops on a tile that already shows the new piece; the ring lies
// outside the rectangle for the sheet's upper rows and inside for the
// lower, whichever corner the drag began at.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/TileTools.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;

class TileTools : public EditorRoom {
protected:
    static double Add(double background, double left, double top, double x, double y, double depth, double size = 16)
    {
        Value tile;
        gml::tile_add(tile.out(), Value(background), Value(left), Value(top), Value(size), Value(size), Value(x),
                      Value(y), Value(depth));
        return tile.Number();
    }
    static double Field(GMLValue* (*field)(GMLValue*, const GMLValue*), double tile)
    {
        Value v;
        field(v.out(), Value(tile));
        return v.Number();
    }
    static bool Painted(double tile) { return Field(gml::tile_get_background, tile) == 5; }
    void Choose(double left, double top)
    {
        for (auto [array, value] : {std::pair{VariableId::tile_left, left}, std::pair{VariableId::tile_top, top},
                                    std::pair{VariableId::tile_background, 9.0}})
            gml::value_set_real(gml::value_element(slot(Editor(), array), 9), value);
        set(Editor(), VariableId::tile_selected, 9);
    }
    void Drag(double x1, double y1, double x2, double y2)
    {
        set(Editor(), VariableId::drag_x1, x1);
        set(Editor(), VariableId::drag_y1, y1);
        set(Editor(), VariableId::drag_x2, x2);
        set(Editor(), VariableId::drag_y2, y2);
    }
    // (x, y, source left) of every listed tile.
    std::multiset<std::tuple<double, double, double>> Listed()
    {
        std::multiset<std::tuple<double, double, double>> out;
        Value n;
        gml::ds_list_size(n.out(), slot(Editor(), VariableId::tile_list));
        for (double i = 0; i < n.Number(); ++i) {
            Value tile;
            gml::ds_list_find_value(tile.out(), slot(Editor(), VariableId::tile_list), Value(i));
            out.insert({Field(gml::tile_get_x, tile.Number()), Field(gml::tile_get_y, tile.Number()),
                        Field(gml::tile_get_left, tile.Number())});
        }
        return out;
    }
};

TEST_F(TileTools, TheFillFollowsFourNeighboursOfTheStartKindOnItsOwnLayer)
{
    // A 3 x 3 block of kind (2, 0, 0), one cell of another kind in its
    // middle row, a diagonal neighbour outside, an overlay tile above.
    std::vector<double> block;
    for (double y = 0; y < 48; y += 16)
        for (double x = 0; x < 48; x += 16) block.push_back(Add(2, 0, 0, x, y, 1001, x == 32 && y == 0 ? 8 : 16));
    const double other = Add(2, 16, 0, 48, 16, 1001);
    const double diagonal = Add(2, 0, 0, 48, 48, 1001);
    const double overlay = Add(2, 0, 0, 16, 16, 1000);
    editor_tile_flood_fill(16, 16, 32, 48, 5, 1001);
    for (double tile : block) {
        EXPECT_TRUE(Painted(tile)) << Field(gml::tile_get_x, tile) << ", " << Field(gml::tile_get_y, tile);
        EXPECT_EQ(Field(gml::tile_get_left, tile), 32);
        EXPECT_EQ(Field(gml::tile_get_top, tile), 48);
    }
    EXPECT_FALSE(Painted(other));
    EXPECT_FALSE(Painted(diagonal)) << "a corner is no neighbour";
    EXPECT_FALSE(Painted(overlay)) << "another layer";
    const auto found = [](double x, double y) {
        Value tile;
        gml::tile_layer_find(tile.out(), Value(1001), Value(x), Value(y));
        return tile.Number();
    };
    // A tile already showing the new piece keeps its size; an empty cell
    // changes nothing.
    const double small = Add(5, 32, 48, 304, 304, 1001, 8);
    editor_tile_flood_fill(304, 304, 32, 48, 5, 1001);
    EXPECT_LT(found(304 + 12, 304 + 12), 0);
    const double blank = Add(2, 0, 0, 200, 200, 1001);
    editor_tile_flood_fill(100, 100, 32, 48, 5, 1001);
    EXPECT_FALSE(Painted(blank));
    EXPECT_TRUE(Painted(small));
}

TEST_F(TileTools, TheRingLiesOutsideForTheUpperRowsAndInsideForTheLower)
{
    using Tiles = std::multiset<std::tuple<double, double, double>>;
    // A piece of the second block (64..127) of row 0: outside.
    Choose(80, 0);
    Drag(64, 32, 0, 0);
    editor_place_tile_border(Editor());
    const Tiles outside = {{-16, 0, 80},  {64, 0, 64},   {-16, 16, 80}, {64, 16, 64},  {0, -16, 96},  {0, 32, 112},
                           {16, -16, 96}, {16, 32, 112}, {32, -16, 96}, {32, 32, 112}, {48, -16, 96}, {48, 32, 112}};
    EXPECT_EQ(Listed(), outside);
    Value done;
    gml::ds_list_clear(done.out(), slot(Editor(), VariableId::tile_list));
    // Row 128 and below: inside, the corner cells holding two tiles each.
    Choose(0, 128);
    Drag(0, 0, 64, 32);
    editor_place_tile_border(Editor());
    const Tiles inside = {{0, 0, 0},   {48, 0, 16},  {0, 16, 0},  {48, 16, 16}, {0, 0, 48},  {0, 16, 32},
                          {16, 0, 48}, {16, 16, 32}, {32, 0, 48}, {32, 16, 32}, {48, 0, 48}, {48, 16, 32}};
    EXPECT_EQ(Listed(), inside);
}

}  // namespace
