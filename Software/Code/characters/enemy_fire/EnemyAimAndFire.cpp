/*
 * Carries out one attack step of an armed enemy against a target point. Distance to that point
 * picks the behaviour, while the chase and the long-range aim use the player's own position.
 * Movement is settled before the aim, and the aim before the shot, so a shot uses this step's
 * values.
 */
#include "Software/Code/characters/enemy_fire/EnemyAimAndFire.h"

#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kChaseDistance = 280.0;
constexpr double kChaseState = 3.0;
constexpr double kSnapDistance = 96.0;
constexpr double kBackOffDistance = 48.0;
constexpr double kBackOffStep = 1.5;
constexpr double kTurnRate = 10.0;

// The first player's position; the enemy's own when there is none.
void player_position(GMLInstance* self, double& x, double& y)
{
    const GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    x = get(player != nullptr ? player : self, Builtin::x);
    y = get(player != nullptr ? player : self, Builtin::y);
}

// Each axis is tried by itself, so an enemy with a wall on one axis still slides along the other.
// At 45 degrees each part is about 1.06 pixels, and y is tested from the x already moved to.
void back_off(GMLInstance* self, double tx, double ty)
{
    walls_make_solid();
    const double away = gml::point_direction(tx, ty, get(self, Builtin::x), get(self, Builtin::y));
    const double dx = gml::lengthdir_x(kBackOffStep, away);
    if (place_free_at(self, get(self, Builtin::x) + dx, get(self, Builtin::y)))
        set(self, Builtin::x, get(self, Builtin::x) + dx);
    const double dy = gml::lengthdir_y(kBackOffStep, away);
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) + dy))
        set(self, Builtin::y, get(self, Builtin::y) + dy);
}

}  // namespace

void enemy_aim_and_fire(GMLInstance* self, double tx, double ty)
{
    const double d = gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), tx, ty);
    double px = 0.0, py = 0.0;
    // Leaves before the firing code, so fire_delay is not counted during the chase.
    if (d > kChaseDistance) {
        set(self, VariableId::enemy_state, kChaseState);
        player_position(self, px, py);
        grid_path_start_default(self, get(self, VariableId::own_path), px, py);
        return;
    }
    set(self, Builtin::speed, 0.0);
    // Exactly 96 pixels still counts as near and uses the gradual turn.
    if (d > kSnapDistance) {
        player_position(self, px, py);
        set(self, VariableId::fire_dir, gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), px, py));
    } else {
        // Backing off comes first, so the direction below is measured from the new position.
        if (d < kBackOffDistance) back_off(self, tx, ty);
        const double toward = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), tx, ty);
        set(self, VariableId::fire_dir, angle_turn_towards(get(self, VariableId::fire_dir), toward, kTurnRate));
    }
    // An enemy without ammunition still stands, aims and backs off.
    if (!(get(self, VariableId::ammo) > 0.0)) return;
    const double delay = get(self, VariableId::fire_delay);
    // A delay of 3 is counted down over three calls and the fourth fires. This function never sets
    // the delay again.
    if (delay > 0.0) set(self, VariableId::fire_delay, delay - 1.0);
    else enemy_weapon_fire(self);
}

// Script form of the function above; the result is always 0.
GMLValue* enemy_aim_and_fire(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* tx, const GMLValue* ty,
                             const GMLValue*, const GMLValue*, const GMLValue*)
{
    enemy_aim_and_fire(self, gml::value_number(tx), gml::value_number(ty));
    return gml::value_init_real(result, 0.0);
}
