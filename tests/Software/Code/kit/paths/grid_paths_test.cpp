// The room's motion grid and the grid path helpers: grid size and blocked
// cells, rebuilding, the ring search, the trail-marker fallback, scales and
// the order of the random draws.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/worlds/ChaserPathingWorld.h"
#include "catalogue/Globals.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "engine/core/TxSineTable.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;
using gml::script::Value;
using qwv2::catalogue::GlobalSlot;

class GridPaths : public ChaserPathingWorld {
protected:
    static gml::MotionGrid* Grid()
    {
        return gml::HandleRegistry::Instance()->MotionGrids().Get(
            static_cast<int32_t>(script::global_number(GlobalSlot::path_grid)));
    }
    static int32_t LiveGrids()
    {
        int32_t live = 0;
        for (int32_t id = 0; id < 64; ++id) live += gml::HandleRegistry::Instance()->MotionGrids().Get(id) ? 1 : 0;
        return live;
    }
    // An enemy with its own path, as the create scripts make it.
    GMLInstance* Walker(double x, double y)
    {
        GMLInstance* walker = Put(ObjectId::objEnemyChaserA, x, y);
        script::set(walker, Builtin::speed, 0);
        return walker;
    }
    static double OwnPath(GMLInstance* i) { return Var(i, VariableId::own_path); }
    static gml::Path* PathOf(GMLInstance* i)
    {
        return gml::HandleRegistry::Instance()->Paths().Get(static_cast<int32_t>(OwnPath(i)));
    }
    static void Call(void (*helper)(GMLInstance*, double, double, double), GMLInstance* self, double x, double y)
    {
        helper(self, OwnPath(self), x, y);
    }
    static void NearPoint(GMLInstance* self, double x, double y)
    {
        Value p(OwnPath(self)), vx(x), vy(y), ignored;
        grid_path_start_near_point(ignored.out(), self, self, p.get(), vx.get(), vy.get());
    }
    static void WalkTo(GMLInstance* self, double x, double y)
    {
        Value p(OwnPath(self)), vx(x), vy(y), ignored;
        grid_path_walk_to(ignored.out(), self, self, p.get(), vx.get(), vy.get());
    }
};

TEST_F(GridPaths, TheGridCoversTheRoomInCellsRoundedUp)
{
    SetRoomSize(500, 300);
    path_grid_build();
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->hcells, 32);
    EXPECT_EQ(Grid()->vcells, 19);
    EXPECT_EQ(Grid()->cellWidth, 16);
    EXPECT_EQ(Grid()->cellHeight, 16);
}

