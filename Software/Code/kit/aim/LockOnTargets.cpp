/*
 * Keeps the lock as an instance id in a global and resolves it anew on each call, so no pointer to
 * an enemy outlives a call. Picking and switching both start from the same liveness test, then
 * scan the enemies once with a limit that shrinks to the best one so far. The pick measures
 * distance from a point, while the switch measures distance from a ray that starts at the locked
 * enemy.
 */
#include "Software/Code/kit/aim/LockOnTargets.h"

#include <cmath>

#include "Software/Code/kit/aim/AimNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNoInstance = -1234.0;
constexpr double kAnyDistance = 99999.0;
constexpr double kCursorReach = 32.0;
// A squared distance from the ray: 1000 pixels.
constexpr double kRayReachSquared = 1000000.0;

gml::GMLValue* lock_target() { return global(GlobalSlot::aim_target); }

// The live instance the lock names, or null.
GMLInstance* locked_instance()
{
    // An id whose instance is gone counts as no lock, so a pick then looks for a new enemy instead
    // of spending the call on a release.
    if (!exists(lock_target())) return nullptr;
    GMLInstance* target = gml::value_to_instance(lock_target());
    return target && target->core ? target : nullptr;
}

}  // namespace

gml::GMLValue* lock_on_pick_nearest(gml::GMLValue* result, const gml::GMLValue* x, const gml::GMLValue* y,
                                    const gml::GMLValue*)
{
    if (locked_instance()) {
        gml::value_set_real(lock_target(), kNoInstance);
        return gml::neutral_result(result);
    }
    const double px = gml::arg_real(x);
    const double py = gml::arg_real(y);
    double limit = gml::script::global_number(GlobalSlot::stick_aim_active) == 0.0 ? kCursorReach : kAnyDistance;
    gml::script::with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        const double d = gml::point_distance(px, py, enemy->core->x, enemy->core->y);
        // Each later enemy must be strictly nearer: distances 20, 12 and 12 move the lock twice,
        // and an enemy at exactly 32 is outside the short reach.
        if (d >= limit) return;
        gml::value_set_real(lock_target(), enemy->id);
        limit = d;
    });
    // Set even when no enemy was in reach, but not on a release, which has returned earlier.
    aim_state().lockOnStickLatch = true;
    return gml::neutral_result(result);
}

gml::GMLValue* lock_on_switch_target(gml::GMLValue* result, const gml::GMLValue* dx, const gml::GMLValue* dy)
{
    GMLInstance* current = locked_instance();
    const double ux0 = gml::arg_real(dx);
    const double uy0 = gml::arg_real(dy);
    const double length = std::sqrt(ux0 * ux0 + uy0 * uy0);
    // Guards the division below; written as a negated test, it turns away a NaN length too.
    if (!current || !(length > 0.0)) return gml::neutral_result(result);
    const double ux = ux0 / length;
    const double uy = uy0 / length;
    const double ox = current->core->x;
    const double oy = current->core->y;
    double best = kRayReachSquared;
    int32_t chosen = -1;
    gml::script::with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        if (enemy == current) return;
        const double vx = enemy->core->x - ox;
        const double vy = enemy->core->y - oy;
        const double p = vx * ux + vy * uy;
        if (!(p >= 0.0)) return;
        // Pythagoras gives the squared distance from the ray. Along (1, 0), an enemy at offset
        // (30, 40) has p = 30 and q = 900 + 1600 - 900 = 1600, which is 40 pixels off. How far
        // along the ray it lies does not count, so offset (500, 10) wins with q = 100.
        const double q = vx * vx + vy * vy - p * p;
        if (!(q < best)) return;
        best = q;
        chosen = enemy->id;
    });
    if (chosen >= 0) gml::value_set_real(lock_target(), chosen);
    return gml::neutral_result(result);
}
