/*
 * Keeps a drifting spot within the room by correcting the sign of its speed on each axis, and now
 * and then gives it a random heading.
 */
#include "Software/Code/world/animated_props/LightSpotStandIn.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;

// The speed component made to point inward: positive below the edge at 0,
// negative beyond the far edge.
void light_spot_bounce(gml::GMLInstance* self, double at, double far, int32_t speed,
                       void (*write)(gml::GMLInstance*, double))
{
    // The size of the speed is kept and its sign is forced. A plain reversal would flip a spot
    // that is still outside after one step and hold it at the edge.
    const double moving = qwv2::props::slot_number(self, speed);
    if (at < 0) write(self, std::abs(moving));
    else if (at > far) write(self, -std::abs(moving));
}

}  // namespace

void objLightSpot_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    light_spot_bounce(self, get(self, Builtin::x), gml::value_number(&gml::room_width_global()), gml::kVarHSpeed,
                      qwv2::props::set_hspeed);
    light_spot_bounce(self, get(self, Builtin::y), gml::value_number(&gml::room_height_global()), gml::kVarVSpeed,
                      qwv2::props::set_vspeed);
    // Values from about 1.5 to 2.5 round to 2, so roughly one step in forty changes the heading.
    if (gml::round_real(gml::random_real(40)) == 2) set(self, Builtin::direction, gml::random_real(360));
}
