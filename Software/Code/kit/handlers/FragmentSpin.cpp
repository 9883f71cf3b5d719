/*
 * Turns a fragment in proportion to its current speed and derives a brightness factor from the
 * same speed, storing the angle and the peak speed on the instance itself.
 */
#include "Software/Code/kit/handlers/FragmentSpin.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kSpinPerSpeed = 6.0;

}  // namespace

void fragment_spin_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, Builtin::speed) * get(self, VariableId::spin_dir) * kSpinPerSpeed);
}

double spin_speed_tint(gml::GMLInstance* self)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    const double speed = get(self, Builtin::speed);
    if (speed > get(self, VariableId::top_speed)) set(self, VariableId::top_speed, speed);
    // The peak is raised first, so the ratio cannot pass 1 for a moving piece: speed 2 with peak 8
    // gives 0.75, and from half the peak upward the result stays at 1.
    const double tint = speed * (1.0 / get(self, VariableId::top_speed)) + 0.5;
    return tint > 1.0 ? 1.0 : tint;
}
