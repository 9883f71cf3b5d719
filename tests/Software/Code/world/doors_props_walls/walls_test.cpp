// Walls draw as rows or columns of 32-pixel segments after their shadows:
// the count follows the mask the create fixed, the direction the current
// sprite; wall-side pieces keep themselves only under something solid.
#include <gtest/gtest.h>

#include "Software/Code/world/doors_props_walls/Walls.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace {

using namespace props_test;
using qwv2::props::WallAxis;

// Puts walls and wall-side pieces in a room and checks how many segments a draw makes, where each
// one and its shadow go, and which pieces survive a step. The draw takes its direction from the
// current sprite and its count from the mask's size along that direction, divided by 32 and
// rounded up. It leaves that count in loop_index, which the tests read back as evidence of what
// was drawn. The segment geometry is then asked for separately, by axis and index.
class Walls : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override { return with_doors_props_walls(); }
};

// A mask 64 wide gives 2 segments, 40 gives 2 because 1.25 is rounded up, 32 gives 1 and 0 gives
// none. Scale and angle do not change the count: at scale 2 the 64-pixel wall still has 2.
TEST_F(Walls, SegmentsFollowTheMaskAndTheSpritesShape)
{
    struct Case {
        const char* name;
        ObjectId kind;                              // its sprite at creation
        // The marker for "leave it" is -2 because -1 is itself a mask value under test, the one
        // that yields width 0.
        double changedSprite, mask, xscale, angle;  // -2: left as created
        WallAxis axis;
        int32_t segments;
    } cases[] = {
        {"64 x 16", ObjectId::objWall, -2, -2, 1, 0, WallAxis::Horizontal, 2},
        {"mask width 40", ObjectId::objWallKind7, -2, -2, 1, 0, WallAxis::Horizontal, 2},
        {"mask width 32", ObjectId::objWallKind31, -2, -2, 1, 0, WallAxis::Horizontal, 1},
        {"mask width 0", ObjectId::objWall, -2, -1, 1, 0, WallAxis::Horizontal, 0},
        {"square", ObjectId::objWallKind32, -2, -2, 1, 0, WallAxis::None, 0},
        {"16 x 64", ObjectId::objWallKind8, -2, -2, 1, 0, WallAxis::Vertical, 2},
        // The mask stays 64 x 16: one segment of its height, drawn downward.
        {"sprite changed to 16 x 64", ObjectId::objWall, kWall16x64, -2, 1, 0, WallAxis::Vertical, 1},
        {"scale 2", ObjectId::objWall, -2, -2, 2, 0, WallAxis::Horizontal, 2},
        {"angle 90", ObjectId::objWall, -2, -2, 1, 90, WallAxis::Horizontal, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* wall = Put(c.kind, 100, 200, 1);
        ASSERT_NE(wall, nullptr);
        // Checked before the overrides below, since the row that changes only the sprite relies on
        // the mask keeping the first sprite's size.
        EXPECT_EQ(Get(wall, Builtin::mask_index), Get(wall, Builtin::sprite_index)) << "the create fixed the mask";
        if (c.changedSprite != -2) script::set(wall, Builtin::sprite_index, c.changedSprite);
        if (c.mask != -2) script::set(wall, Builtin::mask_index, c.mask);
        script::set(wall, Builtin::image_xscale, c.xscale);
        script::set(wall, Builtin::image_angle, c.angle);
        // No draw can end at -7, so finding it afterwards shows that a square wall never touched
        // the counter, while a wall of width 0 sets it to 0.
        script::set(wall, VariableId::loop_index, -7);

        wall_draw(wall, wall);
        EXPECT_EQ(qwv2::props::wall_axis(wall), c.axis);
        EXPECT_EQ(Get(wall, VariableId::loop_index), c.axis == WallAxis::None ? -7 : c.segments)
            << "the counter ends at the number drawn; a square wall draws nothing";
        if (c.axis == WallAxis::None) continue;
        EXPECT_EQ(qwv2::props::wall_segment_count(wall, c.axis), c.segments);
        for (int32_t n = 0; n < c.segments; ++n) {
            const qwv2::props::WallSegment s = qwv2::props::wall_segment(wall, c.axis, n);
            // The spacing stays 32 at any scale or angle: segment 1 of a horizontal wall at x 100
            // lies at 132 even when xscale is 2.
            const double along = 32.0 * n;
            const double x = c.axis == WallAxis::Horizontal ? 100 + along : 100;
            const double y = c.axis == WallAxis::Vertical ? 200 + along : 200;
            EXPECT_EQ(s.segment.x, x);
            EXPECT_EQ(s.segment.y, y);
            EXPECT_EQ(s.shadow.x, x + 3);
            EXPECT_EQ(s.shadow.y, y + 3);
            EXPECT_EQ(s.shadow.colour, 0);
            EXPECT_EQ(s.shadow.alpha, 0.5);
            EXPECT_EQ(s.shadow.xscale, c.xscale) << "only the shadow is stretched";
            EXPECT_EQ(s.shadow.angle, c.angle) << "only the shadow is turned";
            EXPECT_EQ(s.segment.xscale, 1);
            EXPECT_EQ(s.segment.angle, 0);
            EXPECT_EQ(s.segment.colour, 16777215);
            EXPECT_EQ(s.segment.sprite, Get(wall, Builtin::sprite_index));
        }
        gml::instance_destroy(wall);
        Step();
    }
}

// The two scripts ignore the sprite's shape, so both can run on one 64 x 16 wall. The counter
// starts afresh each time: it reads 1 and then 2, not 3.
TEST_F(Walls, ScriptsDrawFromTheCurrentPosition)
{
    GMLInstance* wall = Put(ObjectId::objWall, 100, 200, 1);
    // Moved after creation, so segment 1 must lie at 40 + 32 = 72; a position kept from creation
    // would give 132.
    script::set(wall, Builtin::x, 40);
    draw_wall_vertical(wall);
    EXPECT_EQ(Get(wall, VariableId::loop_index), 1) << "ceil(16 / 32) along the mask's height";
    draw_wall_horizontal(wall);
    EXPECT_EQ(Get(wall, VariableId::loop_index), 2);
    EXPECT_EQ(qwv2::props::wall_segment(wall, WallAxis::Horizontal, 1).segment.x, 72);
}

// The wall's bottom edge is at y 116. Pieces at y 122 are near enough to stay, while the one at y
// 132 goes although its x lies within the wall's span.
TEST_F(Walls, PiecesStayOnlyUnderSomethingSolid)
{
    Put(ObjectId::objWall, 100, 100, 1);  // covers (100, 100) to (164, 116)
    struct Case {
        const char* name;
        ObjectId piece;
        double x, y;
        bool kept;
    } cases[] = {
        {"shadow patch under the wall", ObjectId::objWallShadowPatch, 120, 122, true},
        {"edge piece under the wall", ObjectId::objWallEdgePiece, 150, 122, true},
        {"shadow patch in the open", ObjectId::objWallShadowPatch, 300, 300, false},
        {"edge piece in the open", ObjectId::objWallEdgePiece, 300, 300, false},
        {"edge piece just out of reach", ObjectId::objWallEdgePiece, 120, 132, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept pieces remain for the later rows, so each row compares with its own starting count.
        // The edge piece kept in the second row makes this 1 in the fourth, where the new piece
        // must vanish and the count return to 1.
        const size_t before = Count(c.piece);
        Put(c.piece, c.x, c.y);
        Step();
        EXPECT_EQ(Count(c.piece), before + (c.kept ? 1 : 0));
    }
}

}  // namespace
