/*
 * Gives a light a horizontal speed chosen by the room number and destroys it once it has crossed.
 * In other rooms creation leaves the speed alone and the step never destroys it.
 */
#include "Software/Code/world/gore/CardPassingLight.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr int32_t kCardRoom = 5;
constexpr int32_t kTransitionRoom = 182;

}  // namespace

void objCardPassingLight_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (current_room() == kCardRoom) set(self, Builtin::hspeed, -8);
    if (current_room() == kTransitionRoom) set(self, Builtin::hspeed, 6);
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, gml::random_real(100));
    set(self, VariableId::wave_phase, gml::random_real(360));
}

void objCardPassingLight_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x);
    // The left exit waits until x is 64 pixels beyond the edge, the right one only until x passes
    // the room's width.
    const bool gone = (current_room() == kCardRoom && x < -64) ||
                      (current_room() == kTransitionRoom && x > gml::value_number(&gml::room_width_global()));
    if (gone) {
        // The return keeps the step from going on to change an instance it has just destroyed.
        gml::instance_destroy(self);
        return;
    }
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 4);
}
