/*
 * Each test puts wall instances into a runtime, runs Prepare() over them, then checks which are
 * left and with what collision mask. Ids are taken before Prepare(), because walls that it merges
 * away no longer exist afterwards. Walls stacked at one position are thinned out, and a straight
 * run of long pieces shrinks to one wall whose mask covers up to forty of them. The table-driven
 * tests call Clear() after each case, since their counts and probes would otherwise meet the
 * previous case's walls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/level/controller/WallWorld.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace level_walls_test {

using namespace walltest;

class LevelWalls : public ::testing::Test, public WallRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    // Whether a 4 x 4 probe with its corner at (x, y) meets a wall.
    static bool WallAt(double x, double y)
    {
        // The probe exists just for this one query and is destroyed before returning, so repeated
        // probes leave no instances behind.
        GMLInstance* probe = Put(ObjectId::objGameController, x, y);
        const bool met = script::place_meeting_at(probe, x, y, ObjectId::objWall);
        gml::instance_destroy(probe);
        return met;
    }
};

// The entry stays[i] is the expected fate of the wall made from kinds[i], so both lists need the
// same length.
struct StackCase {
    const char* what;
    std::vector<ObjectId> kinds;  // made in this order at one position
    std::vector<bool> stays;
};

// A wall removes others at its place that are of its own kind or descend from it. Kinds 8 and 31
// are siblings, so both stay, while objWall removes a kind 8 wall whichever was made first. The
// never-merged kinds do not remove their own duplicates, yet the parent wall still removes them.
TEST_F(LevelWalls, WallsStackedAtOnePositionKeepOneOfEachKindAndWhatDoesNotDescendFromIt)
{
    const StackCase cases[] = {
        {"two of one kind", {ObjectId::objWallKind8, ObjectId::objWallKind8}, {true, false}},
        {"three of one kind",
         {ObjectId::objWallKind8, ObjectId::objWallKind8, ObjectId::objWallKind8},
         {true, false, false}},
        {"two sibling kinds", {ObjectId::objWallKind8, ObjectId::objWallKind31}, {true, true}},
        {"a kind over the parent wall", {ObjectId::objWall, ObjectId::objWallKind8}, {true, false}},
        {"the parent wall over a kind", {ObjectId::objWallKind8, ObjectId::objWall}, {false, true}},
        {"a never-merged kind twice", {ObjectId::object_857, ObjectId::object_857}, {true, true}},
        {"a never-merged kind over the parent wall", {ObjectId::objWall, ObjectId::object_906}, {true, false}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> ids;
        for (ObjectId kind : c.kinds) ids.push_back(Id(Put(kind, 320, 320, kSquarePiece)));
        // The same kind one piece along is no duplicate.
        const int32_t neighbour = Id(Put(c.kinds.front(), 320 + kPiece, 320, kSquarePiece));
        Prepare();
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(Alive(ids[i]), c.stays[i]) << "wall " << i;
            if (c.stays[i]) {
                // The instance is looked up just for walls expected to stay, as a removed one has
                // nothing left to read.
                GMLInstance* wall = gml::InstanceManager::Instance()->FindById(ids[i])->instance;
                EXPECT_EQ(Var(wall, VariableId::done_flag), 1);
            }
        }
        EXPECT_TRUE(Alive(neighbour));
        Clear();
    }
}

struct RunCase {
    bool vertical;
    int32_t pieces;
    bool reversed;  // made from the far end back, so the first piece is visited last
    // The mask the surviving piece must end up with; it depends on both the direction and the
    // length of the run.
    int32_t mask;
};

TEST_F(LevelWalls, AStraightRunBecomesItsFirstPieceWithTheMaskOfTheRunAndCollidesAlongIt)
{
    // The mask numbers do not rise with the length: seven vertical pieces give 2957 but eight give
    // 2944. No mask can therefore be worked out from its neighbour in the table.
    const RunCase cases[] = {
        {true, 2, false, 2949},   {false, 2, false, 2950}, {true, 2, true, 2949},    {true, 7, false, 2957},
        {false, 7, false, 2958},  {true, 8, false, 2944},  {false, 8, false, 2955},  {true, 14, false, 2972},
        {false, 14, false, 2973}, {true, 15, false, 3123}, {false, 15, false, 3097}, {true, 40, false, 3148},
        {false, 40, false, 3122}, {false, 40, true, 3122},
    };
    const double x0 = 64, y0 = 64;
    for (const RunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical" : "horizontal") << " run of " << c.pieces
                                        << (c.reversed ? ", made backwards" : ""));
        const ObjectId kind = c.vertical ? ObjectId::objWallKind8 : ObjectId::objWallKind7;
        const std::vector<GMLInstance*> run = MakeRun(kind, c.vertical, c.pieces, x0, y0, c.reversed);
        GMLInstance* first = run.front();
        const int32_t firstId = Id(first);
        Prepare();
        ASSERT_TRUE(Alive(firstId));
        EXPECT_EQ(Count(kind), 1);
        // loop_index holds how many pieces were absorbed, not the run's length: a run of 7 leaves
        // one wall with 6.
        EXPECT_EQ(Var(first, VariableId::loop_index), c.pieces - 1);
        EXPECT_EQ(Mask(first), c.mask);
        // Only the mask grows to the run's length; the sprite stays that of a single piece.
        EXPECT_EQ(script::get(first, script::Builtin::sprite_index), c.vertical ? kVerticalPiece : kHorizontalPiece);
        // The last piece's place is still a wall; just past the run is not.
        const double last = static_cast<double>(kPiece) * (c.pieces - 1);
        // For 7 pieces the last one starts at 6 x kPiece, and 2 more pixels put the probe inside
        // it. The second probe starts 8 pixels beyond the end at 7 x kPiece, clear of the wall.
        const double past = static_cast<double>(kPiece) * c.pieces + 8;
        EXPECT_TRUE(c.vertical ? WallAt(x0 + 2, y0 + last + 2) : WallAt(x0 + last + 2, y0 + 2));
        EXPECT_FALSE(c.vertical ? WallAt(x0 + 2, y0 + past) : WallAt(x0 + past, y0 + 2));
        Clear();
    }
}

// The first piece absorbs 39 others and stops at forty. Of 45 pieces, that leaves the merged wall
// and the five after it, 6 in all. Those five keep their own masks, so they do not form a second
// run.
TEST_F(LevelWalls, ARunLongerThanFortyPiecesLeavesThePiecesAfterTheFortiethSeparate)
{
    const std::vector<GMLInstance*> run = MakeRun(ObjectId::objWallKind8, true, 45, 64, 0);
    std::vector<int32_t> ids;
    std::vector<double> masks;
    for (GMLInstance* piece : run) {
        ids.push_back(Id(piece));
        // Saved before Prepare() so the trailing pieces can be compared with what they had at the
        // start.
        masks.push_back(Mask(piece));
    }
    Prepare();
    EXPECT_EQ(Var(run[0], VariableId::loop_index), 39);
    EXPECT_EQ(Mask(run[0]), 3148);
    for (size_t i = 1; i < 40; ++i) EXPECT_FALSE(Alive(ids[i])) << "piece " << i;
    for (size_t i = 40; i < run.size(); ++i) {
        // Has to stop the test on failure, because the next line reads the instance through its
        // old pointer.
        ASSERT_TRUE(Alive(ids[i])) << "piece " << i;
        EXPECT_EQ(Mask(run[i]), masks[i]) << "piece " << i;
    }
    EXPECT_EQ(Count(ObjectId::objWallKind8), 6);
}

TEST_F(LevelWalls, NeverMergedKindsAreLeftAsTheyAre)
{
    for (ObjectId kind : kNeverMerged) {
        SCOPED_TRACE(object_index(kind));
        // A run, and two walls stacked at one place apart from it.
        std::vector<GMLInstance*> walls = MakeRun(kind, true, 3, 64, 64);
        walls.push_back(Put(kind, 320, 320, kVerticalPiece));
        walls.push_back(Put(kind, 320, 320, kVerticalPiece));
        std::vector<int32_t> ids;
        for (GMLInstance* wall : walls) ids.push_back(Id(wall));
        // One mask serves for the whole list, as the run and the stacked pair are expected to
        // share it.
        const double mask = Mask(walls.front());
        Prepare();
        for (size_t i = 0; i < walls.size(); ++i) {
            ASSERT_TRUE(Alive(ids[i])) << "wall " << i;
            EXPECT_EQ(Mask(walls[i]), mask);
            // Being left unmerged does not mean being skipped: these walls are marked done like
            // the others.
            EXPECT_EQ(Var(walls[i], VariableId::done_flag), 1);
        }
        Clear();
    }
}

struct SquareCase {
    const char* what;
    int32_t sprite;
    int32_t spacing;
};

// Uses the same kind that does merge in the horizontal runs, so the square sprite is what keeps
// these pieces apart.
TEST_F(LevelWalls, SquarePiecesInARowAreNotMerged)
{
    // The spacing equals the piece's width, so the six pieces touch and a gap cannot be why they
    // stay separate.
    const SquareCase cases[] = {{"32 x 32 pieces touching", kSquarePiece, 32},
                                {"8 x 8 pieces touching", kSmallSquare, 8}};
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int32_t> ids;
        std::vector<GMLInstance*> row;
        for (int32_t i = 0; i < 6; ++i) {
            row.push_back(Put(ObjectId::objWallKind7, 64 + i * c.spacing, 64, c.sprite));
            ids.push_back(Id(row.back()));
        }
        const double mask = Mask(row.front());
        Prepare();
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_TRUE(Alive(ids[i])) << "piece " << i;
            EXPECT_EQ(Mask(row[i]), mask);
        }
        Clear();
    }
}

}  // namespace level_walls_test
