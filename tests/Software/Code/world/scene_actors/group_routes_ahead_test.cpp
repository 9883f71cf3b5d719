// The set piece's routes planned ahead: a route made ahead and then started
// is the route a fresh plan gives; any change to what it was made from (the
// character moved, its post moved, its path started, the grid's cells or
// the grid itself) makes the bring-in plan afresh; a post no route reaches
// leaves the character calm either way; and the plans come one a call, the
// host making them while it talks.
#include <vector>

#include "Software/Code/kit/paths/GridPaths.h"
#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_actors/GroupRoutesAhead.h"
#include "Software/Code/world/scene_actors/SetPieceHost.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/paths/Path.h"

namespace qwv2 {
// Checks routes made ahead against routes planned on the spot. Each test places walls, builds the
// path grid from them and puts characters with posts in the room, then calls the planner or the
// host's step by hand. FreshRoute plans the same trip on a path of its own and gives the expected
// points, so it has to run after the last change to character or grid and before the route is
// started. The plans and the count of those used live outside the fixture, which is why
// forget_routes_ahead comes before each scenario.
SubsystemTables scene_actors_registrations();
}  // namespace qwv2

namespace group_routes_ahead_test {

using namespace exitworld;
using gml::script::get;
using gml::script::set;
using qwv2::level_objects::forget_routes_ahead;
using qwv2::level_objects::plan_group_route_ahead;
using qwv2::level_objects::routes_started_ahead;
using qwv2::level_objects::send_along_route;

constexpr qwv2::SubsystemTablesFunction kRouteSubsystems[] = {&qwv2::scene_actors_registrations};

// The defaulted comparison is exact, with no tolerance: two routes count as equal only if every
// coordinate matches as a double.
struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

class GroupRoutesAhead : public SceneRoom {
protected:
    GroupRoutesAhead() : SceneRoom(kRouteSubsystems) {}
    void SetUp() override
    {
        SceneRoom::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it is asked
        // for here before walls are placed in a room that may not be ready.
        if (HasFatalFailure()) return;
        // A wall across the middle with a gap at its top: routes bend.
        for (double y = 64; y < 360; y += 16) Put(ObjectId::objWall, 304, y);
        // The walls have to stand before the grid is built.
        path_grid_build();
        forget_routes_ahead();
    }
    static gml::GMLInstance* Npc(double x, double y, double goalX, double goalY)
    {
        gml::GMLInstance* npc = Put(ObjectId::objArmedNpcWithAmmo, x, y);
        set(npc, Builtin::visible, 0.0);
        SetVar(npc, VariableId::goal_x, goalX);
        SetVar(npc, VariableId::goal_y, goalY);
        return npc;
    }
    static std::vector<Point> Points(double path)
    {
        // A handle with no path gives an empty list instead of a crash, so a missing path and an
        // empty route look alike to the caller.
        const gml::Path* p = gml::HandleRegistry::Instance()->GetPath(static_cast<int32_t>(path));
        std::vector<Point> points;
        for (int32_t n = 0; p != nullptr && n < p->Count(); ++n) points.push_back({p->GetPoint(n).x, p->GetPoint(n).y});
        return points;
    }
    // The route a fresh plan gives from the character's place to its post.
    static std::vector<Point> FreshRoute(gml::GMLInstance* npc)
    {
        Value path, ignored;
        // A temporary path takes the plan, so the character's own walk_path stays untouched; it is
        // deleted once its points are copied.
        gml::path_add(path.out());
        // Diagonal steps are allowed here; the setting must agree with the one behind
        // send_along_route, or the same trip would give different points.
        Value grid(Get(GlobalSlot::path_grid)), sx(X(npc)), sy(Y(npc)), gx(Var(npc, VariableId::goal_x)),
            gy(Var(npc, VariableId::goal_y)), diagonal(1.0), found;
        gml::mp_grid_path(found.out(), grid.get(), path.get(), sx.get(), sy.get(), gx.get(), gy.get(), diagonal.get());
        std::vector<Point> points = Points(path.Number());
        gml::path_delete(ignored.out(), path.get());
        return points;
    }
};

TEST_F(GroupRoutesAhead, TheRouteStartedIsAFreshPlansWhateverChangedSinceItWasMadeAhead)
{
    enum class Change { None, MovedHalfAPixel, PostMoved, PathStarted, CellBlocked, GridRebuilt };
    struct Case {
        const char* name;
        Change change;
        bool ahead;  // the route made ahead is the one started
    };
    const Case cases[] = {
        {"nothing changed", Change::None, true},
        {"the character moved half a pixel", Change::MovedHalfAPixel, false},
        {"its post moved", Change::PostMoved, false},
        {"its path was started meanwhile", Change::PathStarted, false},
        {"a cell of the grid was blocked", Change::CellBlocked, false},
        {"the grid was built again", Change::GridRebuilt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget_routes_ahead();
        gml::GMLInstance* npc = Npc(100, 300, 500, 300);
        // The plan is made before the change, so that the bring-in meets a route that may be out
        // of date.
        plan_group_route_ahead(true);
        switch (c.change) {
        case Change::None:
            break;
        case Change::MovedHalfAPixel:
            // Half a pixel shows that the place is compared exactly: rounded down to whole pixels,
            // 100.5 would still pass for 100.
            MoveTo(npc, 100.5, 300);
            break;
        case Change::PostMoved:
            SetVar(npc, VariableId::goal_y, 200);
            break;
        case Change::PathStarted: {
            Value path(Var(npc, VariableId::walk_path)), speed(1.0), end(0.0), absolute(1.0), ignored;
            gml::path_start(ignored.out(), npc, path.get(), speed.get(), end.get(), absolute.get());
            break;
        }
        // The cell is changed inside the existing grid and the handle in path_grid stays the same,
        // so comparing handles alone would not notice it.
        case Change::CellBlocked:
            // A cell of the gap above the wall, on the way round it.
            gml::HandleRegistry::Instance()
                ->MotionGrids()
                .Get(static_cast<int32_t>(Get(GlobalSlot::path_grid)))
                ->SetCell(19, 2, 1);
            break;
        case Change::GridRebuilt:
            // This wall continues the column from 64 up to 48. The gap must not close altogether,
            // since the check below needs a route of more than two points.
            Put(ObjectId::objWall, 304, 48);
            path_grid_build();
            break;
        }
        // Taken after the change, from the character's present place, post and grid, and before
        // the start, which may move the character. The size check also keeps two empty routes from
        // passing as equal.
        const std::vector<Point> fresh = FreshRoute(npc);
        ASSERT_GT(fresh.size(), 2u) << "the route bends round the wall";
        const int before = routes_started_ahead();
        send_along_route(npc, 1.0);
        EXPECT_EQ(routes_started_ahead() - before, c.ahead ? 1 : 0);
        EXPECT_EQ(get(npc, Builtin::path_index), Var(npc, VariableId::walk_path)) << "the route is running";
        EXPECT_EQ(Points(Var(npc, VariableId::walk_path)), fresh);
        DestroyAll(ObjectId::objArmedNpcWithAmmo);
        // The extra wall is taken away with the rest, the column from 64 down is put back, and the
        // grid is built again to match.
        if (c.change == Change::GridRebuilt) {
            DestroyAll(ObjectId::objWall);
            for (double y = 64; y < 360; y += 16) Put(ObjectId::objWall, 304, y);
            path_grid_build();
        }
    }
}

TEST_F(GroupRoutesAhead, APostNoRouteReachesLeavesTheCharacterCalmEitherWay)
{
    // A post walled in on every side.
    for (double x = 448; x <= 496; x += 16)
        for (double y = 96; y <= 144; y += 16)
            if (x != 472 || y != 120) Put(ObjectId::objWall, x - 8, y - 8);
    // The grid from SetUp was built before these walls stood, so it has to be built again to count
    // them.
    path_grid_build();
    for (bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "made ahead" : "planned at the bring-in");
        forget_routes_ahead();
        gml::GMLInstance* npc = Npc(100, 300, 472, 120);
        // Starting from 3 makes the 0 expected below the work of send_along_route.
        SetVar(npc, VariableId::alert_state, 3);
        if (ahead) plan_group_route_ahead(true);
        send_along_route(npc, 1.0);
        // The count rises to 1 although nobody walks: a plan that found no route is still a plan
        // made ahead and is used as such. In the second pass it reads 0, so forget_routes_ahead
        // also clears the count.
        EXPECT_EQ(routes_started_ahead(), ahead ? 1 : 0);
        EXPECT_EQ(Var(npc, VariableId::alert_state), 0);
        EXPECT_LT(get(npc, Builtin::path_index), 0) << "no route, no walk";
        DestroyAll(ObjectId::objArmedNpcWithAmmo);
    }
}

TEST_F(GroupRoutesAhead, TheHostPlansOneRouteAStepWhileItTalksAndStartsThemAtTheBringIn)
{
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, 480, 176);
    PutPlayer(ObjectId::objPlayerWalker, 480, 232, 12);
    std::vector<gml::GMLInstance*> left;
    // Places and posts differ for each character, so a route handed to the wrong one would show:
    // the first goes from 100, 300 to 500, 100 and the last from 180, 300 to 500, 140.
    for (int i = 0; i < 3; ++i) left.push_back(Npc(100 + 40 * i, 300, 500, 100 + 20 * i));
    gml::GMLInstance* right = Npc(600, 300, 560, 40);
    SetVar(host, VariableId::scene_state, 2);
    SetVar(host, VariableId::talk_index, 7);
    Put(ObjectId::objDialogueController, 0, 0);  // the talk still runs
    set_piece_host_step(host, host);
    set_piece_host_step(host, host);
    EXPECT_EQ(Var(host, VariableId::scene_state), 2);
    // With the dialogue controller gone, the next step leaves state 2. The expected routes are
    // taken before it, while the characters still stand at their starting places.
    DestroyAll(ObjectId::objDialogueController);
    std::vector<std::vector<Point>> fresh;
    for (gml::GMLInstance* npc : left) fresh.push_back(FreshRoute(npc));
    set_piece_host_step(host, host);
    EXPECT_EQ(Var(host, VariableId::scene_state), 3);
    EXPECT_EQ(routes_started_ahead(), 2) << "two talk steps, two routes made ahead; the third planned then";
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(Points(Var(left[i], VariableId::walk_path)), fresh[i]);
    EXPECT_LT(get(right, Builtin::path_index), 0);
    set_piece_host_step(host, host);
    EXPECT_EQ(routes_started_ahead(), 2) << "the left group's are running: no more plans for it";
    (void)right;
}

}  // namespace group_routes_ahead_test