TEST_F(GridPaths, BlockingObjectsBlockTheirCellsAndDoorsOnlyWhileSolid)
{
    Draw({"#BSO.DdA.W.X", "............"});
    // The sight wall and breakable wall are children of the wall set that
    // blocks; the breakable wall is not among the blocking objects.
    path_grid_build();
    ASSERT_NE(Grid(), nullptr);
    struct Case {
        const char* name;
        int32_t column;
        uint8_t blocked;
    } cases[] = {
        {"wall", 0, 1},
        {"path blocker", 1, 1},
        {"sight blocker", 2, 1},
        {"solid obstacle", 3, 1},
        {"floor", 4, 0},
        {"solid door B", 5, 1},
        {"open door B", 6, 0},
        {"solid door A", 7, 1},
        {"sight wall (a wall's child)", 9, 1},
        {"breakable wall", 11, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Grid()->Cell(c.column, 0), c.blocked) << c.name;
    for (int32_t column = 0; column < 12; ++column) EXPECT_EQ(Grid()->Cell(column, 1), 0) << column;
}

// Building again gives back the grid the global held, so repeated builds
// keep one grid; a grid the global does not hold is left alone.
TEST_F(GridPaths, RebuildingReplacesTheHeldGridWithoutLeakingIt)
{
    Value left(0), top(0), count(4), cell(16), own;
    gml::mp_grid_create(own.out(), left.get(), top.get(), count.get(), count.get(), cell.get(), cell.get());
    const int32_t ownGrid = static_cast<int32_t>(own.Number());
    for (int build = 0; build < 5; ++build) path_grid_build();
    EXPECT_EQ(LiveGrids(), 2);
    EXPECT_NE(gml::HandleRegistry::Instance()->MotionGrids().Get(ownGrid), nullptr);
    // A caller that destroyed the held grid itself before building.
    Value ignored;
    gml::mp_grid_destroy(ignored.out(), script::global(GlobalSlot::path_grid));
    path_grid_build();
    EXPECT_EQ(LiveGrids(), 2);
    EXPECT_NE(gml::HandleRegistry::Instance()->MotionGrids().Get(ownGrid), nullptr);
}

TEST_F(GridPaths, APathStartsTowardAFreeSpotNearTheTarget)
{
    Draw(std::vector<std::string>(10, std::string(20, '.')));
    path_grid_build();
    walls_make_solid();
    GMLInstance* walker = Walker(40, 40);
    script::set(walker, Builtin::image_xscale, 1.5);
    SetVar(walker, VariableId::walk_sprite_chosen, 1);
    Call(grid_path_start_default, walker, 200, 120);
    EXPECT_EQ(script::get(walker, Builtin::path_index), OwnPath(walker));
    EXPECT_EQ(script::get(walker, Builtin::path_speed), 2.5);
    EXPECT_EQ(Var(walker, VariableId::chase_state), 3);
    EXPECT_EQ(Var(walker, VariableId::walk_sprite_chosen), 0);
    EXPECT_EQ(script::get(walker, Builtin::image_xscale), 1);
    EXPECT_EQ(script::get(walker, Builtin::image_yscale), 1);
    const gml::PathCoordinates end = PathOf(walker)->PositionToPoint(1.0);
    EXPECT_LE(std::hypot(end.x - 200, end.y - 120), 11.0 + 1e-9) << "the goal is a ring candidate";
}

TEST_F(GridPaths, TheRingSearchReadsTheSineTableFromTheDrawnStartAngle)
{
    Draw(std::vector<std::string>(10, std::string(20, '.')));
    path_grid_build();
    GMLInstance* walker = Walker(40, 40);
    platform::CSrand(77);
    const double start = gml::random_real(2.0 * std::numbers::pi);
    platform::CSrand(77);
    Call(grid_path_start_default, walker, 200, 120);
    const gml::PathCoordinates end = PathOf(walker)->PositionToPoint(1.0);
    // Nothing is solid: the first candidate (radius 1, the start angle) is
    // free.
    EXPECT_DOUBLE_EQ(end.x, 200 + static_cast<double>(TxTableCosine(static_cast<float>(start))));
    EXPECT_DOUBLE_EQ(end.y, 120 + static_cast<double>(TxTableSine(static_cast<float>(start))));
}

TEST_F(GridPaths, WithEveryCandidateBlockedThePlanFallsBackToTheTrailMarker)
{
    // The target sits in the middle of a solid block of walls, unreachable.
    std::vector<std::string> map(12, std::string(20, '.'));
    for (int r = 4; r < 9; ++r) map[static_cast<size_t>(r)].replace(12, 5, "#####");
    map[2][2] = 'T';
    Actors actors = Draw(map);
    path_grid_build();
    walls_make_solid();
    GMLInstance* walker = Walker(40, 100);
    SetVar(actors.markers[0], VariableId::glow, 0);
    Call(grid_path_start_default, walker, 14 * 16 + 8, 6 * 16 + 8);
    EXPECT_EQ(Var(walker, VariableId::chase_state), 3);
    EXPECT_EQ(script::get(walker, Builtin::path_index), OwnPath(walker)) << "a path to the marker";
    EXPECT_EQ(Var(actors.markers[0], VariableId::glow), 1);
    const gml::PathCoordinates end = PathOf(walker)->PositionToPoint(1.0);
    EXPECT_EQ(end.x, X(actors.markers[0]));
    EXPECT_EQ(end.y, Y(actors.markers[0]));
}

TEST_F(GridPaths, WithoutAMarkerAnUnreachableTargetStartsNoPath)
{
    std::vector<std::string> map(12, std::string(20, '.'));
    for (int r = 4; r < 9; ++r) map[static_cast<size_t>(r)].replace(12, 5, "#####");
    Draw(map);
    path_grid_build();
    walls_make_solid();
    GMLInstance* walker = Walker(40, 100);
    Call(grid_path_start_default, walker, 14 * 16 + 8, 6 * 16 + 8);
    EXPECT_EQ(Var(walker, VariableId::chase_state), 3);
    EXPECT_LT(script::get(walker, Builtin::path_index), 0);

    // The near-point form plans nothing when every candidate is blocked, but
    // still ends the running path and resets the scales.
    Call(grid_path_start_default, walker, 200, 20);
    ASSERT_GE(script::get(walker, Builtin::path_index), 0);
    script::set(walker, Builtin::image_yscale, 1.5);
    SetVar(walker, VariableId::chase_state, 5);
    NearPoint(walker, 14 * 16 + 8, 6 * 16 + 8);
    EXPECT_LT(script::get(walker, Builtin::path_index), 0);
    EXPECT_EQ(Var(walker, VariableId::chase_state), 5);
    EXPECT_EQ(script::get(walker, Builtin::image_yscale), 1);
}

TEST_F(GridPaths, TheNearPointGoalIsTheTargetJitteredYDrawFirst)
{
    Draw(std::vector<std::string>(12, std::string(20, '.')));
    path_grid_build();
    GMLInstance* walker = Walker(40, 40);
    platform::CSrand(5);
    gml::random_real(2.0 * std::numbers::pi);
    const double jitterY = gml::random_real(24), jitterX = gml::random_real(24);
    platform::CSrand(5);
    NearPoint(walker, 200, 120);
    EXPECT_EQ(script::get(walker, Builtin::path_speed), 3);
    const gml::PathCoordinates end = PathOf(walker)->PositionToPoint(1.0);
    EXPECT_DOUBLE_EQ(end.x, 200 - 12 + jitterX);
    EXPECT_DOUBLE_EQ(end.y, 120 - 12 + jitterY);
}

TEST_F(GridPaths, WalkToGoesExactlyThereOrGivesUpTheChase)
{
    std::vector<std::string> map(12, std::string(20, '.'));
    for (int r = 4; r < 9; ++r) map[static_cast<size_t>(r)].replace(12, 5, "#####");
    Draw(map);
    path_grid_build();
    GMLInstance* walker = Walker(40, 40);
    script::set(walker, Builtin::image_xscale, 1.5);
    WalkTo(walker, 208, 20);
    EXPECT_EQ(script::get(walker, Builtin::path_speed), 1);
    const gml::PathCoordinates end = PathOf(walker)->PositionToPoint(1.0);
    EXPECT_EQ(end.x, 208);
    EXPECT_EQ(end.y, 20);
    EXPECT_EQ(script::get(walker, Builtin::image_xscale), 1.5) << "walk_to leaves the scale alone";
    SetVar(walker, VariableId::chase_state, 2);
    WalkTo(walker, 14 * 16 + 8, 6 * 16 + 8);
    EXPECT_EQ(Var(walker, VariableId::chase_state), 0);
    EXPECT_LT(script::get(walker, Builtin::path_index), 0);
}

// The helpers plan through the room grid's route search: round a single
// wall, where going over and going under cost the same, the walker's path
// takes the search's route over the top.
TEST_F(GridPaths, PathsFollowTheGridSearchsRouteRoundAWall)
{
    Draw({"....", ".#..", "...."});
    path_grid_build();
    ASSERT_EQ(Grid()->Cell(1, 1), 1);
    GMLInstance* walker = Walker(40, 24);
    WalkTo(walker, 8, 24);
    ASSERT_EQ(script::get(walker, Builtin::path_index), OwnPath(walker));
    std::vector<std::pair<double, double>> points;
    for (const gml::PathPoint& p : PathOf(walker)->Points()) points.emplace_back(p.x, p.y);
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{40, 24}, {24, 8}, {8, 24}, {8, 24}}));
}

}  // namespace

