/*
 * Holds the steps around a projectile catch: a catcher is widened, named in a global, handed the
 * projectiles that overlap it, and narrowed again. Swallowing a projectile leaves an impact effect
 * in its place.
 */
#include "Software/Code/world/devices/ProjectileCatch.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2::devices {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kCatchImpactGrey = 8421504;
constexpr double kCatchImpactDarkGrey = 4210752;
constexpr double kCatchScale = 3.0;

}  // namespace

void name_hit_target(GMLInstance* catcher) { set_global(GlobalSlot::caller_id, get(catcher, Builtin::id)); }

// Reads position and angle from the projectile, so it has to run before the projectile is
// destroyed.
void leave_impact(GMLInstance* shot)
{
    const double id = create(get(shot, Builtin::x), get(shot, Builtin::y), ObjectId::objShotImpactEffect);
    set(shot, VariableId::spawned, id);
    GMLInstance* effect = instance_of(id);
    // Without an instance the effect is skipped and the caller carries on.
    if (effect == nullptr) return;
    const double angle = get(shot, Builtin::image_angle);
    set(effect, VariableId::colour_start, kCatchImpactGrey);
    set(effect, VariableId::colour_end, kCatchImpactDarkGrey);
    set(effect, Builtin::image_angle, angle);
    set(effect, Builtin::direction, angle);
    set(effect, Builtin::speed, gml::random_real(1.0));
}

void swallow(GMLInstance* shot, bool mark_spent)
{
    leave_impact(shot);
    gml::instance_destroy(shot);
    if (mark_spent) set(shot, VariableId::chase_state, 1.0);
}

void widen_for_catch(GMLInstance* catcher)
{
    set(catcher, Builtin::image_xscale, kCatchScale);
    set(catcher, Builtin::image_yscale, kCatchScale);
}

// Sets the scale to 1 and does not restore an earlier value, so a catcher placed at another scale
// would lose it after its first catch.
void narrow_after_catch(GMLInstance* catcher)
{
    set(catcher, Builtin::image_xscale, 1.0);
    set(catcher, Builtin::image_yscale, 1.0);
}

}  // namespace qwv2::devices
