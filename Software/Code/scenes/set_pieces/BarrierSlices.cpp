/*
 * Gives broken barrier slices and glints their random look at creation and moves them on step by
 * step. Slices turn with their speed and come to rest as friction slows them, while glints run
 * through their frames at a pace of their own and then destroy themselves. The create functions
 * switch off automatic animation, so the glint's frames advance only through its step.
 */
#include "Software/Code/scenes/set_pieces/BarrierSlices.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace barrier_slices {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kGlintFrames = 8;

}  // namespace barrier_slices

using gml::GMLInstance;

// The rounded draw times 2 minus 1 gives a spin_sign of -1 or 1, never 0, so a moving slice always
// turns. One scale serves both axes and keeps its proportions. level comes out as a whole number
// from 3 to 7, with the two ends half as likely as the rest.
void objBarrierSlice_Create(GMLInstance* self, GMLInstance*)
{
    using namespace barrier_slices;
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, 0.15 + gml::random_real(0.1));
    set(self, VariableId::spin_sign, gml::round_real(gml::random_real(1)) * 2 - 1);
    set(self, VariableId::top_speed, 0);
    set(self, Builtin::image_xscale, 0.4 + gml::random_real(0.6));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::level, gml::round_real(gml::random_real(4)) + 3);
}

// A slice at speed 2 turns 12 degrees a step, and one at rest stops turning.
void objBarrierSlice_Step(GMLInstance* self, GMLInstance*)
{
    using namespace barrier_slices;
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, Builtin::speed) * get(self, VariableId::spin_sign) * 6);
}

void glint_create(GMLInstance* self, GMLInstance*)
{
    using namespace barrier_slices;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_xscale, 0.5 + gml::random_real(0.5));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::frame_step, 1 - gml::random_real(0.2));
    set(self, VariableId::base_blend, qwv2::props::slot_number(self, gml::kVarImageBlend));
}

void glint_step(GMLInstance* self, GMLInstance*)
{
    using namespace barrier_slices;
    // frame_step lies between 0.8 and 1, so a glint starting at frame 0 reaches 8 in 8 to 10 steps
    // and goes on the step after.
    if (get(self, Builtin::image_index) < kGlintFrames)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + get(self, VariableId::frame_step));
    else gml::instance_destroy(self);
    qwv2::props::set_image_alpha(self, gml::random_real(1));
}