namespace {

// An enemy's own path goes with the enemy, or with its room, unless one of
// the two is persistent and the enemy is met again. (Which objects run
// these at their destroy and room end: tests/Software/Code/room_visits_paths_test.cpp.)
TEST_F(GridPaths, AnEnemysOwnPathGoesWithItOrWithItsRoom)
{
    enum class End : uint8_t { Destroyed, RoomEnd };
    struct Case {
        const char* name;
        End end;
        bool following, persistentInstance, persistentRoom;
        bool freed;
    } cases[] = {
        {"destroyed", End::Destroyed, false, false, false, true},
        {"destroyed while it follows the path", End::Destroyed, true, false, false, true},
        {"its room ends", End::RoomEnd, true, false, false, true},
        {"its room ends, the enemy persistent", End::RoomEnd, false, true, false, false},
        {"its persistent room ends", End::RoomEnd, false, false, true, false},
    };
    SetRoomSize(320, 240);
    path_grid_build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* walker = Walker(40, 40);
        const double path = OwnPath(walker);
        ASSERT_NE(PathOf(walker), nullptr);
        if (c.following) {
            WalkTo(walker, 200, 200);
            ASSERT_EQ(script::get(walker, Builtin::path_index), path);
        }
        gml::value_init_real(walker->Slot(gml::kVarPersistent), c.persistentInstance ? 1 : 0);
        gml::value_init_real(&gml::room_persistent_global(), c.persistentRoom ? 1 : 0);
        // The two handlers as the objects' destroy and room end events run them.
        if (c.end == End::Destroyed) own_path_free(walker, walker);
        else own_path_room_end(walker, walker);
        Value live;
        gml::path_exists(live.out(), Value(path).get());
        EXPECT_EQ(live.Number() == 0, c.freed);
        EXPECT_EQ(OwnPath(walker) == -1, c.freed) << "a freed path is not named again";
        if (c.following) {
            EXPECT_EQ(script::get(walker, Builtin::path_index), -1) << "ended before it was freed";
        }
        gml::value_init_real(walker->Slot(gml::kVarPersistent), 0);
        gml::instance_destroy(walker);
        gml::value_init_real(&gml::room_persistent_global(), 0);
    }
}

}  // namespace
