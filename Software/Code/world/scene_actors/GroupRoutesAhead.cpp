/*
 * Plans grid paths for waiting characters before they are sent, and starts them later without
 * planning again. plan_group_route_ahead plans at most one route a call and records what it was
 * made from; send_along_route starts that route if character, path and grid still match the
 * record, and otherwise plans on the spot. The routes, the grid copy and a count live in one
 * static table, which forget_routes_ahead empties. The planned points stay in the character's own
 * walk_path, and the table holds only the path's id and point count.
 */
#include "Software/Code/world/scene_actors/GroupRoutesAhead.h"

#include <cstdint>
#include <vector>

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// Both comparisons with it are strict, so a character at exactly 480 belongs to neither group.
constexpr double kSplitX = 480;

// What a route made ahead was made from, and what the plan left.
struct RouteAhead {
    int32_t npc = -1;
    double x = 0, y = 0, goalX = 0, goalY = 0, path = -1;
    bool found = false;
    // Checked in place of the points themselves: a path rewritten with another count no longer
    // matches. -1 marks a path that could not be looked up.
    int32_t points = 0;
};

// The grid the routes were planned on: its id, its layout and its cells.
struct GridCopy {
    double id = -1;
    int32_t left = 0, top = 0, columns = 0, rows = 0, width = 0, height = 0;
    std::vector<uint8_t> cells;
};

struct RoutesAhead {
    GridCopy grid;
    std::vector<RouteAhead> routes;
    // Counts sends that used a record, those with no way found included.
    int startedAhead = 0;
};

RoutesAhead& routes_ahead()
{
    static RoutesAhead routes;
    return routes;
}

gml::MotionGrid* grid_of(double id)
{
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    return registry ? registry->MotionGrids().Get(static_cast<int32_t>(id)) : nullptr;
}

gml::Path* path_of(double id)
{
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    return registry ? registry->GetPath(static_cast<int32_t>(id)) : nullptr;
}

void copy_grid(double id, const gml::MotionGrid& grid, GridCopy& copy)
{
    copy.id = id;
    copy.left = grid.left;
    copy.top = grid.top;
    copy.columns = grid.hcells;
    copy.rows = grid.vcells;
    copy.width = grid.cellWidth;
    copy.height = grid.cellHeight;
    copy.cells = grid.Cells();
}

bool same_grid(double id, const gml::MotionGrid& grid, const GridCopy& copy)
{
    // An id alone is not enough, since cells can change under the same id; one changed cell makes
    // the grids differ.
    return copy.id == id && copy.left == grid.left && copy.top == grid.top && copy.columns == grid.hcells &&
           copy.rows == grid.vcells && copy.width == grid.cellWidth && copy.height == grid.cellHeight &&
           copy.cells == grid.Cells();
}

// Whether the room plans on the grid the routes were made on, with the
// same cells.
bool grid_unchanged()
{
    const double id = global_number(GlobalSlot::path_grid);
    const gml::MotionGrid* grid = grid_of(id);
    return grid != nullptr && same_grid(id, *grid, routes_ahead().grid);
}

bool in_group(gml::GMLInstance* npc, bool left)
{
    const double x = get(npc, Builtin::x);
    return left ? x < kSplitX : x > kSplitX;
}

const RouteAhead* route_of(gml::GMLInstance* npc)
{
    // The pointer leads into the vector, so it holds only until routes is next added to or
    // cleared.
    for (const RouteAhead& route : routes_ahead().routes)
        if (route.npc == npc->id) return &route;
    return nullptr;
}

// Whether the route made ahead for the character still holds: it waits
// where it was, for the same post, with the same path, untouched and not
// running.
bool still_usable(gml::GMLInstance* npc, const RouteAhead& route)
{
    // Exact comparison works here because the record copied these same variables; any move or new
    // goal makes them differ.
    if (get(npc, Builtin::x) != route.x || get(npc, Builtin::y) != route.y ||
        get(npc, VariableId::goal_x) != route.goalX || get(npc, VariableId::goal_y) != route.goalY ||
        get(npc, VariableId::walk_path) != route.path || get(npc, Builtin::path_index) >= 0.0)
        return false;
    const gml::Path* path = path_of(route.path);
    return path != nullptr && path->Count() == route.points;
}

