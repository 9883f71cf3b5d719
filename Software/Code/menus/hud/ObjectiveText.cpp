/*
 * Chooses one string by a fixed sequence of tests in which the first match wins: instances
 * present, then the room table, then the stage in the rescue rooms, then a default. objective()
 * does the choosing and objective_text wraps the answer as a string value.
 */
#include "Software/Code/menus/hud/ObjectiveText.h"

#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::RoomId;

// The text points to a string literal, so objective() can hand the pointer out without a copy.
struct RoomObjective {
    RoomSet rooms;
    const char* text;
};

// The rooms whose objective does not depend on the objective stage.
const RoomObjective kRoomObjectives[] = {
    {{room_177, room_179, room_180, room_349, room_350, room_351}, "GO TO ROOF"},
    {{room_139, room_140, room_141, room_144, room_122, room_123, room_124, room_352, room_353, room_354},
     "LEAVE AREA"},
    {{room_136, room_137, room_138, room_375, room_376, room_377}, "GO TO VAULT"},
};

// The rooms where the objective follows level_exit_open: 0 fetch her, 1 go
// to the car; any other stage falls to the default.
constexpr RoomSet kRescueRooms = {room_89, room_90, room_91, room_323, room_324, room_325};

const char* objective()
{
    // Instances outrank rooms: with objPlayerGuardVariant present in room_177 the answer is
    // ESCAPE, not GO TO ROOF.
    if (exists(objPlayerBaseVariant)) return "LEAVE AREA";
    if (exists(objPlayerGuardVariant)) return "ESCAPE";
    if (exists(objPlayerGunner) || exists(objLeaveAreaMarker)) return "LEAVE AREA";
    if (exists(objClearRoomCollectible)) return "GET THE BAG";
    const int32_t room = current_room();
    for (const RoomObjective& row : kRoomObjectives)
        if (row.rooms.Has(room)) return row.text;
    // Reached only by rooms outside the table, so a rescue room added there would stop following
    // the stage.
    if (kRescueRooms.Has(room)) {
        const double stage = global_number(GlobalSlot::level_exit_open);
        if (stage == 0) return "GET HER";
        if (stage == 1) return "GO TO CAR";
    }
    return "Go To Car";
}

}  // namespace

gml::GMLValue* objective_text(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_string(result, TxString(objective()));
}
