// Collision shapes: integer boxes at any scale and angle, shape against
// shape with and without masks, points, rectangles and separation.
#include <cmath>
#include <limits>
#include <string>

#include "runekiln/lib/collision/collision_world.h"

namespace {

using namespace gml;
using rk_test::CollisionWorld;

// Edges are inclusive pixels, so the far edge is the position plus r times the scale: 10 + 31 =
// 41. Results are rounded, 10.5 + 31 = 41.5 giving 42. An edge reached by mirroring or turning
// lies one pixel further in: at x scale -1 the left edge is -20, though 10 - 31 is -21.
TEST(ShapeBoundingBoxTest, EdgesComeFromTheCornersExtremeAtEachScaleAndAngle)
{
    // A plain TEST has no CollisionWorld to start the runtime, so the sine table has to be made
    // here before the rows with an angle run.
    CreateSineTable();
    struct Case {
        const char* name;
        // The box goes in as left, top, right, bottom, while ShapeBox lists left, right, top,
        // bottom; a new row must keep the two orders apart.
        int32_t l, t, r, b;
        double x, y, xs, ys, angle;
        ShapeBox expected;  // left, right, top, bottom
    } cases[] = {
        {"plain", 0, 0, 31, 31, 10, 20, 1, 1, 0, {10, 41, 20, 51}},
        {"half pixels round up", 0, 0, 31, 31, 10.5, 20.4, 1, 1, 0, {11, 42, 20, 51}},
        {"negative x scale swaps left and right", 0, 0, 31, 31, 10, 20, -1, 1, 0, {-20, 10, 20, 51}},
        {"negative y scale swaps top and bottom", 0, 0, 31, 31, 10, 20, 1, -1, 0, {10, 41, -10, 20}},
        {"origin inside the box", -8, -8, 12, 12, 100, 100, 2, 2, 0, {84, 124, 84, 124}},
        {"quarter turn", 0, 0, 31, 31, 0, 0, 1, 1, 90, {0, 31, -30, 0}},
        {"half turn", 0, 0, 31, 31, 0, 0, 1, 1, 180, {-30, 0, -30, 0}},
        {"three quarter turn", 0, 0, 31, 31, 0, 0, 1, 1, 270, {-30, 0, 0, 31}},
        {"quarter turn backwards", 0, 0, 31, 31, 0, 0, 1, 1, -90, {-30, 0, 0, 31}},
        {"NaN position gives no undefined conversion",
         0,
         0,
         1,
         1,
         std::nan(""),
         0,
         1,
         1,
         0,
         {INT32_MIN, INT32_MIN, 0, 1}},
    };
    for (const Case& c : cases) {
        // A NaN spoils its own axis alone: in the last row both x edges become INT32_MIN while the
        // y edges stay 0 and 1.
        const ShapeBox box = ShapeBoundingBox(c.l, c.t, c.r, c.b, c.x, c.y, c.xs, c.ys, c.angle);
        EXPECT_EQ(box.left, c.expected.left) << c.name;
        EXPECT_EQ(box.right, c.expected.right) << c.name;
        EXPECT_EQ(box.top, c.expected.top) << c.name;
        EXPECT_EQ(box.bottom, c.expected.bottom) << c.name;
    }
}

class CollisionShapeTest : public CollisionWorld {};

// With a mask, overlapping boxes are not enough: mask_index 2 at frame 1 misses the pixel at (2,
// 2), though the box of sprite 0 covers it. Frames are cut to whole numbers and wrapped into the
// set, so 7.9 becomes 7 and then 3 of four, and -1 becomes 3.
TEST_F(CollisionShapeTest, ShapesCollideByBoxesAndMasks)
{
    struct Case {
        const char* name;
        // Fields run sprite, x, y, x scale, y scale, angle, frame, mask; those left out take
        // Placement's defaults. {2, 0, 0, 1, 1, 0, 1} is therefore frame 1 of sprite 2, whose one
        // pixel is (1, 1).
        Placement a, b;
        bool expected;
    } cases[] = {
        {"boxes touching on one pixel", {0, 0, 0}, {3, 31, 31}, true},
        {"boxes one pixel apart", {0, 0, 0}, {3, 32, 0}, false},
        {"far apart", {0, 0, 0}, {0, 500, 500}, false},
        {"mirrored, box away from the origin", {1, 100, 100, -1, -1}, {4, 89, 89}, true},
        {"mirrored, just outside", {1, 100, 100, -1, -1}, {4, 87, 89}, false},
        {"shrunk and rotated about an inner origin", {1, 100, 100, 0.5, 0.5, 180}, {4, 96, 96}, true},
        {"quarter turn covers what lies above", {0, 100, 100, 1, 1, 90}, {4, 110, 80}, true},
        {"quarter turn leaves what lies below", {0, 100, 100, 1, 1, 90}, {4, 110, 120}, false},
        {"mask pixel of frame 1", {2, 0, 0, 1, 1, 0, 1}, {4, 1, 1}, true},
        {"mask box without its pixel", {2, 0, 0, 1, 1, 0, 1}, {4, 2, 2}, false},
        {"frame 7.9 of four is frame 3", {2, 0, 0, 1, 1, 0, 7.9}, {4, 3, 3}, true},
        {"frame -1 wraps to frame 3", {2, 0, 0, 1, 1, 0, -1}, {4, 3, 3}, true},
        {"frame -1 is not frame 1", {2, 0, 0, 1, 1, 0, -1}, {4, 1, 1}, false},
        {"NaN frame reads a frame inside the set", {2, 0, 0, 1, 1, 0, std::nan("")}, {4, 0, 0}, true},
        {"mask with negative x scale", {2, 10, 0, -1, 1, 0, 1}, {4, 9, 1}, true},
        {"mask with negative x scale, other side", {2, 10, 0, -1, 1, 0, 1}, {4, 11, 1}, false},
        {"zero scale with a mask meets nothing", {5, 0, 0, 0, 1}, {4, 0, 0}, false},
        {"zero scale without a mask still has its box", {3, 0, 0, 0, 1}, {4, 0, 0}, true},
        {"two masks on a common pixel", {2, 0, 0, 1, 1, 0, 1}, {2, 0, 0, 1, 1, 0, 1}, true},
        {"two masks without a common pixel", {2, 0, 0, 1, 1, 0, 0}, {2, 1, 1, 1, 1, 0, 0}, false},
        {"two masks shifted onto each other", {2, 0, 0, 1, 1, 0, 1}, {2, 1, 1, 1, 1, 0, 0}, true},
        {"mask_index wins over the sprite", {0, 0, 0, 1, 1, 0, 1, 2}, {4, 2, 2}, false},
        {"no sprite is a point", {-1, 50, 50}, {4, 50, 50}, true},
        {"no sprite beside a pixel", {-1, 50, 50}, {4, 52, 50}, false},
    };
    for (const Case& c : cases) {
        CollisionShape& a = Shape(c.a);
        // This adds a second core, but cores_ is a deque, so growing it leaves the first core in
        // place for a.core.
        CollisionShape& b = Shape(c.b);
        EXPECT_EQ(ShapesCollide(a, b), c.expected) << c.name;
        EXPECT_EQ(ShapesCollide(b, a), c.expected) << c.name << " (other way round)";
        Manager().DetachShape(a.core);
        Manager().DetachShape(b.core);
    }
}

// A pixel reaches up to the next whole number: the box 10..41 holds 41.9 but not 42, and 9.9 is
// outside rather than rounded up to 10.
TEST_F(CollisionShapeTest, PointsOnTheFarEdgesAreInsideSubjectToTheMaskWhenPrecise)
{
    struct Case {
        const char* name;
        Placement shape;
        double px, py;
        bool precise;
        bool expected;
    } cases[] = {
        {"right edge", {0, 10, 10}, 41.9, 20, true, true},
        {"past the right edge", {0, 10, 10}, 42, 20, true, false},
        {"bottom edge", {0, 10, 10}, 20, 41, true, true},
        {"left of the box", {0, 10, 10}, 9.9, 20, true, false},
        {"mask pixel", {2, 0, 0, 1, 1, 0, 2}, 2, 2, true, true},
        {"box but no mask pixel, precise", {2, 0, 0, 1, 1, 0, 2}, 3, 2, true, false},
        {"box but no mask pixel, not precise", {2, 0, 0, 1, 1, 0, 2}, 3, 2, false, true},
        {"infinite point", {0, 10, 10}, std::numeric_limits<double>::infinity(), 20, true, false},
    };
    for (const Case& c : cases) {
        CollisionShape& shape = Shape(c.shape);
        EXPECT_EQ(ShapeContainsPoint(shape, {c.px, c.py}, c.precise), c.expected) << c.name;
        Manager().DetachShape(shape.core);
    }
}

// Sharing one pixel is enough: {0, 10, 0, 10} has just (10, 10) in common with the box 10..41.
// With a mask a set pixel must be shared: columns 4 to 7 lie in the box of sprite 2, but frame 3
// has its pixel at (3, 3).
TEST_F(CollisionShapeTest, RectanglesMeetTheBoxWithInclusiveEdgesAndTheMask)
{
    struct Case {
        const char* name;
        Placement shape;
        ShapeBox rect;  // left, right, top, bottom
        bool expected;
    } cases[] = {
        {"overlapping", {0, 10, 10}, {0, 10, 0, 10}, true},
        {"one pixel short", {0, 10, 10}, {0, 9, 0, 50}, false},
        {"beyond the right edge", {0, 10, 10}, {41, 60, 0, 50}, true},
        {"past the right edge", {0, 10, 10}, {42, 60, 0, 50}, false},
        {"mask pixel inside", {2, 0, 0, 1, 1, 0, 3}, {2, 3, 2, 3}, true},
        {"mask pixel outside", {2, 0, 0, 1, 1, 0, 3}, {4, 7, 0, 7}, false},
    };
    for (const Case& c : cases) {
        CollisionShape& shape = Shape(c.shape);
        EXPECT_EQ(ShapeOverlapsRect(shape, c.rect), c.expected) << c.name;
        Manager().DetachShape(shape.core);
    }
}

// The result moves a away from b, hence the minus signs. Overlap is the difference of the facing
// edges: with b at x 28 it is 31 - 28 = 3 across against 31 down, so the push is along x; with b
// at (2, 26) it is 29 across against 5 down, so it is along y.
TEST_F(CollisionShapeTest, SeparationPushesAlongTheShallowerAxis)
{
    struct Case {
        const char* name;
        Placement a, b;
        double x, y;  // expected separation
    } cases[] = {
        {"overlap of 3 to the right", {0, 0, 0}, {0, 28, 0}, -3, 0},
        {"overlap of 5 below", {0, 0, 0}, {0, 2, 26}, 0, -5},
        {"apart", {0, 0, 0}, {0, 40, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        CollisionShape& a = Shape(c.a);
        CollisionShape& b = Shape(c.b);
        const ShapePoint m = ShapeSeparation(a, b);
        EXPECT_NEAR(m.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(m.y, c.y, 1e-9) << c.name;
        Manager().DetachShape(a.core);
        Manager().DetachShape(b.core);
    }
}

// The corner box keeps the full mirrored extent, 10 - 31 = -21, where ShapeBoundingBox gives -20
// for the same placement. Without a sprite the position is cut rather than rounded, 5.7 giving 5,
// and opposite edges are equal because the shape is one pixel.
TEST_F(CollisionShapeTest, CornersFollowScaleAndAngleAndGiveTheCornerBox)
{
    struct Case {
        const char* name;
        Placement shape;
        ShapeBox expected;  // cornerLeft, cornerRight, cornerTop, cornerBottom
    } cases[] = {
        {"plain", {0, 10, 20}, {10, 41, 20, 51}},
        {"inner origin, doubled", {1, 100, 100, 2, 2}, {84, 124, 84, 124}},
        {"mirrored", {0, 10, 20, -1, 1}, {-21, 10, 20, 51}},
        {"no sprite", {-1, 5.7, 6.2}, {5, 5, 6, 6}},
    };
    for (const Case& c : cases) {
        CollisionShape& shape = Shape(c.shape);
        shape.UpdateCorners();
        EXPECT_EQ(shape.cornerLeft, c.expected.left) << c.name;
        EXPECT_EQ(shape.cornerRight, c.expected.right) << c.name;
        EXPECT_EQ(shape.cornerTop, c.expected.top) << c.name;
        EXPECT_EQ(shape.cornerBottom, c.expected.bottom) << c.name;
        Manager().DetachShape(shape.core);
    }
}

TEST_F(CollisionShapeTest, BoundsAreCachedUntilTheSpriteOrAScaleChanges)
{
    CollisionShape& shape = Shape({0, 0, 0});
    shape.RefreshBounds();
    EXPECT_EQ(shape.bboxRight, 31);
    // The core is written directly, with no MarkCollisionDirty, so RefreshBounds has to notice the
    // new sprite index by itself.
    shape.core->spriteIndex = 3;
    shape.RefreshBounds();
    EXPECT_EQ(shape.bboxRight, 3);
    // A sprite outside the table keeps the bounds until a scale changes.
    shape.core->spriteIndex = 99;
    shape.RefreshBounds();
    EXPECT_EQ(shape.sprite, ResourceDatabase::Instance()->GetSpriteRecord(3));
    // A new scale forces the bounds to be worked out again; index 99 now finds no record, so the
    // old one is dropped and the origin falls back to 0.
    shape.core->imageXScale = 2.0;
    shape.RefreshBounds();
    EXPECT_EQ(shape.sprite, nullptr);
    EXPECT_EQ(shape.OriginX(), 0);
}

}  // namespace
