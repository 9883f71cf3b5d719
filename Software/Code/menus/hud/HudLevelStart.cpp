/*
 * Compares the current room with two fixed sets and, on a match, creates the overlay at the
 * caller's x and y.
 */
#include "Software/Code/menus/hud/HudLevelStart.h"

#include "Software/Code/base/RoomSet.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using enum qwv2::catalogue::RoomId;

// The two lists of rooms with the overlay; they share no room, so at most
// one overlay is made.
constexpr qwv2::choice::RoomSet kFirstRooms = {room_185, room_187, room_186, room_183, room_147, room_184};
constexpr qwv2::choice::RoomSet kSecondRooms = {room_344, room_341, room_342, room_304, room_303, room_343};

void create_overlay(gml::GMLInstance* self)
{
    using namespace gml::script;
    create(get(self, Builtin::x), get(self, Builtin::y), qwv2::catalogue::ObjectId::objSwayingBandsOverlay);
}

}  // namespace

gml::GMLValue* hud_level_start(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const int32_t room = gml::room_global();
    // The two tests are independent rather than an else chain, so a room added to both sets would
    // get two overlays at the same spot.
    if (kFirstRooms.Has(room)) create_overlay(self);
    if (kSecondRooms.Has(room)) create_overlay(self);
    return gml::value_init_real(result, 0.0);
}
