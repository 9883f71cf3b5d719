/*
 * Alternates between idle spells and bursts of sparks along a line. `control_enabled` says whether
 * a burst is on, `spark_timer` how much of it is left, and alarm 0 starts the next one. The alarm
 * rearms itself as a burst begins, so the wait is counted from start to start; at 200 steps or
 * more it outlasts the longest burst. The step makes the sparks, runs the timer down and switches
 * the burst off.
 */
#include "Software/Code/world/emitters/SparkBurstProp.h"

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
using qwv2::props::set_alarm;

constexpr double kSparkHalfLength = 16;
constexpr double kSparkDepth = -3;

// Along x (0 or 180), along y (90 or 270), or neither.
enum class SparkAxis { X, Y, None };

// The angle is compared exactly and not wrapped, so 360 or -90 counts as neither axis.
SparkAxis spark_axis(const GMLInstance* self)
{
    const double angle = get(self, Builtin::image_angle);
    if (angle == 0 || angle == 180) return SparkAxis::X;
    if (angle == 90 || angle == 270) return SparkAxis::Y;
    return SparkAxis::None;
}

// Sets the gap to the next alarm and the length of a burst together. The length drawn at creation
// is not used up while idle, and the alarm draws a new one.
void spark_burst_begin(GMLInstance* self, double wait)
{
    set_alarm(self, 0, wait);
    set(self, VariableId::spark_timer, 30 + gml::random_real(60));
}

// A full instance pool gives no spark: nothing is written then.
void spark_finish(double made, double direction, double speed)
{
    if (instance_of(made) == nullptr) return;
    set_direction(made, direction);
    set_speed(made, speed);
    qwv2::props::set_depth(instance_of(made), kSparkDepth);
}

void spark_drift(GMLInstance* self, SparkAxis axis)
{
    // The spark appears on the prop's line, up to 16 pixels either side of the origin: at x = 100
    // along x, from 84 to just under 116.
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (axis == SparkAxis::X)
        set(self, VariableId::spawned, create(x - kSparkHalfLength + gml::random_real(32), y, ObjectId::objSparkFlash));
    else
        set(self, VariableId::spawned, create(x, y - kSparkHalfLength + gml::random_real(32), ObjectId::objSparkFlash));
    // Kept in a local so that direction is drawn before speed; C++ doesn't fix the order in which
    // two arguments are evaluated.
    const double direction = gml::random_real(360);
    spark_finish(get(self, VariableId::spawned), direction, gml::random_real(1));
}

void spark_streak(GMLInstance* self, SparkAxis axis)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Both branches scatter by 5 pixels each way on both axes and add the 32-pixel spread to the
    // long one. y is settled before x in each, which fixes how the random numbers are shared out.
    if (axis == SparkAxis::X) {
        const double atY = y - 5 + gml::random_real(10);
        const double along = -kSparkHalfLength + gml::random_real(32);
        const double atX = x - 5 + gml::random_real(10) + along;
        set(self, VariableId::spawned, create(atX, atY, ObjectId::objBlueSparkStreak));
    } else {
        const double along = -kSparkHalfLength + gml::random_real(32);
        const double atY = y - 5 + gml::random_real(10) + along;
        const double atX = x - 5 + gml::random_real(10);
        set(self, VariableId::spawned, create(atX, atY, ObjectId::objBlueSparkStreak));
    }
    const double made = get(self, VariableId::spawned);
    GMLInstance* streak = instance_of(made);
    // Checked here as well as in spark_finish because the streak's position is read next.
    if (!streak) return;
    // Aimed from the prop's origin through the streak's starting point; the same angle turns the
    // sprite, so the streak lies along its flight.
    const double direction = gml::point_direction(x, y, get(streak, Builtin::x), get(streak, Builtin::y));
    spark_finish(made, direction, 3 + gml::random_real(2));
    set_image_angle(made, direction);
}

}  // namespace

void spark_burst_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::control_enabled, 0);
    spark_burst_begin(self, 100 + gml::random_real(200));
}

void spark_burst_alarm(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::control_enabled, 1);
    spark_burst_begin(self, 200 + gml::random_real(200));
}

void spark_burst_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::control_enabled) != 1) return;
    // At an angle other than a right angle nothing is made, and no earlier
    // instance is set moving again.
    const SparkAxis axis = spark_axis(self);
    // The die stands before the axis test, so a random number is used up even at a slanted angle.
    // Values from about 1.5 to 2.5 out of 3 round to 2.
    if (gml::round_real(gml::random_real(3)) == 2 && axis != SparkAxis::None) spark_drift(self, axis);
    // Independent of the roll above, so one step can give both. Values from about 0.5 to 1.5 out
    // of 2 round to 1.
    if (gml::round_real(gml::random_real(2)) == 1 && axis != SparkAxis::None) spark_streak(self, axis);
    // The timer is seldom whole: 30.4 is lowered by 31 steps, and the 32nd, which has already
    // rolled both dice, ends the burst.
    if (get(self, VariableId::spark_timer) > 0)
        set(self, VariableId::spark_timer, get(self, VariableId::spark_timer) - 1);
    else set(self, VariableId::control_enabled, 0);
}
