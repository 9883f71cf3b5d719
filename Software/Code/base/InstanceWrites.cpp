/*
 * Writes friction, speed and alarms on an instance and asks the runtime for a sprite's frame
 * count, wrapping each number in a script value on the way. The variable writes share one helper,
 * which takes a reference to the variable and passes it to that variable's setter.
 */
#include "Software/Code/base/InstanceWrites.h"

#include <cmath>

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::enemy_writes {

namespace {

// Ref and Setter are deduced at each call, so any matching pair of functions fits. The setter must
// belong to the variable that ref names, which the compiler doesn't check.
template <typename Ref, typename Setter>
void write_builtin(gml::GMLInstance* self, Ref ref, Setter setter, double number)
{
    if (self == nullptr) return;
    gml::VariableRef target;
    gml::script::Value value(number);
    setter(ref(&target, self), value.get());
}

}  // namespace

void set_friction(gml::GMLInstance* self, double friction)
{
    write_builtin(self, gml::ref_friction, gml::set_friction_via_ref, friction);
}
void set_hspeed(gml::GMLInstance* self, double hspeed)
{
    write_builtin(self, gml::ref_hspeed, gml::set_hspeed_via_ref, hspeed);
}
void set_vspeed(gml::GMLInstance* self, double vspeed)
{
    write_builtin(self, gml::ref_vspeed, gml::set_vspeed_via_ref, vspeed);
}

void set_alarm(gml::GMLInstance* self, int32_t n, double steps)
{
    // Without an instance or its alarm storage the request is dropped.
    if (self == nullptr || self->alarms == nullptr) return;
    gml::instance_alarm_set_steps(self->alarms, n, static_cast<int32_t>(steps));
}

double sprite_frames(double sprite)
{
    gml::script::Value index(sprite), result;
    gml::sprite_get_number(result.out(), index.get());
    return result.Number();
}

double round_half(double x) { return x >= 0.0 ? std::floor(x + 0.5) : std::floor(x - 0.5); }

}  // namespace qwv2::enemy_writes
