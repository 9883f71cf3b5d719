/*
 * Tints a sprite by a phase in degrees held in base_angle: the create picks the phase at random,
 * and each step advances it and recomputes the blend colour. The two host creates do the same for
 * themselves, then spawn a layer at their own position. The create must come before the step,
 * which reads the phase.
 */
#include "Software/Code/world/emitters/AquaGlowPulse.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGlowPulsePhaseStep = 2.0;

void glow_pulse_tint(GMLInstance* self)
{
    qwv2::props::set_image_blend(self, qwv2::scene_effects::glow_pulse_colour(get(self, VariableId::base_angle)));
}

// The host's layer on top of it, with the host's angle; nothing when the
// instance pool is full.
void glow_pulse_host(GMLInstance* self, ObjectId layer)
{
    glow_pulse_create(self, self);
    GMLInstance* made = instance_of(create(get(self, Builtin::x), get(self, Builtin::y), layer));
    // The host already has its phase and tint here, so it keeps them without a layer.
    if (made == nullptr) return;
    set(made, Builtin::image_angle, get(self, Builtin::image_angle));
}

}  // namespace

namespace qwv2::scene_effects {

// The mix stays between 0 and 0.2; at phase 90 the cosine is 0, which gives 0.1.
double glow_pulse_colour(double phase) { return merge_colour(kWhite, kAqua, gml::lengthdir_x(0.1, phase) + 0.1); }

}  // namespace qwv2::scene_effects

void glow_pulse_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::base_angle, gml::random_real(360.0));
    glow_pulse_tint(self);
}

void glow_pulse_host_a_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    glow_pulse_host(self, ObjectId::objGlowPulseLayerA);
}

void glow_pulse_host_b_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    glow_pulse_host(self, ObjectId::objGlowPulseLayerB);
}

// The phase is not wrapped: the cosine repeats every 360 degrees, so 362 tints as 2 does.
void glow_pulse_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + kGlowPulsePhaseStep);
    glow_pulse_tint(self);
}
