/*
 * Checks a room's tile layers: tiles are held by id in reusable slots, grouped by depth into
 * layers, and found by position through a grid. Each change to a tile has to keep these views of
 * it in step, along with the use it holds on its atlas page, so the tests change one side and look
 * at the others. The fixture sets up the atlas manager before any tile is added, since adding one
 * takes a page use. SavedTileLayers adds writing to bytes and reading back, damaged data included.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomTileLayers.h"

namespace {

using gml::RoomTileLayers;
using gml::TileRecord;

// Tiles draw from backgrounds 0 (page 0) and 1 (page 1); background 2 has
// no page.
class TileLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        gml::AtlasManager::Create();
        gml::AtlasManager* atlases = gml::AtlasManager::Instance();
        atlases->InstallPages(2);
        atlases->InstallBackgroundFrame(0, {64, 64, 0, 0.0f, 0.0f, 0.01f, 0.01f, 0.5f, 0.5f});
        atlases->InstallBackgroundFrame(1, {64, 64, 1, 0.5f, 0.0f, 0.01f, 0.01f, 0.5f, 0.5f});
    }
    void TearDown() override { gml::AtlasManager::Destroy(); }

    static int32_t Users(int32_t page) { return gml::AtlasManager::Instance()->PageUsers(page); }

    int32_t Add(int32_t x, int32_t y, int32_t depth, int32_t background = 0, int32_t size = 32)
    {
        return layers_.AddTileId(x, y, background, 0, 0, size, size, depth, 1.0f);
    }

    // Keeps the order of the visit, so comparing the result checks the drawing order as well as
    // the choice of tiles.
    std::vector<std::pair<int32_t, int32_t>> Drawn(int32_t upper, int32_t lower) const
    {
        std::vector<std::pair<int32_t, int32_t>> drawn;
        layers_.VisitLayersBetween(upper, lower, [&](const TileRecord& t) { drawn.push_back({t.id, t.depth}); });
        return drawn;
    }

    // The test framework calls TearDown before it destroys the fixture's members, so this object
    // outlives the atlas manager.
    RoomTileLayers layers_;
};

TEST_F(TileLayers, FreedIdsAreReusedLastFirst)
{
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(Add(i * 10, 0, 0), i);
    layers_.DeleteTile(5);
    EXPECT_EQ(layers_.GetTile(5), nullptr);
    EXPECT_EQ(Add(0, 0, 3), 5);
    layers_.DeleteTile(2);
    layers_.DeleteTile(7);
    EXPECT_EQ(Add(0, 0, 3), 7);
    EXPECT_EQ(Add(0, 0, 3), 2);
    EXPECT_EQ(Add(0, 0, 3), 10);
    layers_.DeleteTile(42);  // unknown: nothing
    // Ten tiles, less one and plus one, less two and plus three make 11; the unknown id takes
    // nothing off.
    EXPECT_EQ(layers_.TileCount(), 11);
}

TEST_F(TileLayers, DrawWalkTakesTheLayersBetweenTheDepths)
{
    int32_t deep = Add(0, 0, 1000);
    int32_t middle = Add(0, 0, 0);
    int32_t shallow = Add(0, 0, -100);
    int32_t atLower = Add(0, 0, -50);
    struct Case {
        int32_t upper, lower;
        std::vector<std::pair<int32_t, int32_t>> drawn;
    };
    // The upper depth is included and the lower one is not: 1000 down to -100 draws the tile at
    // 1000 but not the one at -100. Layers come deepest first, whatever order they were added in,
    // so -50 precedes -100.
    const Case cases[] = {
        {500, -50, {{middle, 0}}},
        {1000, -100, {{deep, 1000}, {middle, 0}, {atLower, -50}}},
        {2147483647, -2147483647, {{deep, 1000}, {middle, 0}, {atLower, -50}, {shallow, -100}}},
        {-200, -300, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.upper, c.lower), c.drawn) << c.upper << ".." << c.lower;

    // A hidden layer is skipped and does not end the walk, even below lower.
    layers_.HideLayer(0);
    layers_.HideLayer(-100);
    EXPECT_EQ(Drawn(1000, -75), (std::vector<std::pair<int32_t, int32_t>>{{deep, 1000}, {atLower, -50}}));
    layers_.ShowLayer(0);
    EXPECT_EQ(Drawn(500, -50), (std::vector<std::pair<int32_t, int32_t>>{{middle, 0}}));
}

TEST_F(TileLayers, PointQueriesFindTheMostRecentTileOfTheDepth)
{
    int32_t first = Add(10, 10, 5);
    int32_t second = Add(20, 20, 5);
    int32_t other = Add(20, 20, 6);
    struct Case {
        int32_t x, y, depth, id;
    };
    // At depth 5 the first tile covers 10 up to 42 and the second 20 up to 52 on both axes. Both
    // hold (41, 41), where the later one wins; only the first holds (15, 15), only the second (45,
    // 45), and (55, 55) is past both.
    const Case cases[] = {
        {25, 25, 5, second}, {15, 15, 5, first}, {41, 41, 5, second}, {45, 45, 5, second}, {55, 55, 5, -1},
        {25, 25, 6, other},  {25, 25, 7, -1},    {-1, 25, 5, -1},     {1536, 5, 5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(layers_.FindTileAt(c.x, c.y, c.depth), c.id) << c.x << "," << c.y;

    // Tiles beyond the grid's area stay in its border cells.
    int32_t far = layers_.AddTileId(1530, 1530, 0, 0, 0, 100, 100, 9, 1.0f);
    EXPECT_EQ(layers_.FindTileAt(1535, 1535, 9), far);
}

TEST_F(TileLayers, MovingALayerCarriesItsTiles)
{
    int32_t a = Add(0, 0, 10);
    int32_t b = Add(50, 0, 10);
    int32_t c = Add(100, 0, 20);
    layers_.MoveLayer(10, 20);
    EXPECT_EQ(layers_.GetTile(a)->depth, 20);
    EXPECT_EQ(layers_.FindTileAt(5, 5, 20), a);
    EXPECT_EQ(layers_.FindTileAt(5, 5, 10), -1);
    ASSERT_NE(layers_.FindLayer(10), nullptr) << "the emptied layer stays";
    EXPECT_TRUE(layers_.FindLayer(10)->tiles.empty());
    // Moved tiles go behind those already in the target layer and keep their own order: c was
    // there, then a and b arrive. This is a reference to the layer's list, so it is read before
    // the delete below changes it.
    const std::vector<TileRecord*>& moved = layers_.FindLayer(20)->tiles;
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[0]->id, c);
    EXPECT_EQ(moved[1]->id, a);
    EXPECT_EQ(moved[2]->id, b);
    layers_.DeleteTile(a);
    EXPECT_EQ(layers_.FindTileAt(5, 5, 20), -1);

    // A layer moved into itself, or to or from a missing layer, stays as it was.
    layers_.MoveLayer(20, 20);
    EXPECT_EQ(layers_.FindLayer(20)->tiles.size(), 2u);
    layers_.MoveLayer(20, 30);
    layers_.MoveLayer(30, 20);
    EXPECT_EQ(layers_.FindLayer(20)->tiles.size(), 2u);
    EXPECT_EQ(layers_.FindLayer(30), nullptr);
}

TEST_F(TileLayers, EveryTileHoldsOneUseOfItsPage)
{
    int32_t a = Add(0, 0, 0, 0);
    int32_t b = Add(0, 0, 0, 0);
    int32_t c = Add(0, 0, 0, 2);  // no page
    EXPECT_EQ(Users(0), 2);
    layers_.SetTileBackground(b, 1);
    EXPECT_EQ(Users(0), 1) << "the use moves with the background";
    EXPECT_EQ(Users(1), 1);
    // This tile held no use so far, as its background had no page; now it takes one and there is
    // none to give back.
    layers_.SetTileBackground(c, 1);
    EXPECT_EQ(Users(1), 2);
    layers_.DeleteTile(a);
    EXPECT_EQ(Users(0), 0);
    layers_.DeleteLayer(0);
    EXPECT_EQ(Users(1), 0);
    EXPECT_EQ(layers_.FindLayer(0), nullptr);
    Add(0, 0, 4, 1);
    layers_.Clear();
    EXPECT_EQ(Users(1), 0);
}

class SavedTileLayers : public TileLayers {
protected:
    std::vector<uint8_t> Saved()
    {
        std::vector<uint8_t> area(4096);
        gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
        gml::MemoryWriter writer(&buffer);
        // EXPECT, since a fatal ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(layers_.Write(writer));
        area.resize(static_cast<size_t>(writer.Position()));
        return area;
    }
};

TEST_F(SavedTileLayers, WriteThenReadKeepsIdsFreeSlotsAndHiddenLayers)
{
    for (int32_t i = 0; i < 4; ++i) Add(i * 40, 0, i < 2 ? 10 : -10, i % 2);
    layers_.DeleteTile(1);
    layers_.HideLayer(-10);
    layers_.savedWord = 77;
    std::vector<uint8_t> bytes = Saved();
    // 146 bytes in all. Four slots exist but only three 40-byte tile records are counted, as the
    // deleted tile has none. A change to the saved format shows up here first.
    EXPECT_EQ(bytes.size(), 4u + 4 + 40 * 3 + 4 + 4 + 5 * 2);

    RoomTileLayers copy;
    gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    gml::MemoryReader reader(&buffer);
    ASSERT_TRUE(copy.Read(reader));
    EXPECT_EQ(copy.savedWord, 77);
    EXPECT_EQ(copy.SlotCount(), 4);
    EXPECT_EQ(copy.GetTile(1), nullptr);
    EXPECT_EQ(copy.GetTile(3)->x, 120);
    EXPECT_EQ(copy.FindTileAt(125, 5, -10), 3);
    EXPECT_TRUE(copy.FindLayer(-10)->hidden);
    EXPECT_FALSE(copy.FindLayer(10)->hidden);
    // Tiles 0 and 2 use page 0 and tile 3 uses page 1. The original still holds its two uses of
    // page 0, and the copy adds two.
    EXPECT_EQ(Users(0), 4) << "each tile read took its page use";
    EXPECT_EQ(copy.AddTileId(0, 0, 0, 0, 0, 1, 1, 0, 1.0f), 1) << "the freed id comes back first";
}

TEST_F(SavedTileLayers, EveryTruncationIsRefusedAndChangesNothing)
{
    for (int32_t i = 0; i < 3; ++i) Add(i * 40, 0, i);
    layers_.DeleteTile(0);
    layers_.HideLayer(2);
    std::vector<uint8_t> bytes = Saved();

    RoomTileLayers target;
    // A tile of its own, unlike those in the saved bytes, shows whether a refused read replaced or
    // added anything.
    target.AddTileId(7, 7, 1, 0, 0, 8, 8, 99, 0.5f);
    int32_t usersBefore = Users(1);
    for (size_t length = 0; length < bytes.size(); ++length) {
        gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(length));
        gml::MemoryReader reader(&buffer);
        EXPECT_FALSE(target.Read(reader)) << "cut at " << length;
        EXPECT_EQ(target.TileCount(), 1);
        EXPECT_EQ(target.FindTileAt(7, 7, 99), 0);
        EXPECT_EQ(Users(1), usersBefore);
        // Skip gets a fresh reader at the start of the same bytes, because the failed read may
        // have moved the first one on.
        gml::MemoryBuffer again(bytes.data(), static_cast<int32_t>(length));
        gml::MemoryReader skipper(&again);
        EXPECT_FALSE(RoomTileLayers::Skip(skipper));
    }
}

TEST_F(SavedTileLayers, ATileOutOfItsSlotIsDamage)
{
    Add(0, 0, 0);
    std::vector<uint8_t> bytes = Saved();
    bytes[8] = 5;  // the tile's id no longer names its slot
    RoomTileLayers target;
    gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    gml::MemoryReader reader(&buffer);
    EXPECT_FALSE(target.Read(reader));
    EXPECT_EQ(target.SlotCount(), 0);
}

TEST_F(TileLayers, TilesOfARoomRecordNeedTheirBackground)
{
    gml::ResourceDatabase::Create(gml::ResourceCounts{2, 0, 0, 1, 0, 0});
    gml::ResourceDatabase::Instance()->SetBackgrounds({true, false});
    gml::RoomRecord record;
    // The second tile's background does not exist, so it is left out and takes no slot: the third
    // tile gets id 1, which its depth of -7 proves below.
    record.tiles = {{1, 2, 0, 3, 4, 5, 6, 7}, {1, 2, 1, 3, 4, 5, 6, 7}, {9, 9, 0, 0, 0, 4, 4, -7}};
    layers_.BuildFromRoom(record);
    // The database is needed only while the layers are built; the checks that follow read the
    // tiles alone.
    gml::ResourceDatabase::Destroy();
    EXPECT_EQ(layers_.TileCount(), 2);
    const TileRecord* tile = layers_.GetTile(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->left, 3);
    EXPECT_EQ(tile->alpha, 1.0f);
    EXPECT_EQ(layers_.GetTile(1)->depth, -7);
}

}  // namespace
