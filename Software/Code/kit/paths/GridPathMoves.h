// Route planning on the level's motion grid (global.path_grid) for the
// instance that moves: each script ends a running path, plans from the
// instance's position to its goal with diagonal moves and starts the route
// (stop at the end, absolute). When no route is found no path runs and the
// instance's alert_state becomes 0. Self is the instance; path is its own
// path resource.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// To (x, y) at the given speed.
void grid_path_to(gml::GMLInstance* self, double path, double x, double y, double speed);
// To (x, y) at 1.5.
void grid_path_to_slow(gml::GMLInstance* self, double path, double x, double y);
// To a random point within 12 pixels of (x, y) on each axis, at 1.5. Ends
// with the image scales at 1.
void grid_path_to_near(gml::GMLInstance* self, double path, double x, double y);
// Back to the start point at 2.5, once until return_started is cleared.
// A start point where the doubled mask does not fit is nudged by random
// steps under 2 pixels (at most 256; the nudged point is kept) and, when no
// free spot turns up, the route is planned to the original point. Ends with
// the image scales at 1 and return_started at 1.
void grid_path_return_to_start(gml::GMLInstance* self, double path);
