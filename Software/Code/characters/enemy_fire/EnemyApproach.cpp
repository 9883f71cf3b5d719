/*
 * Moves an enemy toward a target point, either as a shooter that keeps some distance or as a melee
 * fighter that closes in. Both movers finish with chase_decision, which tests the line of sight
 * and writes the chase state that results. Speed and direction carry over between calls, so
 * approach and braking are spread over many steps.
 */
#include "Software/Code/characters/enemy_fire/EnemyApproach.h"

#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kApproachGunmanApproach = 120.0;
constexpr double kApproachGunmanBackOff = 32.0;
constexpr double kApproachBackOffStep = 1.5;
constexpr double kApproachGunmanAcceleration = 0.25;
constexpr double kApproachMeleeApproach = 12.0;
constexpr double kApproachMeleeAcceleration = 0.5;
constexpr double kApproachTopSpeed = 3.0;
constexpr double kApproachBraking = 0.25;
constexpr double kApproachAimTurn = 10.0;
constexpr double kApproachMeleeTurn = 20.0;

// Element 0 of one of the caller's variables (the number itself when it
// holds no array).
void set_first(GMLInstance* self, VariableId variable, double value)
{
    gml::value_set_real(gml::value_element(slot(self, variable), 0), value);
}

void motion_add(GMLInstance* self, double direction, double speed)
{
    Value d(direction), s(speed);
    gml::motion_add(self, d.get(), s.get());
}

// The push is added as a vector, so a moving enemy swings round gradually. The cap then shortens
// the motion to 3 without changing its direction.
void accelerate(GMLInstance* self, double direction, double amount)
{
    motion_add(self, direction, amount);
    if (get(self, Builtin::speed) > kApproachTopSpeed) set(self, Builtin::speed, kApproachTopSpeed);
}

}  // namespace

// Records the sight result and picks the state: 1 for a clear view, 2 for a sight blocker only, 3
// for a path round a wall.
void chase_decision(GMLInstance* self, double tx, double ty)
{
    const double blocked = sight_line_blocked(self, tx, ty);
    set(self, VariableId::sight_blocked, blocked);
    if (blocked == kSightClear) {
        set_first(self, VariableId::chase_state, 1.0);
        // An old path is ended here so that it does not pull against the free movement of the next
        // steps.
        end_path(self);
    }
    if (blocked == kSightBlockerOnly) {
        set_first(self, VariableId::chase_state, 2.0);
        end_path(self);
    }
    // The speed is cleared so that leftover motion does not add to the path. There is no timer, so
    // the path is planned again at each call while the view is blocked.
    if (blocked > 0.0 && blocked < 2.0) {
        set(self, Builtin::speed, 0.0);
        set_first(self, VariableId::chase_state, 3.0);
        grid_path_start_default(self, get(self, VariableId::own_path), tx, ty);
    }
}

void enemy_aim_and_shoot(GMLInstance* self, double tx, double ty)
{
    // Only a provisional value: chase_decision at the end replaces it when the view is not clear.
    set_first(self, VariableId::chase_state, 1.0);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double d = gml::point_distance(tx, ty, x, y);
    const double e = gml::point_direction(x, y, tx, ty);
    if (d > kApproachGunmanApproach) {
        accelerate(self, e, kApproachGunmanAcceleration);
        set(self, VariableId::enemy_aim_direction, e);
    } else {
        const double speed = get(self, Builtin::speed);
        // From speed 3 braking takes 12 calls, and only a standing enemy backs off. A speed of 0.1
        // drops to -0.15, which the other branch sets to 0 on the next call.
        if (speed > 0.0) {
            set(self, Builtin::speed, speed - kApproachBraking);
        } else {
            if (d < kApproachGunmanBackOff) {
                walls_make_solid();
                // The direction to the target less 180 degrees points straight away from it. The
                // axes are tried one after the other, so a wall blocks only its own axis.
                const double bx = gml::lengthdir_x(kApproachBackOffStep, e - 180.0);
                if (place_free_at(self, get(self, Builtin::x) + bx, get(self, Builtin::y)))
                    set(self, Builtin::x, get(self, Builtin::x) + bx);
                const double by = gml::lengthdir_y(kApproachBackOffStep, e - 180.0);
                if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) + by))
                    set(self, Builtin::y, get(self, Builtin::y) + by);
            }
            set(self, Builtin::speed, 0.0);
        }
        // Within 120 pixels the aim also becomes the direction of movement, so the glide left from
        // braking bends toward the target.
        const double aim = angle_turn_towards(get(self, VariableId::enemy_aim_direction), e, kApproachAimTurn);
        set(self, VariableId::enemy_aim_direction, aim);
        set(self, Builtin::direction, aim);
    }
    // Counted in both distance branches, so the enemy also fires while approaching. A cooldown of
    // 2 passes two calls and the third fires.
    const double cooldown = get(self, VariableId::fire_cooldown);
    if (cooldown > 0.0) set(self, VariableId::fire_cooldown, cooldown - 1.0);
    else enemy_weapon_fire(self);
    set_first(self, VariableId::approach_mark, 0.0);
    // Has to come last, since it may stop the enemy and start a path, which an acceleration after
    // it would disturb.
    chase_decision(self, tx, ty);
}

void enemy_move_towards(GMLInstance* self, double tx, double ty)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double toward = gml::point_direction(x, y, tx, ty);
    // From a standstill 0.5 a call reaches the top speed of 3 in six calls.
    if (gml::point_distance(x, y, tx, ty) > kApproachMeleeApproach) {
        accelerate(self, toward, kApproachMeleeAcceleration);
    } else {
        const double speed = get(self, Builtin::speed);
        // Within 12 pixels it slows down while turning by up to 20 degrees a call, so the
        // remaining motion still homes in on the target.
        if (speed > 0.0) set(self, Builtin::speed, speed - kApproachBraking);
        set(self, Builtin::direction, angle_turn_towards(get(self, Builtin::direction), toward, kApproachMeleeTurn));
    }
    set_first(self, VariableId::approach_mark, 0.0);
    chase_decision(self, tx, ty);
}

// This script form and the two below convert the target to numbers, ignore the further arguments
// and return 0; their effects are all on the caller.
GMLValue* enemy_aim_and_shoot(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* tx, const GMLValue* ty,
                              const GMLValue*, const GMLValue*)
{
    enemy_aim_and_shoot(self, gml::value_number(tx), gml::value_number(ty));
    return gml::value_init_real(result, 0.0);
}

GMLValue* enemy_move_towards(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* tx, const GMLValue* ty,
                             const GMLValue*, const GMLValue*)
{
    enemy_move_towards(self, gml::value_number(tx), gml::value_number(ty));
    return gml::value_init_real(result, 0.0);
}

GMLValue* chase_decision(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* tx, const GMLValue* ty,
                         const GMLValue*)
{
    chase_decision(self, gml::value_number(tx), gml::value_number(ty));
    return gml::value_init_real(result, 0.0);
}
