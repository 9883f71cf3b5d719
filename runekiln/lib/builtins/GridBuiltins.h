// Motion-grid built-ins over the motion-grid pool. A grid or path argument
// that names nothing makes the built-in do nothing and return 0.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class MotionGrid;
class GMLInstance;

// A new grid; left, top and the column and row counts are taken up to the
// next whole number, the cell sizes truncated. Returns the grid's id.
GMLValue* mp_grid_create(GMLValue* result, const GMLValue* left, const GMLValue* top, const GMLValue* hcells,
                         const GMLValue* vcells, const GMLValue* cellWidth, const GMLValue* cellHeight);
GMLValue* mp_grid_destroy(GMLValue* result, const GMLValue* grid);
GMLValue* mp_grid_clear_all(GMLValue* result, const GMLValue* grid);
// Forbids the cells that the collision shapes of the named instances meet:
// every instance of an object (its own and its descendants'), or the one
// instance of an id. The precise flag is not used.
GMLValue* mp_grid_add_instances(GMLValue* result, const GMLValue* grid, const GMLValue* objectOrId,
                                const GMLValue* precise);
// 1 when a route was found and written into the path, else 0. Diagonal
// moves are always allowed.
GMLValue* mp_grid_path(GMLValue* result, const GMLValue* grid, const GMLValue* path, const GMLValue* xstart,
                       const GMLValue* ystart, const GMLValue* xgoal, const GMLValue* ygoal,
                       const GMLValue* allowDiagonal);

// Forbids the cells of one instance's collision shape (nothing when the
// instance has no shape). The cells tested run from one before the box's
// first cell up to, but not including, one after its last cell, and never
// include the grid's last column or last row.
void mp_grid_mark_instance(MotionGrid& grid, GMLInstance* instance);

}  // namespace gml
