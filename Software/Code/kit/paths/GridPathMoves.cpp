/*
 * Sends an instance along routes planned on the shared grid. The public functions end any running
 * path, settle on a goal and hand over to plan_and_start, which either starts the route or calms
 * the instance. The near and return moves work at doubled image scale and put it back to 1
 * afterwards; the return move also stores its corrected start point in the instance.
 */
#include "Software/Code/kit/paths/GridPathMoves.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr double kSlowPathSpeed = 1.5;
constexpr double kNearPathSpeed = 1.5;
constexpr double kReturnSpeed = 2.5;
constexpr double kNearSpread = 24.0;
constexpr double kNudgeSpread = 4.0;
// A start point inside a corridor narrower than the doubled mask never
// becomes free; the nudges stop after this many.
constexpr int kMostNudges = 256;

void end_running_path(GMLInstance* self)
{
    // A negative path_index means that no path is running.
    if (get(self, Builtin::path_index) >= 0.0) end_path(self);
}

void set_scales(GMLInstance* self, double scale)
{
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
}

// Plans from the instance's position to (x, y) and starts the route; with
// no route the instance turns calm.
void plan_and_start(GMLInstance* self, double path, double x, double y, double speed)
{
    // path_grid must already name a built grid; path_grid_build puts it there.
    Value grid(global_number(GlobalSlot::path_grid)), p(path), sx(get(self, Builtin::x)), sy(get(self, Builtin::y)),
        gx(x), gy(y), diagonal(1.0), found;
    gml::mp_grid_path(found.out(), grid.get(), p.get(), sx.get(), sy.get(), gx.get(), gy.get(), diagonal.get());
    if (!(found.Number() > 0.0)) {
        set(self, VariableId::alert_state, 0.0);
        return;
    }
    // Absolute makes the instance follow the route's own room coordinates; relative would shift
    // the route to where the instance stands.
    Value s(speed), endAction(0.0), absolute(1.0), ignored;
    gml::path_start(ignored.out(), self, p.get(), s.get(), endAction.get(), absolute.get());
}

// Nudges the start point until the instance fits there; the original point
// when it never does within the bound.
void nudge_start_point(GMLInstance* self)
{
    const double originalX = get(self, VariableId::enemy_start_x), originalY = get(self, VariableId::enemy_start_y);
    double x = originalX, y = originalY;
    // The spot is tested before the count, so the 256th nudge still gets its test before the
    // original point is put back.
    for (int nudges = 0; !place_free_at(self, x, y); ++nudges) {
        if (nudges == kMostNudges) {
            x = originalX;
            y = originalY;
            break;
        }
        // A draw of 3.5 moves the point by +1.5 and one of 0.5 by -1.5. The moves add up, so the
        // point can wander well beyond 2 pixels.
        x += gml::random_real(kNudgeSpread) - kNudgeSpread / 2.0;
        y += gml::random_real(kNudgeSpread) - kNudgeSpread / 2.0;
    }
    set(self, VariableId::enemy_start_x, x);
    set(self, VariableId::enemy_start_y, y);
}

}  // namespace

void grid_path_to(GMLInstance* self, double path, double x, double y, double speed)
{
    end_running_path(self);
    plan_and_start(self, path, x, y, speed);
}

void grid_path_to_slow(GMLInstance* self, double path, double x, double y)
{
    grid_path_to(self, path, x, y, kSlowPathSpeed);
}

void grid_path_to_near(GMLInstance* self, double path, double x, double y)
{
    end_running_path(self);
    set_scales(self, 2.0);
    // An offset of -12 to +12: for y 100, a draw of 18 gives 106. The y draw comes first, and
    // swapping the two would change the results for a given random seed.
    const double gy = y - kNearSpread / 2.0 + gml::random_real(kNearSpread);
    const double gx = x - kNearSpread / 2.0 + gml::random_real(kNearSpread);
    plan_and_start(self, path, gx, gy, kNearPathSpeed);
    set_scales(self, 1.0);
}

void grid_path_return_to_start(GMLInstance* self, double path)
{
    // Without this guard a call in each step would plan the route anew every time.
    if (get(self, VariableId::return_started) != 0.0) return;
    end_running_path(self);
    // Must come before the nudging, whose place test uses the doubled mask and so asks for more
    // clearance than the instance needs at scale 1.
    set_scales(self, 2.0);
    nudge_start_point(self);
    // return_started is set below even when no route was found, so a failed plan is not tried
    // again until the flag is cleared.
    plan_and_start(self, path, get(self, VariableId::enemy_start_x), get(self, VariableId::enemy_start_y),
                   kReturnSpeed);
    set_scales(self, 1.0);
    set(self, VariableId::return_started, 1.0);
}
