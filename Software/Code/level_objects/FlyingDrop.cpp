/*
 * Gives a new drop a random still frame and a random friction, then removes it in the step once it
 * has stopped. Neither handler sets it moving.
 */
#include "Software/Code/level_objects/FlyingDrop.h"

#include <cmath>

#include "Software/Code/doors_props_walls/InstanceEffects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kDropFrames = 6.0;
constexpr double kLeastFriction = 0.5;
constexpr double kFrictionRange = 1.0;

}  // namespace

void objFlyingDrop_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_index, std::floor(gml::random_real(kDropFrames)));
    set(self, Builtin::image_speed, 0.0);
    // Between 0.5 and 1.5.
    qwv2::props::set_friction(self, kLeastFriction + gml::random_real(kFrictionRange));
}

void objFlyingDrop_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Friction stops at exactly 0 without overshooting, so the equality test is enough.
    if (get(self, Builtin::speed) == 0.0) gml::instance_destroy(self);
}
