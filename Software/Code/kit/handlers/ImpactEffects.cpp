/*
 * Sets up short effects at creation and lets built-in motion and animation carry them on. The step
 * handlers only translate that state into looks: the puff's frame into a tint, the spark's speed
 * into a frame. Friction therefore drives the spark's picture and its lifetime as well as its
 * motion.
 */
#include "Software/Code/kit/handlers/ImpactEffects.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kGrey = 8421504;
constexpr double kDarkGrey = 4210752;
constexpr double kPuffLastTintFrame = 8.5;
constexpr double kPuffFriction = 0.1;
constexpr double kSparkFriction = 0.5;
constexpr double kGlintSpeed = 0.25;

}  // namespace

void shot_impact_effect_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.25) + 0.35);
    qwv2::props::set_friction(self, kPuffFriction);
    set(self, VariableId::end_colour, kDarkGrey);
    set(self, VariableId::start_colour, kGrey);
}

void shot_impact_effect_step(GMLInstance* self, GMLInstance*)
{
    // Frame 0 gives the start colour and frame 4.25 an even mix, because 4.25 / 8.5 is 0.5.
    const double amount = get(self, Builtin::image_index) * (1.0 / kPuffLastTintFrame);
    qwv2::props::set_image_blend(
        self, merge_colour(get(self, VariableId::start_colour), get(self, VariableId::end_colour), amount));
}

void impact_spark_create(GMLInstance* self, GMLInstance*) { qwv2::props::set_friction(self, kSparkFriction); }

void impact_spark_step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, get(self, Builtin::speed));
    // With friction 0.5, a spark at speed 2 shows frames 2, 1.5 and 1, and is destroyed at 0.5;
    // exactly 1 still survives.
    if (get(self, Builtin::speed) < 1.0) gml::instance_destroy(self);
}

void glint_effect_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_speed, kGlintSpeed);
}

void draw_nothing(GMLInstance*, GMLInstance*) {}

void particle_stop_alarm(GMLInstance* self, GMLInstance*) { set(self, Builtin::speed, 0.0); }
