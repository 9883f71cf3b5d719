// Wall solidity and sight lines. Walls are passable outside the scripts that
// test free space: walls_make_solid and walls_make_passable switch the wall
// set, and the sight-line scripts walk the line toward a point with the
// free-space test, seeing the objects that block sight solid (through a view
// of the collision queries, so no wall is switched for the walk). Both
// sight-line scripts leave the wall set solid; their callers end the step
// with walls_make_passable.
#pragma once

#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

// Sight results.
constexpr double kSightClear = 0.0;
constexpr double kSightBlocked = 1.0;
constexpr double kSightBlockerOnly = 2.0;

GMLValue* walls_make_solid(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* walls_make_passable(GMLValue* result, GMLInstance* self, GMLInstance* other);
// 0 clear, 1 a solid instance on the line or the point beyond 260 pixels, 2
// only a sight blocker on the line; the third argument is accepted and
// ignored.
GMLValue* sight_line_blocked(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x,
                             const GMLValue* y, const GMLValue* ignored);
GMLValue* sight_line_blocked_ext(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x,
                                 const GMLValue* y, const GMLValue* step, const GMLValue* range);
GMLValue* sight_blocker_at(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* x,
                           const GMLValue* y);

// The forms the other scripts call.
double sight_line_blocked(GMLInstance* self, double x, double y);
void walls_make_solid();
void walls_make_passable();

// While it lives, the free-space tests see the wall set solid, as
// walls_make_solid leaves it, and no wall's solidity is written. A script
// that would switch the walls solid, only test free space and switch them
// passable again holds one over its tests and then calls
// walls_make_passable, which leaves every instance as the two switches
// would (and costs nothing while the walls are passable already).
class WallsSolidForTests {
public:
    WallsSolidForTests();
    ~WallsSolidForTests();
    WallsSolidForTests(const WallsSolidForTests&) = delete;
    WallsSolidForTests& operator=(const WallsSolidForTests&) = delete;

private:
    gml::script::SolidityView view_;
};
