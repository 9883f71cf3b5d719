/*
 * Runs the create and step handlers of two puffs that share the same compound growth but end by
 * different rules. The red one is gated by its size, the drifting one by `countdown`, which runs
 * on below zero to time its second phase. Both roll the same one-in-n die to end.
 */
#include "Software/Code/world/emitters/GrowingPuffs.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kGrowth = 1.06;
constexpr double kBurstLastFrame = 4.0;
constexpr double kBurstFrameStep = 0.5;
constexpr double kBurstEndsAbove = 10.0;
constexpr double kDriftSpeedUp = 1.04;
constexpr double kDriftCalmSteps = 60.0;
constexpr double kDriftLastCount = -100.0;

// The draw rounds to 2 for values from about 1.5 to 2.5, a window 1 wide out of n, so the chance
// is 1 in n. This holds for n of 2.5 or more.
bool growing_chance(double n) { return gml::round_real(gml::random_real(n)) == 2.0; }

// The y scale is copied from the x scale just grown, so the puff stays uniform and a separate y
// scale would be overwritten. From a scale of 1, growth by 1.06 passes 10 on the 40th step.
void grow(GMLInstance* self)
{
    set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) * kGrowth);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
}

}  // namespace

void red_burst_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_image_blend(self, kRed);
}

void red_burst_puff_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // With image_speed at 0 the frame moves by this line: 0, 0.5, 1 and so on to 4, reached after
    // eight steps and then held.
    if (frame < kBurstLastFrame) set(self, Builtin::image_index, frame + kBurstFrameStep);
    grow(self);
    if (get(self, Builtin::image_xscale) > kBurstEndsAbove && growing_chance(20.0)) gml::instance_destroy(self);
    // Mixed from plain red each time, not from the last tint, so the flicker stays within a fifth
    // of the way to maroon.
    qwv2::props::set_image_blend(self, merge_colour(kRed, kMaroon, gml::random_real(0.2)));
}

void drift_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_xscale, gml::random_real(0.25) + 0.25);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, Builtin::image_speed, 0.25);
    set(self, Builtin::image_index, gml::random_real(360.0));
    set(self, VariableId::countdown, kDriftCalmSteps);
}

void drift_puff_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::direction, get(self, Builtin::direction) + gml::random_real(4.0) - 2.0);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::speed, get(self, Builtin::speed) * kDriftSpeedUp);
    grow(self);
    // From 60, sixty steps bring the count to 0 and return early, a hundred more bring it to -100,
    // and the next one destroys the puff.
    const double countdown = get(self, VariableId::countdown);
    if (countdown > 0.0) {
        set(self, VariableId::countdown, countdown - 1.0);
        return;
    }
    if (countdown > kDriftLastCount) set(self, VariableId::countdown, countdown - 1.0);
    else gml::instance_destroy(self);
    if (growing_chance(60.0)) gml::instance_destroy(self);
}
