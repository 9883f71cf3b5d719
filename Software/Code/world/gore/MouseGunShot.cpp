/*
 * Runs a shot that turns toward the one before it and breaks up at walls. Create leaves prev_shot
 * naming no shot, so the link has to be set after Create; Step reads it afresh each time. Step and
 * HitWall both make sparks: the spark's own Create gives it friction and spin, its maker gives it
 * direction and speed.
 */
#include "Software/Code/world/gore/MouseGunShot.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kNoShot = -1234.0;
constexpr int32_t kShotLifeSteps = 30;
constexpr double kShotTimer = 4.0;
// Where a shot bursts at a wall: this far ahead along its flight.
constexpr double kBurstReach = 24.0;
constexpr int kBurstCount = 3;
constexpr double kSparkSpeed = 6.0;
constexpr double kSparkFriction = 0.1;

}  // namespace

void objMouseGunShot_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.2);
    set(self, Builtin::image_index, gml::random_real(1000.0));
    set(self, VariableId::prev_shot, kNoShot);
    qwv2::props::set_depth(self, gml::random_real(2.0) - 1.0);
    // Alarm 0 ends the shot through the shared destroy handler; an instance without alarms gets no
    // such limit.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 0, kShotLifeSteps);
    set(self, VariableId::timer, kShotTimer);
}

void objMouseGunShot_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // An unlinked shot (-1234), or one whose predecessor is gone, fails the tests below and keeps
    // its last angle.
    const double before = get(self, VariableId::prev_shot);
    if (exists(static_cast<int32_t>(before))) {
        if (GMLInstance* shot = instance_of(before))
            set(self, Builtin::image_angle,
                gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(shot, Builtin::x),
                                     get(shot, Builtin::y)));
    }
    set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) + 0.01);
    set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) + 0.04);
    // Drawn anew each step, the mix goes at most halfway to orange.
    qwv2::props::set_image_blend(self, merge_colour(kWhite, kOrange, gml::random_real(0.5)));
    // Rolls from about 1.5 to 2.5 round to 2, a third of the range; testing for 0 or 3 would halve
    // the chance, as only half a unit rounds to each.
    if (gml::round_real(gml::random_real(3.0)) == 2.0) {
        const double spark = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objShotSpark);
        set(self, VariableId::new_inst, spark);
        // Within 10 degrees of the flight: a shot going at 90 throws between 80 and 100.
        set_direction(spark, get(self, Builtin::direction) - 10.0 + gml::random_real(20.0));
        set_speed(spark, kSparkSpeed);
    }
}

void objMouseGunShot_HitWall(gml::GMLInstance* self, gml::GMLInstance*)
{
    // At direction 0 the burst lies 24 to the right; at 90 it lies 24 up, where y is smaller.
    const double direction = get(self, Builtin::direction);
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kBurstReach, direction);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kBurstReach, direction);
    for (int i = 0; i < kBurstCount; ++i) {
        const double spark = create(x, y, ObjectId::objShotSpark);
        set(self, VariableId::new_inst, spark);
        set_direction(spark, gml::random_real(360.0));
        set_image_angle(spark, gml::random_real(360.0));
        // With friction 0.1 even the fastest of these stops in about 20 steps.
        set_speed(spark, gml::random_real(2.0));
    }
    for (int i = 0; i < kBurstCount; ++i) {
        const double burst = create(x, y, ObjectId::objShotBurst);
        set(self, VariableId::new_inst, burst);
        set_direction(burst, gml::random_real(360.0));
        set_image_angle(burst, gml::random_real(360.0));
        // The 0.2 keeps a burst from starting at rest.
        set_speed(burst, 0.2 + gml::random_real(1.0));
    }
    // Comes last because the loops above still write new_inst on the shot.
    gml::instance_destroy(self);
}

void objShotSpark_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, gml::random_real(0.2) + 0.9);
    set(self, Builtin::image_yscale, gml::random_real(0.2) + 0.9);
    qwv2::props::set_depth(self, gml::random_real(2.0) - 1.0);
    set(self, Builtin::image_speed, gml::random_real(0.25) + 0.25);
    qwv2::props::set_friction(self, kSparkFriction);
    set(self, VariableId::spin_speed, gml::random_real(8.0) - 4.0);
}

// The turn per step stays fixed, between -4 and 4 degrees, so a spark that friction has stopped
// goes on spinning.
void objShotSpark_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + get(self, VariableId::spin_speed));
}
