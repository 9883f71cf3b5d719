#include "Software/Code/front_end/PauseScreen.h"

#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

void pause_screen(gml::GMLInstance*)
{
    using namespace gml::script;
    Value pause(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmPause)), exists;
    // Content without the pause room has nowhere to go: the level goes on
    // as it was, neither paused nor kept.
    gml::room_exists(exists.out(), pause.get());
    if (exists.Number() == 0.0) return;
    set_global(qwv2::catalogue::GlobalSlot::paused, 1.0);
    gml::value_set_real(&gml::room_persistent_global(), 1.0);
    gml::room_set(pause.get());
}