void plan_ahead(gml::GMLInstance* npc)
{
    RoutesAhead& ahead = routes_ahead();
    RouteAhead route{npc->id,
                     get(npc, Builtin::x),
                     get(npc, Builtin::y),
                     get(npc, VariableId::goal_x),
                     get(npc, VariableId::goal_y),
                     get(npc, VariableId::walk_path)};
    Value grid(global_number(GlobalSlot::path_grid)), path(route.path), sx(route.x), sy(route.y), gx(route.goalX),
        gy(route.goalY), diagonal(1.0), found;
    gml::mp_grid_path(found.out(), grid.get(), path.get(), sx.get(), sy.get(), gx.get(), gy.get(), diagonal.get());
    // A failed plan is recorded too. still_usable does not look at found, so the same hopeless
    // route is not planned again on each call.
    route.found = found.Number() > 0.0;
    const gml::Path* planned = path_of(route.path);
    route.points = planned != nullptr ? planned->Count() : -1;
    for (RouteAhead& held : ahead.routes) {
        if (held.npc == route.npc) {
            held = route;
            return;
        }
    }
    ahead.routes.push_back(route);
}

}  // namespace

namespace qwv2::level_objects {

void plan_group_route_ahead(bool left)
{
    RoutesAhead& ahead = routes_ahead();
    const double id = global_number(GlobalSlot::path_grid);
    gml::MotionGrid* grid = grid_of(id);
    if (grid == nullptr) return;
    if (!same_grid(id, *grid, ahead.grid)) {
        // A new or changed grid: every route made on the old one goes.
        ahead.routes.clear();
        copy_grid(id, *grid, ahead.grid);
    }
    gml::GMLInstance* next = nullptr;
    // with_object visits every character, so the first test skips the rest once one is chosen. A
    // group of five with no routes needs five calls.
    with_object(ObjectId::objArmedNpcWithAmmo, [&next, left](gml::GMLInstance* npc) {
        if (next != nullptr || !in_group(npc, left) || get(npc, Builtin::path_index) >= 0.0) return;
        const RouteAhead* route = route_of(npc);
        if (route == nullptr || !still_usable(npc, *route)) next = npc;
    });
    if (next != nullptr) plan_ahead(next);
}

void send_along_route(gml::GMLInstance* npc, double speed)
{
    const RouteAhead* route = route_of(npc);
    // The grid test comes last, as it compares every cell and is reached only when the cheaper
    // ones hold.
    if (route == nullptr || !still_usable(npc, *route) || !grid_unchanged()) {
        grid_path_to(npc, get(npc, VariableId::walk_path), get(npc, VariableId::goal_x), get(npc, VariableId::goal_y),
                     speed);
        return;
    }
    ++routes_ahead().startedAhead;
    // The plan made ahead found no way, so no path is started and only alert_state is cleared.
    if (!route->found) {
        set(npc, VariableId::alert_state, 0.0);
        return;
    }
    // End action 0 stops at the last point, and absolute 1 runs the path at its planned room
    // coordinates instead of shifting it to the character.
    Value path(route->path), s(speed), endAction(0.0), absolute(1.0), ignored;
    gml::path_start(ignored.out(), npc, path.get(), s.get(), endAction.get(), absolute.get());
}

void forget_routes_ahead()
{
    RoutesAhead& ahead = routes_ahead();
    ahead.routes.clear();
    ahead.grid = GridCopy{};
    ahead.startedAhead = 0;
}

int routes_started_ahead() { return routes_ahead().startedAhead; }

}  // namespace qwv2::level_objects
