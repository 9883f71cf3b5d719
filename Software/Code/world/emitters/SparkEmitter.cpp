/*
 * Gives off sparks in timed bursts, with alarm 0 and `spark_steps` as the clock. The alarm fills
 * the counter and rearms itself; the step empties it by one at a time and may make a spark while
 * it is above 0. The first alarm comes after a random delay, so emitters created together don't
 * burst in unison.
 */
#include "Software/Code/world/emitters/SparkEmitter.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kEmitterBurstSteps = 30.0;
constexpr double kEmitterPeriod = 200.0;
constexpr double kEmitterFrameSpeed = 0.1;
constexpr double kEmitterReach = 8.0;

}  // namespace

void spark_emitter_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::spark_steps, 0.0);
    qwv2::props::set_alarm(self, 0, 100.0 + gml::random_real(100.0));
    set(self, Builtin::image_speed, kEmitterFrameSpeed);
}

void spark_emitter_alarm(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::spark_steps, kEmitterBurstSteps);
    // Counted from the start of the burst, so 30 active steps are followed by 170 quiet ones.
    qwv2::props::set_alarm(self, 0, kEmitterPeriod);
}

void spark_emitter_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double steps = get(self, VariableId::spark_steps);
    if (steps <= 0.0) return;
    set(self, VariableId::spark_steps, steps - 1.0);
    // The counter has already gone down, so a failed roll still uses up its step. About 1 wide out
    // of 6 rounds to 2, which makes some five sparks a burst.
    if (gml::round_real(gml::random_real(6.0)) != 2.0) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The spot is picked in a 16-pixel square, not a circle, so a corner lies about 11 pixels from
    // the centre.
    const double atY = y - kEmitterReach + gml::random_real(2.0 * kEmitterReach);
    const double atX = x - kEmitterReach + gml::random_real(2.0 * kEmitterReach);
    const double made = create(atX, atY, ObjectId::objBlueSpark);
    GMLInstance* spark = instance_of(made);
    if (spark == nullptr) return;
    set(self, VariableId::new_inst, made);
    // Needs the spark's own position, hence after the null check: a spark straight above the
    // centre drifts off at 90.
    set_direction(made, gml::point_direction(x, y, get(spark, Builtin::x), get(spark, Builtin::y)));
    set_speed(made, gml::random_real(1.0));
}
