/*
 * Starts two kinds of prop: one waits on alarm 0, first set from its position and then renewed by
 * its own handler, the other runs at once from a random frame.
 */
#include "Software/Code/world/animated_props/WaveTimedProps.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kWaveDelayPerPixel = 0.4;
constexpr double kWaveSpeed = 0.2;
constexpr double kWavePeriod = 600.0;
constexpr double kFastSpeed = 0.4;
constexpr double kFastStartFrames = 5.0;

}  // namespace

void wave_timed_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // A prop at (100, 150) waits 100 steps and one 50 pixels further right 120, so the motion
    // passes over the props as a diagonal wave.
    qwv2::props::set_alarm(self, 0, (get(self, Builtin::x) + get(self, Builtin::y)) * kWaveDelayPerPixel);
}

void wave_timed_prop_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kWaveSpeed);
    // An alarm fires once, so it is set again here; the equal period keeps the props' offsets.
    qwv2::props::set_alarm(self, 0, kWavePeriod);
}

void fast_loop_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kFastSpeed);
    set(self, Builtin::image_index, std::floor(gml::random_real(kFastStartFrames)));
}
