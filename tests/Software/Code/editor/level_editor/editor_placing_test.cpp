// Placing with the mouse: a tile drag fills its cells (one tile for a
// click, six for a drag over three columns and two rows, the start cell and
// those left of it for a drag back), a wall run lays its pieces and a new
// piece gives way to one of its orientation standing there, the room tool
// walls its rectangle in, and the right button erases under the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Software/Code/editor/level_editor/LevelEditorErase.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/level_editor/LevelEditorRelease.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/support/EditorRoom.h"

namespace {

using namespace leveltest;

class EditorPlacing : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        for (uint32_t i = 0; i < 10; ++i) {
            gml::value_set_real(gml::value_element(slot(editor_, VariableId::tile_background), i), 2);
            gml::value_set_real(gml::value_element(slot(editor_, VariableId::tile_left), i), 16);
            gml::value_set_real(gml::value_element(slot(editor_, VariableId::tile_top), i), 32);
        }
        const double walls[] = {8, 7, 31, 32, 33, 34, 25, 26, 1271, 1272, 101, 102, 675, 677, 682, 683};
        for (uint32_t i = 0; i < 16; ++i)
            gml::value_set_real(gml::value_element(slot(editor_, VariableId::wallObjects), i), walls[i]);
        set(editor_, VariableId::mode, 0);
    }
    static void Pointer(double x, double y) { gml::InputManager::Instance()->SetMouseGlobals(x, y); }
    // A drag: press and hold at the start, hold along to the end, release.
    void Drag(double x1, double y1, double x2, double y2)
    {
        Pointer(x1, y1);
        objLevelEditor_LeftPressed(editor_, nullptr);
        objLevelEditor_LeftHeld(editor_, nullptr);
        Pointer(x2, y2);
        objLevelEditor_LeftHeld(editor_, nullptr);
        objLevelEditor_LeftRelease(editor_, nullptr);
        gml::events_update_instances(1.0);
    }
    std::vector<std::string> Tiles(double depth)
    {
        std::vector<std::string> cells;
        for (double x = 0; x < 320; x += 16)
            for (double y = 0; y < 320; y += 16) {
                Value found;
                gml::tile_layer_find(found.out(), Value(depth), Value(x + 1), Value(y + 1));
                if (found.Number() >= 0) cells.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)));
            }
        return cells;
    }
    std::vector<std::string> Pieces()
    {
        std::vector<std::string> pieces;
        with_object(ObjectId::objWall, [&](gml::GMLInstance* piece) {
            pieces.push_back(std::to_string(int(get(piece, Builtin::object_index))) + "@" +
                             std::to_string(int(get(piece, Builtin::x))) + "," +
                             std::to_string(int(get(piece, Builtin::y))));
        });
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
};

TEST_F(EditorPlacing, ATileDragFillsItsCells)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"a click", 50, 70, 50, 70, {"48,64"}},
        {"three columns, two rows", 5, 5, 40, 20, {"0,0", "0,16", "16,0", "16,16", "32,0", "32,16"}},
        {"leftwards within a row", 70, 5, 5, 5, {"16,0", "32,0", "48,0", "64,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value done;
        gml::tile_layer_delete(done.out(), Value(1001));
        Drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Tiles(1001), c.cells);
        EXPECT_EQ(get(editor_, VariableId::tileDragging), 0);
    }
    // A drag over cells already tiled replaces their tiles.
    Value size;
    gml::ds_list_size(size.out(), slot(editor_, VariableId::tile_list));
    EXPECT_EQ(size.Number(), 11);
}

TEST_F(EditorPlacing, AWallRunGivesWayToAPieceOfItsOrientation)
{
    set(editor_, VariableId::wallTool, 1);
    set(editor_, VariableId::wall_kind, 1);  // horizontal plain walls, object 7
    Drag(70, 70, 165, 70);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"7@128,64", "7@160,64", "7@64,64", "7@96,64"}));

    // A second run over the first, reaching one cell further: only the new
    // cell gets a piece.
    Drag(70, 70, 200, 70);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"7@128,64", "7@160,64", "7@192,64", "7@64,64", "7@96,64"}));

    // Leftwards: from the start cell to the pointer's cell.
    set(editor_, VariableId::wall_kind, 3);  // object 32
    Drag(165, 230, 70, 230);
    const std::vector<std::string> pieces = Pieces();
    for (const char* piece : {"32@160,224", "32@128,224", "32@96,224", "32@64,224"})
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end()) << piece;
}

TEST_F(EditorPlacing, TheRoomToolWallsItsRectangleIn)
{
    set(editor_, VariableId::room_tool, 1);
    Drag(64, 64, 176, 144);  // corners (64, 64) and (192, 160)
    EXPECT_EQ(Tiles(1001).size(), 48u) << "8 x 6 floor tiles";
    const std::vector<std::string> pieces = Pieces();
    EXPECT_EQ(pieces.size(), 14u);
    for (const char* piece : {"7@64,64", "7@160,160", "8@64,128", "8@192,64"})
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), piece), pieces.end()) << piece;
}

TEST_F(EditorPlacing, TheRightButtonErasesTheTileOfTheCategorysLayer)
{
    Drag(37, 50, 37, 50);
    set(editor_, VariableId::tileCategory, 8);
    Drag(37, 50, 37, 50);
    ASSERT_EQ(Tiles(1000).size(), 1u);
    Pointer(37, 50);
    objLevelEditor_RightHeld(editor_, nullptr);
    EXPECT_TRUE(Tiles(1000).empty()) << "litter goes";
    EXPECT_EQ(Tiles(1001).size(), 1u) << "the floor under it stays";
}

}  // namespace
