// Snapping against walls and the pointer overlay: a free placement moves
// into contact with a wall within 8 pixels (left before right, then up or
// down at the new x), one far from walls stays; the editor's own mask
// comes back. The overlay shows the pointer strictly right of the panel's
// edge, or anywhere while a window or the menu is open.
#include <gtest/gtest.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/EditorOverlay.h"
#include "Software/Code/editor/tools/EditorSnapping.h"
#include "catalogue/Globals.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

TEST(EditorOverlay, ThePointerShowsRightOfThePanelEdgeOrWhileAWindowOrTheMenuIsOpen)
{
    const struct {
        double mouse_x;
        bool blocked, menu, shown;
    } cases[] = {{960, false, false, false},
                 {961, false, false, true},
                 {100, true, false, true},
                 {100, false, true, true},
                 {100, false, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(qwv2::editor::editor_overlay_shown(c.mouse_x, 1280, c.blocked, c.menu), c.shown) << c.mouse_x;
}

class Snapping : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        set_global(GlobalSlot::held_instance, -1);
        gml::GMLInstance* browser = instance_of(create(0, 0, ObjectId::objEditorBrowserList));
        set(browser, VariableId::selected_sprite, kVerticalSprite);  // 8 x 32
        set(browser, VariableId::selected_frame, 0);
        set(Editor(), Builtin::mask_index, -1);
    }
    static void Wall(double x, double y, double sprite)
    {
        gml::GMLInstance* wall = instance_of(create(x, y, ObjectId::objWall));
        set(wall, Builtin::sprite_index, sprite);
        set(wall, Builtin::solid, 1);
    }
    std::pair<double, double> Snap(double x, double y)
    {
        set(Editor(), VariableId::place_x, x);
        set(Editor(), VariableId::place_y, y);
        editor_snap_to_walls(Editor());
        return {get(Editor(), VariableId::place_x), get(Editor(), VariableId::place_y)};
    }
};

TEST_F(Snapping, AFreePlacementMovesIntoContactWithAWallWithin8Pixels)
{
    // A vertical wall piece (8 x 32) at x 100: its right edge is x 108.
    Wall(100, 100, kVerticalSprite);
    EXPECT_EQ(Snap(113, 100), std::make_pair(108.0, 100.0)) << "5 pixels right of the wall";
    EXPECT_EQ(Snap(300, 300), std::make_pair(300.0, 300.0)) << "no wall within 8 pixels";
    // A horizontal piece (32 x 8) whose bottom edge is 4 above the shape.
    Wall(180, 192, kHorizontalSprite);
    Wall(180, 200, kVerticalSprite);  // right edge 188, 3 left of x 191
    EXPECT_EQ(Snap(191, 204), std::make_pair(188.0, 200.0)) << "3 left, then 4 up";
    EXPECT_EQ(get(Editor(), Builtin::mask_index), -1) << "the editor's own mask is back";
    EXPECT_EQ(get(Editor(), Builtin::image_angle), 0);
}

}  // namespace
