/*
 * Polls a global on every step and changes to the menu room when it equals exactly 1; any other
 * value ends the step with nothing done.
 */
#include "Software/Code/world/level_objects/OpeningSceneController.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

void objOpeningSceneController_Step(gml::GMLInstance*, gml::GMLInstance*)
{
    using qwv2::catalogue::GlobalSlot;
    if (gml::script::global_number(GlobalSlot::startup_screen_done) != 1) return;
    gml::script::Value room(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmMenuHome)), ignored;
    gml::room_goto(ignored.get(), room.get());
}
