/*
 * Builds the level's motion grid, sends instances along routes on it and manages the path resource
 * an instance owns. path_grid_build must run before planning, and again when a door's solidity
 * changes, because it reads that once. The route functions end the running path, plan into the
 * given path and start it; two of them first probe for free space around the goal at doubled
 * scale. chase_state carries the outcome to the caller. own_path_create and own_path_free form a
 * pair, with own_path_room_end deciding whether leaving a room frees the path.
 */
#include "Software/Code/kit/paths/GridPaths.h"

#include <numbers>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxSineTable.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGridCellSize = 16.0;
constexpr double kGridDefaultSpeed = 2.5;
constexpr double kGridNearPointSpeed = 3.0;
constexpr double kGridWalkSpeed = 1.0;
constexpr double kGridJitter = 24.0;

// Rows 1-9 of the blocking objects: every live instance.
constexpr ObjectId kBlockingObjects[] = {
    ObjectId::objWall,         ObjectId::objExitVehicle,   ObjectId::objPathBlockerA,
    ObjectId::objPathBlockerB, ObjectId::objPathBlockerC,  ObjectId::objPathBlockerD,
    ObjectId::objSightBlocker, ObjectId::objWallSecondary, ObjectId::objSolidObstacle,
};
// Rows 10-11: each instance that is solid when the grid is built.
constexpr ObjectId kDoors[] = {ObjectId::objSwingDoorB, ObjectId::objSwingDoorA};

// A number alone proves nothing, since it may be an unset value or the id of a destroyed grid, so
// the registry is asked too.
bool grid_is_live(const GMLValue* held)
{
    if (gml::value_tag(held) != gml::ValueTag::Real) return false;
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    return registry && registry->MotionGrids().Get(gml::truncate_to_int32(gml::value_number(held))) != nullptr;
}

// Takes an object, which blocks for all its instances, or a single instance id, as the doors need.
// Precise 1 marks cells by collision shape instead of bounding box.
void add_instances(double grid, double objectOrId)
{
    Value g(grid), what(objectOrId), precise(1.0), ignored;
    gml::mp_grid_add_instances(ignored.out(), g.get(), what.get(), precise.get());
}

// The route is written into the path resource itself, which is why callers end a running path
// first. The result is false when the grid has no route.
bool plan(GMLInstance* self, double path, double goalX, double goalY)
{
    Value grid(global_number(GlobalSlot::path_grid)), p(path), sx(get(self, Builtin::x)), sy(get(self, Builtin::y)),
        gx(goalX), gy(goalY), diagonal(1.0), found;
    gml::mp_grid_path(found.out(), grid.get(), p.get(), sx.get(), sy.get(), gx.get(), gy.get(), diagonal.get());
    return found.Number() == 1.0;
}

void start(GMLInstance* self, double path, double speed)
{
    Value p(path), s(speed), endAction(0.0), absolute(1.0), ignored;
    gml::path_start(ignored.out(), self, p.get(), s.get(), endAction.get(), absolute.get());
}

void end_current_path(GMLInstance* self)
{
    if (get(self, Builtin::path_index) >= 0.0) {
        Value ignored;
        gml::path_end(ignored.out(), self);
    }
}

void set_scale(GMLInstance* self, double scale)
{
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
}

// x and y hold a candidate even when free is false: grid_path_start uses it regardless, while
// grid_path_start_near_point looks only at free.
struct RingResult {
    double x;
    double y;
    bool free;
};

// Radii 1, 6 and 11, eight directions from the start angle each, read from
// the sine table; the first free candidate, else the last one tried.
RingResult ring_search(GMLInstance* self, double x, double y, double startAngle)
{
    RingResult candidate{x, y, false};
    for (double r = 1.0; r < 16.0; r += 5.0) {
        for (int k = 0; k < 8; ++k) {
            // Steps of 45 degrees. With start angle 0, k 2 and r 6 the candidate lies 6 pixels
            // below (x, y). Callers pass a random start angle, so instances sharing a goal tend to
            // try different sides first.
            const float angle = static_cast<float>(startAngle + k * std::numbers::pi / 4.0);
            candidate.x = x + static_cast<double>(TxTableCosine(angle)) * r;
            candidate.y = y + static_cast<double>(TxTableSine(angle)) * r;
            if (place_free_at(self, candidate.x, candidate.y)) {
                candidate.free = true;
                return candidate;
            }
        }
    }
    return candidate;
}

}  // namespace

void path_grid_build()
{
    GMLValue* held = global(GlobalSlot::path_grid);
    // Building again would otherwise leak the old grid, as its id is overwritten below.
    if (grid_is_live(held)) {
        Value ignored;
        gml::mp_grid_destroy(ignored.out(), held);
    }
    // One cell per 16 pixels: a room of 640 by 480 gives 40 columns and 30 rows.
    Value left(0.0), top(0.0), columns(gml::value_number(&gml::room_width_global()) / kGridCellSize),
        rows(gml::value_number(&gml::room_height_global()) / kGridCellSize), cell(kGridCellSize), grid;
    gml::mp_grid_create(grid.out(), left.get(), top.get(), columns.get(), rows.get(), cell.get(), cell.get());
    gml::value_set(held, grid.get());
    const double id = grid.Number();
    for (ObjectId object : kBlockingObjects) add_instances(id, qwv2::catalogue::ToIndex(object));
    for (ObjectId door : kDoors) {
        // Doors are added by instance id, not by object, so that an open door does not block
        // because another of its kind is shut.
        with_object(door, [id](GMLInstance* instance) {
            if (get(instance, Builtin::solid) == 1.0) add_instances(id, get(instance, Builtin::id));
        });
    }
}

