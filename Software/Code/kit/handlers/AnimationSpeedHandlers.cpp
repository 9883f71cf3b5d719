/*
 * Writes a fixed image_speed into the calling instance, which sets how fast its frames advance
 * from then on. The handlers keep no state of their own, so the last one run on an instance
 * decides its speed.
 */
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

// Frames advanced per step: 0.125 holds a frame for 8 steps, 0.2 for 5 and 0.25 for 4.
constexpr double kAnimateEighth = 0.125;
constexpr double kAnimateSlow = 0.15;
constexpr double kAnimateFast = 0.2;
constexpr double kAnimateQuarter = 0.25;

}  // namespace

void start_anim_eighth_speed(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, gml::script::Builtin::image_speed, kAnimateEighth);
}

void animate_015(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, gml::script::Builtin::image_speed, kAnimateSlow);
}

void animate_02(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, gml::script::Builtin::image_speed, kAnimateFast);
}

void image_speed_quarter(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, gml::script::Builtin::image_speed, kAnimateQuarter);
}

// Leaves image_index alone, so the instance stays on whichever frame it already shows.
void hold_frame_reset_wave(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, gml::script::Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::wave, 0.0);
}

void random_phase_loop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(100));
    set(self, Builtin::image_speed, 0.15);
}
