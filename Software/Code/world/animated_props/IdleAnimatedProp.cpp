/*
 * Ends a play by arming alarm 0 for the next one and zeroing image_speed, without which the
 * animation would simply loop on.
 */
#include "Software/Code/world/animated_props/IdleAnimatedProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kIdlePropRest = 100;

}  // namespace

void objIdleAnimatedProp_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_alarm(self, 0, kIdlePropRest + gml::random_real(kIdlePropRest));
    gml::script::set(self, gml::script::Builtin::image_speed, 0);
}
