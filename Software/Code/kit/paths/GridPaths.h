// The room's motion-planning grid (global.path_grid) and the helpers that
// plan a path on it and start it on the calling instance. Every path is
// planned from the caller's position with diagonal moves and started with
// end action 0 (stop at the end), absolute.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

// Builds a new grid of 16-pixel cells over the room, blocks the cells of
// the blocking objects (swing doors only while solid) and keeps its id in
// global.path_grid. A live grid held there before is destroyed first.
GMLValue* path_grid_build(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* grid_path_start(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* path,
                          const GMLValue* x, const GMLValue* y, const GMLValue* speed);
GMLValue* grid_path_start_default(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* path,
                                  const GMLValue* x, const GMLValue* y);
GMLValue* grid_path_start_near_point(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* path,
                                     const GMLValue* x, const GMLValue* y);
GMLValue* grid_path_walk_to(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* path,
                            const GMLValue* x, const GMLValue* y);

// The forms the other scripts call.
void path_grid_build();
void grid_path_start(GMLInstance* self, double path, double x, double y, double speed);
void grid_path_start_default(GMLInstance* self, double path, double x, double y);
// Makes a new open path and keeps its id in the instance's own_path.
void own_path_create(GMLInstance* self);
// The destroy event of the objects that make one: frees the path kept in
// own_path (ended first while the instance still follows it) and leaves -1
// there; nothing when it names no live path.
void own_path_free(GMLInstance* self, GMLInstance* other);
// Their room end: the same, unless the instance or the room is persistent
// (the instance is met again with its path).
void own_path_room_end(GMLInstance* self, GMLInstance* other);
