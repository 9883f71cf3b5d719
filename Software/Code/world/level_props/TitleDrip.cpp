/*
 * Runs a drip through two phases told apart by `drip_life`, which the create rolls and the step
 * counts down. While it is above 0 the step keeps re-rolling gravity; afterwards it turns gravity
 * off, brakes harder and destroys the instance once its speed is gone. Changes to friction and
 * gravity go through one helper that keeps the variable and the motion record in step.
 */
#include "Software/Code/world/level_props/TitleDrip.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableHooks.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// The script's round: halves away from zero.
double drip_round(double x) { return x >= 0 ? std::floor(x + 0.5) : std::floor(x - 0.5); }

using SyncHook = void (*)(gml::GMLInstance*, const gml::GMLValue*);

// friction, gravity and gravity_direction: the slot and the motion record.
void set_motion(gml::GMLInstance* self, int32_t variable, SyncHook sync, double number)
{
    // One value feeds both the slot and the sync hook, so the two cannot be given different
    // numbers. Writing the slot alone would leave the motion record on the old one.
    Value value(number);
    gml::value_set(self->Slot(variable), value.get());
    sync(self, value.get());
}

void set_friction(gml::GMLInstance* self, double friction)
{
    set_motion(self, gml::kVarFriction, gml::sync_friction, friction);
}

}  // namespace

void objTitleDrip_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_friction(self, 0.1);
    // A roll from 0 to 3 rounds to 2 between 1.5 and 2.5, so one drip in three draws its life from
    // the range up to 100 instead of 20.
    const bool longLife = drip_round(gml::random_real(3)) == 2;
    set(self, VariableId::drip_life, longLife ? gml::random_real(100) : gml::random_real(20));
    set(self, Builtin::image_index, 3 + gml::random_real(26));
    set(self, Builtin::image_speed, 0);
}

void objTitleDrip_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The life is fractional and ends at or below 0: 2.3 runs as 2.3, 1.3 and 0.3, so the drip
    // falls for three steps and is left at -0.7.
    if (get(self, VariableId::drip_life) > 0) {
        set(self, VariableId::drip_life, get(self, VariableId::drip_life) - 1);
        set_motion(self, gml::kVarGravity, gml::sync_gravity, gml::random_real(0.25));
        // True for rolls from 1.5 to 2.5 out of 4, one step in four; on the others the last
        // direction stays. The new one lies between 250 and 290, within 20 degrees of straight
        // down (270).
        if (drip_round(gml::random_real(4)) == 2)
            set_motion(self, gml::kVarGravityDirection, gml::sync_gravity_direction, 250 + gml::random_real(40));
        return;
    }
    // Gravity has to go before the drip can stop, since it would keep adding speed against the
    // friction. With 0.25 of friction a step, a speed of 2 is used up in 8 steps.
    set_motion(self, gml::kVarGravity, gml::sync_gravity, 0);
    set_friction(self, 0.25);
    if (get(self, Builtin::speed) <= 0) gml::instance_destroy(self);
}
