#include "Software/Code/front_end/PauseScreen.h"

#include "Software/Code/shared_scripts/ScriptAccess.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

void pause_screen(gml::GMLInstance*)
{
    using namespace qwv2::shared;
    set(GlobalSlot::paused, 1.0);
    gml::value_set_real(&gml::room_persistent_global(), 1.0);
    Value pause(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmPause));
    gml::room_set(pause.get());
}
