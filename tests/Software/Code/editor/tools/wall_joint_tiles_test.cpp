// The joint tiles follow the wall pieces: lone pieces get their two end
// caps, a run of two gets caps only at its far ends, an outline gets every
// corner cell, another style's piece blocks a cap, and a rebuild replaces
// the layer instead of adding to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/WallJointTiles.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;

struct Piece {
    ObjectId object;
    double x, y;
};

class WallJointTiles : public EditorRoom {
protected:
    void Build(const std::vector<Piece>& pieces)
    {
        for (const Piece& p : pieces) {
            gml::GMLInstance* made = instance_of(create(p.x, p.y, p.object));
            const bool vertical = p.object == ObjectId::objWallVerticalA || p.object == ObjectId::objWallVerticalB;
            set(made, Builtin::sprite_index, vertical ? kVerticalSprite : kHorizontalSprite);
        }
    }
    // The joint layer's tiles as (x, y, source left), sorted; an id the list
    // holds twice (the runtime hands a deleted tile's id on) counts once.
    std::vector<std::string> Joints()
    {
        std::vector<std::string> tiles;
        std::vector<double> seen;
        GMLValue* list = slot(editor_, VariableId::tile_list);
        Value size;
        gml::ds_list_size(size.out(), list);
        for (double i = 0; i < size.Number(); ++i) {
            Value tile, exists, x, y, left, depth;
            gml::ds_list_find_value(tile.out(), list, Value(i));
            gml::tile_exists(exists.out(), tile);
            if (exists.Number() == 0 || std::find(seen.begin(), seen.end(), tile.Number()) != seen.end()) continue;
            seen.push_back(tile.Number());
            gml::tile_get_x(x.out(), tile);
            gml::tile_get_y(y.out(), tile);
            gml::tile_get_left(left.out(), tile);
            gml::tile_get_depth(depth.out(), tile);
            EXPECT_EQ(depth.Number(), -99);
            tiles.push_back(std::to_string(int(x.Number())) + "," + std::to_string(int(y.Number())) + " from " +
                            std::to_string(int(left.Number())));
        }
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }
    double ListSize()
    {
        Value size;
        gml::ds_list_size(size.out(), slot(editor_, VariableId::tile_list));
        return size.Number();
    }
};

TEST_F(WallJointTiles, PiecesGetTheirCapsAndCorners)
{
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<std::string> joints;
    };
    const Case cases[] = {
        {"a lone horizontal piece", {{ObjectId::objWallHorizontalA, 64, 64}}, {"64,64 from 0", "88,64 from 0"}},
        {"a lone vertical piece of the second style",
         {{ObjectId::objWallVerticalB, 64, 64}},
         {"64,64 from 8", "64,88 from 8"}},
        {"two pieces side by side",
         {{ObjectId::objWallHorizontalA, 64, 64}, {ObjectId::objWallHorizontalA, 96, 64}},
         {"120,64 from 0", "64,64 from 0"}},
        {"a run ending at another style's piece",
         {{ObjectId::objWallHorizontalA, 64, 64}, {ObjectId::objWallKind34, 96, 64}},
         {"64,64 from 0"}},
        {"an outline of one style",
         {// top row, bottom row, left and right columns of a 64 x 64 box at (64, 64)
          {ObjectId::objWallHorizontalA, 64, 64},
          {ObjectId::objWallHorizontalA, 96, 64},
          {ObjectId::objWallHorizontalA, 64, 128},
          {ObjectId::objWallHorizontalA, 96, 128},
          {ObjectId::objWallVerticalA, 64, 64},
          {ObjectId::objWallVerticalA, 64, 96},
          {ObjectId::objWallVerticalA, 128, 64},
          {ObjectId::objWallVerticalA, 128, 96}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        with_all([&](gml::GMLInstance* instance) {
            if (instance != editor_) gml::instance_destroy(instance);
        });
        gml::events_update_instances(1.0);
        Build(c.pieces);
        editor_rebuild_wall_tiles();
        const std::vector<std::string> joints = Joints();
        if (c.joints.empty()) {
            // Every corner cell of the outline is covered.
            for (const char* corner : {"64,64 from 0", "128,64 from 0", "64,128 from 0", "128,128 from 0"})
                EXPECT_NE(std::find(joints.begin(), joints.end(), corner), joints.end())
                    << corner << testing::PrintToString(joints);
        } else {
            EXPECT_EQ(joints, c.joints);
        }
    }
}

TEST_F(WallJointTiles, ARebuildReplacesTheLayer)
{
    Build({{ObjectId::objWallHorizontalA, 64, 64}});
    editor_rebuild_wall_tiles();
    const std::vector<std::string> first = Joints();
    const double firstSize = ListSize();
    editor_rebuild_wall_tiles();
    EXPECT_EQ(Joints(), first);
    EXPECT_EQ(ListSize(), 2 * firstSize) << "each rebuild appends its tiles; the list is never pruned";

    with_all([&](gml::GMLInstance* instance) {
        if (instance != editor_) gml::instance_destroy(instance);
    });
    gml::events_update_instances(1.0);
    editor_rebuild_wall_tiles();
    EXPECT_TRUE(Joints().empty());
    EXPECT_EQ(ListSize(), 2 * firstSize);
}

}  // namespace
