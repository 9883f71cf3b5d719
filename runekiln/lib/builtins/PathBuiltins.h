// Path built-ins over the path pool, and the built-ins that start and end
// an instance's path motion. A path argument that names no path makes the
// built-in do nothing and return its neutral value (0; the point getters
// answer 0). Point numbers count from the oldest point (point 0).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;

// The new path's id; -1 when no path was made.
GMLValue* path_add(GMLValue* result);
GMLValue* path_add_point(GMLValue* result, const GMLValue* path, const GMLValue* x, const GMLValue* y,
                         const GMLValue* speed);
// Only for n below the point count.
GMLValue* path_change_point(GMLValue* result, const GMLValue* path, const GMLValue* n, const GMLValue* x,
                            const GMLValue* y, const GMLValue* speed);
GMLValue* path_get_point_x(GMLValue* result, const GMLValue* path, const GMLValue* n);
GMLValue* path_get_point_y(GMLValue* result, const GMLValue* path, const GMLValue* n);
GMLValue* path_set_closed(GMLValue* result, const GMLValue* path, const GMLValue* closed);
GMLValue* path_set_kind(GMLValue* result, const GMLValue* path, const GMLValue* kind);
GMLValue* path_set_precision(GMLValue* result, const GMLValue* path, const GMLValue* precision);
// A new path holding a copy of the source; its id, or -1 when the source
// names no path.
GMLValue* path_duplicate(GMLValue* result, const GMLValue* path);
GMLValue* path_exists(GMLValue* result, const GMLValue* path);
// Path 0 is made at start and is never deleted.
GMLValue* path_delete(GMLValue* result, const GMLValue* path);

// Prepares the path, then sets self's path_index, path_speed and
// path_position (0), in that order, as script assignments. The end action
// and the absolute flag are not used: the instance stops at the path's end.
GMLValue* path_start(GMLValue* result, GMLInstance* self, const GMLValue* path, const GMLValue* speed,
                     const GMLValue* endAction, const GMLValue* absolute);
// When self follows a live path: path_index -1, path_speed 0,
// path_position 0, then speed 0. Otherwise nothing changes.
GMLValue* path_end(GMLValue* result, GMLInstance* self);

}  // namespace gml
