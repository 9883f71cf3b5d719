/*
 * Sets up the two pieces of a ring burst from random values, so that pieces made together do not
 * move in lockstep. The speck's create must run before its first step, because the step counts
 * down the timer drawn there.
 */
#include "Software/Code/world/level_objects/RingBurstParticles.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kParticleFriction = 0.05;
constexpr double kSpeckLifetime = 30.0;

}  // namespace

void objRingBurstParticle_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.3 + gml::random_real(0.1));
    set(self, Builtin::image_index, 0.0);
    qwv2::props::set_friction(self, kParticleFriction);
}

void objRingBurstSpeck_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::timer, gml::random_real(kSpeckLifetime));
}

// The floor turns the random real into a whole frame: with 4 frames a draw of 3.7 shows frame 3.
void objRingBurstSpeck_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_index,
        gml::floor_real(gml::random_real(qwv2::props::sprite_frames(get(self, Builtin::sprite_index)))));
    set(self, VariableId::timer, get(self, VariableId::timer) - 1.0);
    // A fraction counts as one more step: a timer of 2.5 goes to 1.5, 0.5 and -0.5, so the speck
    // goes on its third step.
    if (get(self, VariableId::timer) <= 0.0) gml::instance_destroy(self);
}
