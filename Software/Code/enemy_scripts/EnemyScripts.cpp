/*
 * Sets up an enemy's chase state and starts it on paths, either home or toward a target. The
 * create script has to run first, because it stores the home point that the way back aims for. The
 * plain functions do the work; the overloads with a result parameter convert the arguments of a
 * script call and return 0.
 */
#include "Software/Code/enemy_scripts/EnemyScripts.h"

#include "Software/Code/shared_scripts/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kHomeSpeed = 2.5;

}  // namespace

// Position and direction are read as they stand, so the instance must be placed and turned before
// this runs. The random starting values make enemies created together differ in approach_mark and
// sight_countdown.
void enemy_pathing_create(GMLInstance* self)
{
    set(self, VariableId::fire_cooldown, 15.0);
    set(self, VariableId::chase_state, 0.0);
    set(self, VariableId::approach_mark, gml::random_real(30.0));
    set(self, VariableId::sight_countdown, gml::random_real(10.0));
    own_path_create(self);
    set(self, VariableId::sight_blocked, 1.0);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::home_return_flag, 0.0);
    set(self, VariableId::wake_countdown, -1.0);
    set(self, VariableId::hit_player, 0.0);
    set(self, VariableId::pursuit_timer, -1.0);
    set(self, VariableId::enemy_active, 1.0);
    set(self, VariableId::sight_result, 1.0);
    set(self, VariableId::enemy_aim_direction, get(self, Builtin::direction));
}

void enemy_path_home(GMLInstance* self, double path)
{
    // The flag alone is not enough: it stays set after a path has ended or when no route was
    // found, and then a new plan is needed.
    if (get(self, VariableId::home_return_flag) != 0.0 && get(self, Builtin::path_index) >= 0.0) return;
    Value ignored;
    // The given path may be the one the enemy is following, so it is left before the planner
    // rewrites it.
    if (get(self, Builtin::path_index) >= 0.0) gml::path_end(ignored.out(), self);
    Value grid(global_number(GlobalSlot::path_grid)), p(path), sx(get(self, Builtin::x)), sy(get(self, Builtin::y)),
        gx(get(self, VariableId::home_x)), gy(get(self, VariableId::home_y)), diagonal(1.0), found;
    gml::mp_grid_path(found.out(), grid.get(), p.get(), sx.get(), sy.get(), gx.get(), gy.get(), diagonal.get());
    // Without a route the enemy stays without a path, yet the flag below is still set; the next
    // call plans again because path_index is negative.
    if (found.Number() == 1.0) {
        Value speed(kHomeSpeed), endAction(0.0), absolute(1.0);
        // End action 0 stops the enemy at the end of the path, and absolute 1 keeps the path in
        // room coordinates, as the grid planner made it, instead of shifting it to the enemy.
        gml::path_start(ignored.out(), self, p.get(), speed.get(), endAction.get(), absolute.get());
    }
    set(self, VariableId::home_return_flag, 1.0);
}

void enemy_path_pursuit(GMLInstance* self, double x, double y, double)
{
    // A running path is kept even when the target has moved, so x and y count only on a call that
    // finds no path running.
    if (get(self, Builtin::path_index) < 0.0) grid_path_start_default(self, get(self, VariableId::own_path), x, y);
}

void player_struck_reaction(GMLInstance*, GMLInstance*) {}
void spawn_character_reaction(GMLInstance*) {}

GMLValue* enemy_pathing_create(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    enemy_pathing_create(self);
    return gml::value_init_real(result, 0.0);
}

GMLValue* enemy_path_home(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* path)
{
    enemy_path_home(self, gml::value_number(path));
    return gml::value_init_real(result, 0.0);
}

GMLValue* enemy_path_pursuit(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y,
                             const GMLValue* sight)
{
    enemy_path_pursuit(self, gml::value_number(x), gml::value_number(y), gml::value_number(sight));
    return gml::value_init_real(result, 0.0);
}

GMLValue* player_struck_reaction(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    player_struck_reaction(self, other);
    return gml::value_init_real(result, 0.0);
}

GMLValue* spawn_character_reaction(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    spawn_character_reaction(self);
    return gml::value_init_real(result, 0.0);
}
