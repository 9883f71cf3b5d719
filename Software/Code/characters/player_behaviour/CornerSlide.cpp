/*
 * Moves an instance by dx and then by dy, testing each axis on its own so that a diagonal move
 * against a wall still runs along it. A blocked move along a single axis first tries to sidestep
 * round a corner, and otherwise closes the gap up to the obstacle.
 */
#include "Software/Code/characters/player_behaviour/CornerSlide.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kSlideProbe = 8.0;

double corner_sign(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }

// The callers build the direction from a sign: dx 5 gives 90 - 90 = 0, right, and dx -5 gives 180,
// left; dy 5 gives -90, down, and dy -5 gives 90, up.
void corner_move_contact(GMLInstance* self, double direction, double distance)
{
    Value towards(direction), most(distance), ignored;
    gml::move_contact_solid(ignored.out(), self, self, towards, most);
}

}  // namespace

namespace qwv2::player {

void move_with_corner_slide(GMLInstance* self, double dx, double dy)
{
    const double slide = get(self, VariableId::walk_speed_max);
    double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (place_free_at(self, x + dx, y)) {
        set(self, Builtin::x, x + dx);
    } else if (dy == 0.0) {
        // Up is tried before down, so up wins when both are free. The probe looks 8 pixels aside
        // but the shift is walk_speed_max, and dx is not applied in this call, so rounding a
        // corner can take several steps.
        if (place_free_at(self, x + dx, y - kSlideProbe)) set(self, Builtin::y, y - slide);
        else if (place_free_at(self, x + dx, y + kSlideProbe)) set(self, Builtin::y, y + slide);
        else corner_move_contact(self, 90.0 - 90.0 * corner_sign(dx), std::fabs(dx));
    }
    // Read again because the first half may have changed x, or y through a sidestep; old values
    // would undo that move.
    x = get(self, Builtin::x);
    y = get(self, Builtin::y);
    if (place_free_at(self, x, y + dy)) {
        set(self, Builtin::y, y + dy);
    } else if (dx == 0.0) {
        // The same sidestep turned by a quarter: left is tried before right, and dy waits for a
        // later call.
        if (place_free_at(self, x - kSlideProbe, y + dy)) set(self, Builtin::x, x - slide);
        else if (place_free_at(self, x + kSlideProbe, y + dy)) set(self, Builtin::x, x + slide);
        else corner_move_contact(self, -90.0 * corner_sign(dy), std::fabs(dy));
    }
}

}  // namespace qwv2::player

gml::GMLValue* move_with_corner_slide(gml::GMLValue* result, GMLInstance* self, GMLInstance*, const gml::GMLValue* dx,
                                      const gml::GMLValue* dy)
{
    qwv2::player::move_with_corner_slide(self, gml::value_number(dx), gml::value_number(dy));
    return gml::value_init_real(result, 0.0);
}
