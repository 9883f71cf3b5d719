/*
 * Steers an enemy through two walks: a calm one that turns in fixed steps at walls and settles on
 * an axis, and a timed search that follows a grid path until the target comes into view. The
 * search records its outcome in alert_state: 1 for a straight chase, 0 for standing down, 3 for
 * walking a path. Its decisions run in sequence within one call and later ones overwrite earlier
 * ones, so their order decides the result.
 */
#include "Software/Code/characters/enemy_scripts/WallTurn.h"

#include <cmath>

#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kWallLookAhead = 8.0;
constexpr double kWallTurnStep = 10.0;
constexpr double kHuntChaseSpeed = 2.0;
constexpr double kHuntCalmSpeed = 1.0;
constexpr double kHuntSightInterval = 15.0;
constexpr double kBruteRouteSpeed = 4.0;

constexpr ObjectId kKeepsHunting[] = {ObjectId::objBulletproofMelee, ObjectId::objBulletproofChaser,
                                      ObjectId::objBulletproofMeleeAlt, ObjectId::objBulletproofStatic};

// For example 47 becomes 4.7, then 5, then 50.
double rounded_to_ten(double direction) { return gml::round_real(direction * 0.1) * 10.0; }

// Leaves the path and heads straight for (tx, ty).
void chase_straight(GMLInstance* self, double tx, double ty)
{
    // The path goes first, since a running one would carry the enemy along regardless of the speed
    // and direction set here.
    end_path(self);
    set(self, VariableId::alert_state, 1.0);
    set(self, Builtin::speed, kHuntChaseSpeed);
    set(self, Builtin::direction, gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), tx, ty));
}

// Changes the state only; path, speed and direction are left to the caller.
void stand_down(GMLInstance* self)
{
    set(self, VariableId::alert_state, 0.0);
    set(self, VariableId::stood_down, 1.0);
}

// A new grid path to the player, the brute's at its own speed.
void route_to_player(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // With no player in the room the route leads to (0, 0).
    const double px = player ? get(player, Builtin::x) : 0.0, py = player ? get(player, Builtin::y) : 0.0;
    const double path = get(self, VariableId::own_path);
    if (get(self, Builtin::object_index) == ToIndex(ObjectId::objBulletproofChaser))
        grid_path_start(self, path, px, py, kBruteRouteSpeed);
    else grid_path_start_default(self, path, px, py);
    set(self, VariableId::alert_state, 3.0);
}

}  // namespace

void enemy_wall_turn(GMLInstance* self)
{
    {
        // The look ahead only tests free space: the walls are seen solid
        // without being switched.
        const WallsSolidForTests wallsSolid;
        const double direction = get(self, Builtin::direction);
        const double x = get(self, Builtin::x) + gml::lengthdir_x(kWallLookAhead, direction);
        const double y = get(self, Builtin::y) + gml::lengthdir_y(kWallLookAhead, direction);
        const double turn = get(self, VariableId::turn_sign) * kWallTurnStep;
        if (!place_free_at(self, x, y)) {
            set(self, Builtin::direction, direction + turn);
        } else {
            // Rounding lets the turns below land on an axis: 50 goes 60, 70, 80, 90, while 47
            // would step past as 87 and 97.
            if (get(self, VariableId::alert_state) == 0.0) {
                set(self, Builtin::direction, rounded_to_ten(direction));
                set(self, Builtin::speed, 1.0);
            }
            // A fraction left over means the direction is off the axes: 50 gives about 0.56 and
            // turns on, 90 gives 1 and is kept.
            const double quarters = get(self, Builtin::direction) * (1.0 / 90.0);
            if (std::abs(quarters - std::trunc(quarters)) > 0.0)
                set(self, Builtin::direction, get(self, Builtin::direction) + turn);
        }
    }
    // Comes after the block so that the guard has already ended.
    walls_make_passable();
}

void enemy_path_hunt(GMLInstance* self, double tx, double ty, double)
{
    const double timer = get(self, VariableId::melee_sight_timer);
    if (timer > 0.0) {
        set(self, VariableId::melee_sight_timer, timer - 1.0);
        return;
    }
    const double seen = sight_line_blocked(self, tx, ty);
    set(self, VariableId::sight_line_result, seen);
    if (seen == kSightClear) chase_straight(self, tx, ty);
    // An enemy still on a path keeps walking it although the line is blocked; path_index is
    // negative when there is none.
    if (seen > 0.0 && seen < 2.0 && !(get(self, Builtin::path_index) >= 0.0)) {
        stand_down(self);
        set(self, Builtin::direction, rounded_to_ten(get(self, Builtin::direction)));
        set(self, Builtin::speed, kHuntCalmSpeed);
    }
    // Touching the player outranks the standing down above and sets alert_state back to 1.
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent))
        chase_straight(self, tx, ty);
    // path_position runs from 0 to 1, so 1 is the path's end.
    if (get(self, Builtin::path_position) == 1.0) {
        if (enemy_keeps_hunting(get(self, Builtin::object_index)) == 1.0) {
            route_to_player(self);
        } else {
            end_path(self);
            stand_down(self);
        }
    }
    // Comes last so that a view through a sight blocker wins: an enemy that has just stood down at
    // its path's end still gets a new route and alert_state 3.
    if (get(self, VariableId::sight_line_result) == kSightBlockerOnly) route_to_player(self);
    set(self, VariableId::melee_sight_timer, kHuntSightInterval);
}

double enemy_keeps_hunting(double object)
{
    for (ObjectId kind : kKeepsHunting)
        if (object == ToIndex(kind)) return 1.0;
    return 0.0;
}