GMLValue* path_grid_build(GMLValue* result, GMLInstance*, GMLInstance*)
{
    path_grid_build();
    return gml::value_init_real(result, 0.0);
}

void grid_path_start(GMLInstance* self, double path, double x, double y, double speed)
{
    end_current_path(self);
    // The doubled mask makes the ring search ask for clearance around the goal. It has to be set
    // before the search and undone on every way out.
    set_scale(self, 2.0);
    const double startAngle = gml::random_real(2.0 * std::numbers::pi);
    // The goal is used even if no candidate was free; the grid then decides whether it can be
    // reached.
    const RingResult goal = ring_search(self, x, y, startAngle);
    set(self, VariableId::chase_state, 3.0);
    // chase_state is already 3 here and stays so when both plans fail, in which case the instance
    // has no running path.
    if (plan(self, path, goal.x, goal.y)) {
        set(self, VariableId::walk_sprite_chosen, 0.0);
        start(self, path, speed);
    } else if (GMLInstance* marker = first_instance(ObjectId::objPlayerOverlayToggle)) {
        // Fallback when the goal cannot be reached: a route to the first marker instance, whose
        // glow is raised only if that route exists.
        if (plan(self, path, get(marker, Builtin::x), get(marker, Builtin::y))) {
            set(self, VariableId::walk_sprite_chosen, 0.0);
            set(marker, VariableId::glow, 1.0);
            start(self, path, speed);
        }
    }
    set_scale(self, 1.0);
}

void grid_path_start_default(GMLInstance* self, double path, double x, double y)
{
    grid_path_start(self, path, x, y, kGridDefaultSpeed);
}

// Made open so that the route ends at its last point instead of leading back to the first. An id
// already in own_path is overwritten, not freed.
void own_path_create(GMLInstance* self)
{
    Value path, closed(0.0), ignored;
    gml::path_add(path.out());
    gml::path_set_closed(ignored.out(), path.get(), closed.get());
    gml::value_set(slot(self, VariableId::own_path), path.get());
}

void own_path_free(GMLInstance* self, GMLInstance*)
{
    const double path = get(self, VariableId::own_path);
    Value live, ignored;
    gml::path_exists(live.out(), Value(path).get());
    // Ids of 0 and below count as no path. The -1 stored at the end makes a second call stop here,
    // so the path is never deleted twice.
    if (path <= 0.0 || live.Number() <= 0.0) return;
    // Ended before the deletion so that the instance is not left following a deleted path. A
    // different running path is left alone.
    if (get(self, Builtin::path_index) == path) end_current_path(self);
    gml::path_delete(ignored.out(), Value(path).get());
    set(self, VariableId::own_path, -1.0);
}

void own_path_room_end(GMLInstance* self, GMLInstance* other)
{
    // A persistent instance goes on into the next room and still needs its path.
    if (gml::value_number(self->Slot(gml::kVarPersistent)) != 0.0) return;
    // A persistent room is kept with its instances, which will use their paths again on return.
    if (gml::value_number(&gml::room_persistent_global()) != 0.0) return;
    own_path_free(self, other);
}

GMLValue* grid_path_start(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* path, const GMLValue* x,
                          const GMLValue* y, const GMLValue* speed)
{
    grid_path_start(self, gml::value_number(path), gml::value_number(x), gml::value_number(y),
                    gml::value_number(speed));
    return gml::value_init_real(result, 0.0);
}

GMLValue* grid_path_start_default(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* path,
                                  const GMLValue* x, const GMLValue* y)
{
    grid_path_start_default(self, gml::value_number(path), gml::value_number(x), gml::value_number(y));
    return gml::value_init_real(result, 0.0);
}

GMLValue* grid_path_start_near_point(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* path,
                                     const GMLValue* x, const GMLValue* y)
{
    const double p = gml::value_number(path), tx = gml::value_number(x), ty = gml::value_number(y);
    end_current_path(self);
    set_scale(self, 2.0);
    const double startAngle = gml::random_real(2.0 * std::numbers::pi);
    // The ring search serves only as a test for space near the point; its candidate is not the
    // goal. When nothing is free no path is started and chase_state keeps its value.
    if (ring_search(self, tx, ty, startAngle).free) {
        // The goal is the point itself shifted by up to 12 pixels on each axis: for y 200, a draw
        // of 6 gives 194.
        const double jitterY = gml::random_real(kGridJitter);
        const double jitterX = gml::random_real(kGridJitter);
        if (plan(self, p, tx - kGridJitter / 2.0 + jitterX, ty - kGridJitter / 2.0 + jitterY))
            start(self, p, kGridNearPointSpeed);
        else set(self, VariableId::chase_state, 0.0);
    }
    set_scale(self, 1.0);
    return gml::value_init_real(result, 0.0);
}

// Plans straight to the given point, with no search for space and no change of scale. If there is
// no route the old path has still been ended, and chase_state becomes 0.
GMLValue* grid_path_walk_to(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* path, const GMLValue* x,
                            const GMLValue* y)
{
    const double p = gml::value_number(path);
    end_current_path(self);
    if (plan(self, p, gml::value_number(x), gml::value_number(y))) start(self, p, kGridWalkSpeed);
    else set(self, VariableId::chase_state, 0.0);
    return gml::value_init_real(result, 0.0);
}
