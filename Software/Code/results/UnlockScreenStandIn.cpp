/*
 * Passes on what was stored in two globals: the music change gets a local copy of current_track,
 * with the caller's self and other, and then the room change gets room_after_unlock.
 */
#include "Software/Code/results/UnlockScreenStandIn.h"

#include "Software/Code/progress/ProgressServices.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void unlock_screen_stand_in_create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace gml::script;
    using qwv2::catalogue::GlobalSlot;
    Value track, ignored;
    gml::value_copy(track.get(), global(GlobalSlot::current_track));
    music_change_track(self, other, track.get());
    gml::room_goto(ignored.out(), global(GlobalSlot::room_after_unlock));
}
