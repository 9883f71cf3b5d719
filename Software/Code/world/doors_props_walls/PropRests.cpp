/*
 * Pairs the prop's animation speed with a random alarm 0: the alarm event starts the slow loop,
 * and the two animation-end events hold the prop on its frame until that alarm.
 */
#include "Software/Code/world/doors_props_walls/PropRests.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kDelayedSpeed = 0.2;
constexpr double kLeastRest = 100.0;
constexpr double kRestSpan = 360.0;
constexpr double kIdleRestRandom = 60;
constexpr double kIdleRestLeast = 100;

}  // namespace

void delayed_loop_prop_alarm(GMLInstance* self, GMLInstance*)
{
    // The delay runs from 60 to just under 160 steps; a draw of 25 gives 85.
    qwv2::props::set_alarm(self, 0, gml::random_real(100.0) + 60.0);
    set(self, Builtin::image_speed, kDelayedSpeed);
}

void resting_anim_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, kLeastRest + gml::random_real(kRestSpan));
}

void idle_cycle_rest(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, gml::random_real(kIdleRestRandom) + kIdleRestLeast);
}
