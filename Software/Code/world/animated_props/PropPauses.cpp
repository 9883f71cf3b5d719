/*
 * Starts, rests and restarts a prop by writing just image_speed and alarm 0 of the instance it
 * runs on; no other state links the handlers.
 */
#include "Software/Code/world/animated_props/PropPauses.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::props::set_alarm;

}  // namespace

void random_pause_create(GMLInstance* self, GMLInstance*)
{
    set_alarm(self, 0, 1 + gml::random_real(300));
    set(self, Builtin::image_speed, 0);
}

void delayed_anim_alarm(GMLInstance* self, GMLInstance*)
{
    set_alarm(self, 0, 60 + gml::random_real(100));
    set(self, Builtin::image_speed, 0.2);
}

void rest_after_play_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set_alarm(self, 0, 100);
}

void chance_pause_animation_end(GMLInstance* self, GMLInstance*)
{
    // Draws from 1.5 to 2.5 round to 2, one unit in twelve; after any other draw the prop plays
    // on.
    if (gml::round_real(gml::random_real(12)) != 2) return;
    set(self, Builtin::image_speed, 0);
    set_alarm(self, 0, gml::random_real(200));
}
