/*
 * Gives a drop a fixed random frame and a random friction, then destroys it once its speed is 0,
 * whether friction or the random stop brought it there.
 */
#include "Software/Code/world/level_props/FlyingDrop.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kDropFrames = 6.0;
constexpr double kLeastFriction = 0.5;
constexpr double kFrictionRange = 1.0;
// Rounding a number from 0 to 10 gives 2 for about 1.5 to 2.5, a tenth of the range.
constexpr double kStopChance = 10.0;

}  // namespace

void objFlyingDrop_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_index, std::floor(gml::random_real(kDropFrames)));
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, kLeastFriction + gml::random_real(kFrictionRange));
}

void objFlyingDrop_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Whoever throws a drop must give it a speed before its first step, or it is destroyed here at
    // once.
    if (get(self, Builtin::speed) == 0.0) gml::instance_destroy(self);
    // One step in ten a moving drop stops short, to go in the next step.
    if (gml::round_real(gml::random_real(kStopChance)) == 2.0) set(self, Builtin::speed, 0.0);
}
