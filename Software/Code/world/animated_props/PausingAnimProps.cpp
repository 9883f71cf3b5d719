/*
 * Alternates an animation with random rests by setting image_speed to 0 and arming alarm 0 for the
 * end of the rest.
 */
#include "Software/Code/world/animated_props/PausingAnimProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kRestingFirstSpeed = 0.135;
constexpr double kRestingWait = 240;
constexpr double kLoopRestMin = 60;
constexpr double kLoopRestSpread = 300;

}  // namespace

void resting_anim_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, qwv2::props::choose_of({0, 0, 0, kRestingFirstSpeed}));
    // A prop that starts out playing gets no alarm here; its first rest comes from an animation
    // end.
    if (get(self, Builtin::image_speed) == 0) qwv2::props::set_alarm(self, 0, gml::random_real(kRestingWait));
}

void pausing_anim_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // The rest lasts 60 to 360 steps.
    qwv2::props::set_alarm(self, 0, kLoopRestMin + gml::random_real(kLoopRestSpread));
}

void long_pause_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // The rest lasts 120 to 420 steps.
    qwv2::props::set_alarm(self, 0, gml::random_real(300.0) + 120.0);
}
