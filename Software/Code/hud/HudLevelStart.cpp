/*
 * Makes an objSwayingBandsOverlay at the caller's position when the current room is in one of two
 * lists. hud_level_start tests the room and create_overlay does the making. A call in a listed
 * room makes a new overlay, so the caller decides how many there are by how often it runs this.
 */
#include "Software/Code/hud/HudLevelStart.h"

#include "Software/Code/shared_scripts/RoomSet.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace qwv2::hud_level_start_rooms {
namespace {

using enum catalogue::RoomId;

// The two lists of rooms with the overlay; they share no room, so at most
// one overlay is made.
constexpr choice::RoomSet kFirstRooms = {room_185, room_187, room_186, room_183, room_147, room_184};
constexpr choice::RoomSet kSecondRooms = {room_344, room_341, room_342, room_304, room_303, room_343};

void create_overlay(gml::GMLInstance* self)
{
    using namespace qwv2::shared;
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y));
    Value object(catalogue::ToIndex(ObjectId::objSwayingBandsOverlay)), made;
    gml::instance_create(made.out(), x.get(), y.get(), object.get());
}

}  // namespace
}  // namespace qwv2::hud_level_start_rooms

gml::GMLValue* hud_level_start(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::hud_level_start_rooms;
    const int32_t room = gml::room_global();
    // The two tests are independent, not an else chain: a room put in both lists would get two
    // overlays.
    if (kFirstRooms.Has(room)) create_overlay(self);
    if (kSecondRooms.Has(room)) create_overlay(self);
    return gml::value_init_real(result, 0.0);
}
