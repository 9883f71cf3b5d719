/*
 * Lets scripts build a motion grid, block the cells that instances cover, and search it for a
 * route. Scripts hold a grid only by its id, and the functions that clear, mark or search turn
 * that id back into a grid through find_grid, stopping early when it yields null. Marking an
 * object or an instance ends in mp_grid_mark_instance, which writes cell values that FindPath
 * later works over. The usual order is therefore create, add instances, then search, with a clear
 * before marking again if instances have moved.
 */
#include "runekiln/lib/builtins/GridBuiltins.h"

#include <algorithm>
#include <cmath>

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/paths/Path.h"

namespace gml {

namespace {

// Null when there is no registry or the pool has no grid for the id, so callers test one pointer
// for both cases.
MotionGrid* find_grid(const GMLValue* id)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->MotionGrids().Get(arg_int(id)) : nullptr;
}

// Rounds up before the conversion to 32 bits: 2.1 gives 3 and -2.1 gives -2.
int32_t arg_ceil(const GMLValue* value) { return truncate_to_int32(std::ceil(arg_real(value))); }

// Whether the shape's corner box (edges inclusive) meets the rectangle of the
// pixels x1 <= x < x2, y1 <= y < y2; a rectangle that only touches the box's
// far edge does not meet it.
bool corner_box_meets(const CollisionShape& shape, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    return shape.cornerLeft < x2 && shape.cornerRight >= x1 && shape.cornerTop < y2 && shape.cornerBottom >= y1;
}

}  // namespace

GMLValue* mp_grid_create(GMLValue* result, const GMLValue* left, const GMLValue* top, const GMLValue* hcells,
                         const GMLValue* vcells, const GMLValue* cellWidth, const GMLValue* cellHeight)
{
    HandleRegistry& registry = HandleRegistry::Get();
    MotionGrid* grid = registry.MotionGrids().Create();
    // Position and counts go through arg_ceil but cell sizes through arg_int, so a width of 16.5
    // becomes 16 while a column count of 16.5 becomes 17.
    grid->Create(arg_ceil(left), arg_ceil(top), arg_ceil(hcells), arg_ceil(vcells), arg_int(cellWidth),
                 arg_int(cellHeight));
    return value_from_grid(result, grid);
}

GMLValue* mp_grid_destroy(GMLValue* result, const GMLValue* grid)
{
    HandleRegistry::Get().MotionGrids().Free(arg_int(grid));
    return neutral_result(result);
}

GMLValue* mp_grid_clear_all(GMLValue* result, const GMLValue* grid)
{
    if (MotionGrid* g = find_grid(grid)) g->ClearCells();
    return neutral_result(result);
}

// Only ever writes 1 into cells, so marks from several instances add up and nothing here unmarks a
// cell.
void mp_grid_mark_instance(MotionGrid& grid, GMLInstance* instance)
{
    CollisionManager* collision = CollisionManager::Instance();
    // The flush comes before the shape is fetched and its corners are updated, so any change the
    // flush makes is already in the box tested below.
    if (collision) collision->FlushDirty();
    GMLInstanceCore* core = instance ? instance->core : nullptr;
    if (!core || !core->shape) return;
    CollisionShape& shape = *core->shape;
    shape.UpdateCorners();
    const int64_t cw = grid.cellWidth;
    const int64_t ch = grid.cellHeight;
    // Cells of no width or height cover nothing (and cannot be divided by).
    if (cw == 0 || ch == 0) return;
    // The range is a rough cut around the box, and corner_box_meets decides each cell. With left
    // 0, cell width 32, 20 columns and a box from 70 to 100, firstColumn is 1 and endColumn is 4.
    // Columns 1 to 3 are tested; column 1 (32 to 64) misses, and columns 2 and 3 are marked.
    const int64_t firstColumn = std::max<int64_t>(0, (shape.cornerLeft - static_cast<int64_t>(grid.left)) / cw - 1);
    const int64_t endColumn =
        std::min<int64_t>(grid.hcells - 1, (shape.cornerRight - static_cast<int64_t>(grid.left)) / cw + 1);
    const int64_t firstRow = std::max<int64_t>(0, (shape.cornerTop - static_cast<int64_t>(grid.top)) / ch - 1);
    const int64_t endRow =
        std::min<int64_t>(grid.vcells - 1, (shape.cornerBottom - static_cast<int64_t>(grid.top)) / ch + 1);
    for (int64_t i = firstColumn; i < endColumn; ++i) {
        for (int64_t j = firstRow; j < endRow; ++j) {
            const int64_t x1 = grid.left + cw * i;
            const int64_t y1 = grid.top + ch * j;
            if (corner_box_meets(shape, x1, y1, x1 + cw, y1 + ch))
                grid.SetCell(static_cast<int32_t>(i), static_cast<int32_t>(j), 1);
        }
    }
}

GMLValue* mp_grid_add_instances(GMLValue* result, const GMLValue* grid, const GMLValue* objectOrId, const GMLValue*)
{
    MotionGrid* g = find_grid(grid);
    if (!g) return neutral_result(result);
    const int32_t n = arg_int(objectOrId);
    // Object indexes are tried first, then instance ids above 99999. A number from object_count()
    // up to 99999 matches neither branch and marks nothing. The unsigned cast sends negative
    // numbers into the second branch too, where value_to_instance has the say.
    if (n >= 0 && n < object_count()) {
        GMLObject* object = value_to_object(objectOrId);
        if (!object) return neutral_result(result);
        for (ScopedInstanceWalk walk(object->instances); walk.HasMore(); walk.Advance())
            mp_grid_mark_instance(*g, walk.Current());
    } else if (static_cast<uint32_t>(n) > 99999u) {
        if (GMLInstance* instance = value_to_instance(objectOrId)) mp_grid_mark_instance(*g, instance);
    }
    return neutral_result(result);
}

GMLValue* mp_grid_path(GMLValue* result, const GMLValue* grid, const GMLValue* path, const GMLValue* xstart,
                       const GMLValue* ystart, const GMLValue* xgoal, const GMLValue* ygoal, const GMLValue*)
{
    MotionGrid* g = find_grid(grid);
    HandleRegistry* registry = HandleRegistry::Instance();
    Path* p = registry ? registry->GetPath(arg_int(path)) : nullptr;
    if (!g || !p) return neutral_result(result);
    // The route goes into the path the caller named, not a new one, and the coordinates are passed
    // as reals without rounding.
    const bool found = g->FindPath(*p, arg_real(xstart), arg_real(ystart), arg_real(xgoal), arg_real(ygoal));
    return value_init_real(result, found ? 1.0 : 0.0);
}

}  // namespace gml
