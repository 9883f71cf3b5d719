/*
 * Derives the caller's `random_flash_enabled` from the current room. It is written on each call, 1
 * first and then 0 for the two quiet rooms, so no earlier value survives.
 */
#include "Software/Code/level/room_setup/PropSoundFlag.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

gml::GMLValue* prop_sound_flag_by_room(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using namespace qwv2::catalogue;
    set(self, VariableId::random_flash_enabled, 1.0);
    const int32_t room = current_room();
    if (room == ToIndex(RoomId::room_78) || room == ToIndex(RoomId::room_2))
        set(self, VariableId::random_flash_enabled, 0.0);
    // The result slot still gets a defined real.
    return gml::value_init_real(result, 0.0);
}
