/*
 * Stops a prop's animation and leaves alarm 0 to end the wait, which is random after creation and
 * fixed after a play.
 */
#include "Software/Code/world/animated_props/RandomStartIdlers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::props::set_alarm;

constexpr double kLongestFirstWait = 300.0;
constexpr double kFixedRest = 200.0;

}  // namespace

void prop_wait_random_start(GMLInstance* self, GMLInstance*)
{
    // The added 1 keeps the wait at one step or more even when random gives 0.
    set_alarm(self, 0, gml::random_real(kLongestFirstWait) + 1.0);
    set(self, Builtin::image_speed, 0.0);
}

void fixed_rest_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set_alarm(self, 0, kFixedRest);
}
