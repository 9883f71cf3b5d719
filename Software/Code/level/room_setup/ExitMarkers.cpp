/*
 * Picks an exit's marker sprite through a chain of room tests in which the first match wins, and
 * makes room 84's exits solid while the level exit is closed. Both entry points read the current
 * room and the globals afresh on each call and keep no state here. Their results go back as GML
 * reals.
 */
#include "Software/Code/level/room_setup/ExitMarkers.h"

#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::RoomId;

// The marker of the short-arrow rooms.
constexpr RoomSet kExitShortArrowRooms{room_250, room_251, room_259, room_260, room_252, room_254, room_261,
                                       room_264, room_253, room_255, room_235, room_234, room_237, room_236,
                                       room_239, room_238, room_243, room_244, room_242, room_245, room_233,
                                       room_232, room_240, room_241, room_65,  room_68,  room_167, room_168};
static_assert(kExitShortArrowRooms.Size() == 28);
// The rooms whose exits toward the left show the left arrow.
constexpr RoomSet kExitLeftArrowRooms{room_133, room_360};
// More rooms of the short arrow, tested after the left arrow.
constexpr RoomSet kExitLaterShortArrowRooms{
    room_84,  room_86,  room_117, room_287, room_288, room_298, room_299, room_99,  room_100, room_101, room_102,
    room_106, room_109, room_164, room_165, room_280, room_281, room_170, room_171, room_284, room_283, room_285};
static_assert(kExitLaterShortArrowRooms.Size() == 22);
// The upright rooms, which keep the "NORMAL" marker in either mode.
constexpr RoomSet kExitUprightRooms{room_212, room_213, room_56,  room_211, room_207,     room_214,
                                    room_215, room_93,  room_216, room_206, rmCreditsRoom};
static_assert(kExitUprightRooms.Size() == 11);

SpriteId exit_marker_for(GMLInstance* self)
{
    const int32_t room = current_room();
    if (kExitShortArrowRooms.Has(room)) return SpriteId::sprInteractPreviewMarker;
    // An exit in these two rooms with shift_x of 0 or more falls through. Neither room is in the
    // later sets, so it ends with sprite_285 in normal mode and sprite_3968 otherwise.
    if (kExitLeftArrowRooms.Has(room) && get(self, VariableId::shift_x) < 0.0) return SpriteId::sprite_1342;
    if (kExitLaterShortArrowRooms.Has(room)) return SpriteId::sprInteractPreviewMarker;
    // The mode matters only from here on, so rooms matched above show the same marker in either
    // mode.
    if (global_number(GlobalSlot::hard_mode) == 0.0) return SpriteId::sprite_285;
    if (kExitUprightRooms.Has(room)) return SpriteId::sprite_285;
    return SpriteId::sprite_3968;
}

}  // namespace

gml::GMLValue* exit_marker_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return gml::value_init_real(result, ToIndex(exit_marker_for(self)));
}

gml::GMLValue* exit_solid_in_room_84(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Only ever raises solid: once level_exit_open is no longer 0, a call leaves the value as it
    // stands and doesn't reset it to 0.
    if (current_room() == ToIndex(room_84) && global_number(GlobalSlot::level_exit_open) == 0.0)
        set(self, Builtin::solid, 1.0);
    return gml::value_init_real(result, 0.0);
}
