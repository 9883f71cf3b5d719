/*
 * Sends leaders along varied copies of a path that each spawner builds once. A create handler
 * stores the master path in my_path, adds its points and launches the first leader; the step
 * handlers then ask a shared countdown whether another may go. A launch copies the master, shifts
 * points of the copy and starts the leader on it. Spawner and leader each keep their own path id
 * in my_path, so one routine frees either kind.
 */
#include "Software/Code/world/emitters/FlockSpawners.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFlockPathSpeed = 200.0;
constexpr double kFlockSpeedSpread = 50.0;
constexpr double kFlockReload = 4.0;
constexpr double kFlockLaunches = 200.0;
// The path's last point, whatever the room's width.
constexpr double kFlockPathEndX = 1000.0;

double flock_room_width() { return gml::value_number(&gml::room_width_global()); }
double flock_room_height() { return gml::value_number(&gml::room_height_global()); }

double flock_path_number(gml::GMLValue* (*get_point)(gml::GMLValue*, const gml::GMLValue*, const gml::GMLValue*),
                         double path, double n)
{
    Value result;
    get_point(result.out(), Value(path), Value(n));
    return result.Number();
}

// Points carry speed 1, which GameMaker reads as a percentage of the path speed, so a path speed
// of 200 moves a leader about 2 pixels a step.
void flock_add_point(double path, double x, double y)
{
    Value ignored;
    gml::path_add_point(ignored.out(), Value(path), Value(x), Value(y), Value(1.0));
}

// A new open smooth path of precision 8.
double flock_master_path()
{
    // The number returned is a handle to a path that lives until path_delete, so the caller must
    // store it for flock_free to find.
    Value path, ignored;
    gml::path_add(path.out());
    gml::path_set_closed(ignored.out(), path, Value(0.0));
    gml::path_set_kind(ignored.out(), path, Value(1.0));
    gml::path_set_precision(ignored.out(), path, Value(8.0));
    return path.Number();
}

// One leader at (x0, random(room width)) on its own copy of the master,
// the first `jitter` points moved left by up to 32 and up by up to 96.
void flock_launch(GMLInstance* self, double x0, int jitter, double pathSpeed)
{
    const double made = create(x0, gml::random_real(flock_room_width()), ObjectId::objFlockLeader);
    GMLInstance* leader = instance_of(made);
    // Leaving before the master is duplicated means a failed launch creates no path that would
    // have no leader to free it.
    if (leader == nullptr) return;
    set(self, VariableId::new_inst, made);
    const double master = get(self, VariableId::my_path);
    Value copy;
    gml::path_duplicate(copy.out(), Value(master));
    set(leader, VariableId::my_path, copy.Number());
    set(self, VariableId::i, 0.0);
    // Each point is read from the master and written to the copy, so the shifts do not add up from
    // one launch to the next. A master point at (400, 300) ends up between (368, 204) and (400,
    // 300).
    for (int n = 0; n < jitter; ++n) {
        const double dy = -96.0 + gml::random_real(96.0);
        const double dx = -32.0 + gml::random_real(32.0);
        const double x = flock_path_number(gml::path_get_point_x, master, n) + dx;
        const double y = flock_path_number(gml::path_get_point_y, master, n) + dy;
        Value ignored;
        gml::path_change_point(ignored.out(), copy, Value(static_cast<double>(n)), Value(x), Value(y), Value(1.0));
        set(self, VariableId::i, n + 1.0);
    }
    Value ignored;
    // End action 0 stops the leader at the path's end. The last argument makes the path absolute,
    // so the leader follows its room coordinates and not the spot where it was created.
    gml::path_start(ignored.out(), leader, copy, Value(pathSpeed), Value(0.0), Value(1.0));
}

// The reload is tested first; then, while launches remain, one more.
bool flock_ready(GMLInstance* self)
{
    // A reload of 4 blocks four steps and lets the fifth through. Nothing here sets it again, so a
    // caller that wants a gap between launches must do that itself.
    const double reload = get(self, VariableId::reload);
    if (reload > 0.0) {
        set(self, VariableId::reload, reload - 1.0);
        return false;
    }
    const double left = get(self, VariableId::spawn_left);
    // The count may be fractional: 30.5 gives 31 launches, as 0.5 still passes. It is lowered
    // before the launch is tried, so a launch that makes no leader uses one up too.
    if (left <= 0.0) return false;
    set(self, VariableId::spawn_left, left - 1.0);
    return true;
}

void flock_free(GMLInstance* self)
{
    const double path = get(self, VariableId::my_path);
    // The id becomes -1 after the delete, so if both destroy and room end run for one instance,
    // the second finds nothing to free.
    if (path <= 0.0) return;
    Value ignored;
    gml::path_delete(ignored.out(), Value(path));
    set(self, VariableId::my_path, -1.0);
}

}  // namespace

void flock_spawner_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double path = flock_master_path();
    set(self, VariableId::my_path, path);
    flock_add_point(path, -32.0, gml::random_real(flock_room_height()));
    set(self, VariableId::i, 0.0);
    for (int n = 0; n < 5; ++n) {
        const double y = gml::random_real(flock_room_height());
        const double x = gml::random_real(flock_room_width());
        flock_add_point(path, x, y);
        set(self, VariableId::i, n + 1.0);
    }
    flock_add_point(path, kFlockPathEndX, gml::random_real(flock_room_height()));
    // The launch reads my_path, so the master must be stored and have its points by now. This
    // first leader has all 7 points shifted; the step handler shifts 6, which keeps the end at x
    // 1000 for the later ones.
    flock_launch(self, -32.0, 7, kFlockPathSpeed);
    set(self, VariableId::spawn_left, kFlockLaunches);
    set(self, VariableId::reload, kFlockReload);
}

void flock_spawner_arc_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double path = flock_master_path();
    set(self, VariableId::my_path, path);
    // In a room of 640 by 480 the arc runs from (0, 360) to (800, 192).
    flock_add_point(path, 0.0, flock_room_height() * 0.75);
    flock_add_point(path, flock_room_width() + 160.0, flock_room_height() * 0.4);
    flock_launch(self, -100.0, 10, kFlockPathSpeed);
    set(self, VariableId::spawn_left, 30.0 + gml::random_real(60.0));
    set(self, VariableId::reload, kFlockReload);
}

void flock_spawner_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!flock_ready(self)) return;
    flock_launch(self, -100.0, 6, kFlockPathSpeed + gml::random_real(kFlockSpeedSpread));
}

void flock_spawner_arc_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The new reload is 1 to 4, with 2 and 3 twice as likely as 1 and 4 because of the rounding. A
    // reload of 1 uses up one step, so the next launch comes on the second.
    if (!flock_ready(self)) return;
    set(self, VariableId::reload, gml::round_real(gml::random_real(3.0)) + 1.0);
    flock_launch(self, -100.0, 10, kFlockPathSpeed + gml::random_real(kFlockSpeedSpread));
}

void flock_spawner_free_path(gml::GMLInstance* self, gml::GMLInstance*) { flock_free(self); }
void flock_leader_free_path(gml::GMLInstance* self, gml::GMLInstance*) { flock_free(self); }
