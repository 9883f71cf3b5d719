// The floor copy tool: presses left of the right-hand strip do nothing; a
// rectangle dragged either way collects the tiles wholly inside it and the
// walls on its border; the grab offsets are half the size rounded to the
// grid; a paste keeps only the copies, and one that would reach past the
// world view is refused and clears the rectangle.
#include <gtest/gtest.h>

#include "Software/Code/editor/level_editor/FloorCopyTool.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/support/EditorRoom.h"

namespace {

using namespace leveltest;

class FloorCopy : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        tool_ = instance_of(create(640, 360, ObjectId::objEditorPanel));
        floor_copy_create(tool_, nullptr);
    }
    static void Pointer(double x, double y) { gml::InputManager::Instance()->SetMouseGlobals(x, y); }
    void Select(double x1, double y1, double x2, double y2)
    {
        Pointer(x1, y1);
        floor_copy_left_press(tool_, nullptr);
        Pointer(x2, y2);
        floor_copy_step(tool_, nullptr);
        floor_copy_left_release(tool_, nullptr);
    }
    double Size(VariableId list)
    {
        Value n;
        gml::ds_list_size(n.out(), slot(tool_, list));
        return n.Number();
    }
    double Tile(double x, double y)
    {
        Value tile, added;
        gml::tile_add(tile.out(), Value(2), Value(0), Value(0), Value(16), Value(16), Value(x), Value(y), Value(1001));
        gml::ds_list_add(added.out(), slot(Editor(), VariableId::tile_list), tile);
        return tile.Number();
    }
    static int Walls()
    {
        int n = 0;
        with_object(ObjectId::objWall, [&n](gml::GMLInstance*) { ++n; });
        return n;
    }
    gml::GMLInstance* tool_ = nullptr;
};

TEST_F(FloorCopy, ARectangleEitherWayCollectsWhatLiesInsideIt)
{
    Tile(1136, 112);                                 // inside (1136..1152 within 1120..1168)
    Tile(1160, 112);                                 // sticks out by 8
    create(1168, 96, ObjectId::objWallHorizontalA);  // its origin on the border
    create(1200, 96, ObjectId::objWallHorizontalA);  // outside
    for (auto [x1, y1, x2, y2] : {std::tuple{1120.0, 96.0, 1168.0, 176.0}, {1175.0, 190.0, 1121.0, 100.0}}) {
        Select(x1, y1, x2, y2);
        EXPECT_EQ(get(tool_, VariableId::selLeft), 1120);
        EXPECT_EQ(get(tool_, VariableId::selBottom), 176);
        EXPECT_EQ(Size(VariableId::selectedTiles), 1);
        EXPECT_EQ(Size(VariableId::selectedInstances), 1);
    }
    // 48 x 80: grab offsets 32 (1.5 rounds up) and 48 (2.5 rounds up).
    Pointer(1130, 300);
    floor_copy_right_press(tool_, nullptr);
    EXPECT_EQ(get(tool_, VariableId::grabOffsetX), 32);
    EXPECT_EQ(get(tool_, VariableId::grabOffsetY), 48);
    // A press one pixel left of the strip does nothing.
    Pointer(1280 - 161, 300);
    floor_copy_left_press(tool_, nullptr);
    EXPECT_EQ(get(tool_, VariableId::selecting), 0);
}

TEST_F(FloorCopy, APasteKeepsOnlyTheCopiesAndOnlyInsideTheWorldView)
{
    create(1168, 96, ObjectId::objWallHorizontalA);
    create(64, 64, ObjectId::objWallHorizontalA);  // elsewhere on the floor
    Select(1120, 96, 1168, 176);
    Pointer(1130, 300);
    floor_copy_right_press(tool_, nullptr);
    // Past the panel's edge (960): refused, the rectangle cleared.
    Pointer(970, 300);
    floor_copy_right_release(tool_, nullptr);
    EXPECT_EQ(get(tool_, VariableId::selRight), 0);
    EXPECT_EQ(Walls(), 2);
    Select(1120, 96, 1168, 176);
    Pointer(1130, 300);
    floor_copy_right_press(tool_, nullptr);
    Pointer(400, 300);
    floor_copy_right_release(tool_, nullptr);
    gml::events_update_instances(1.0);
    ASSERT_EQ(Walls(), 1) << "only the copy stays";
    with_object(ObjectId::objWall, [](gml::GMLInstance* wall) {
        // snap(400) - 1120 + 1168 - 32, snap(300) - 96 + 96 - 48
        EXPECT_EQ(get(wall, Builtin::x), 416);
        EXPECT_EQ(get(wall, Builtin::y), 240);
    });
}

}  // namespace
