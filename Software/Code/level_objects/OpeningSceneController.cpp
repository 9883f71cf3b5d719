/*
 * Polls a progress global each step and, once it equals 1, sends the game to the menu room.
 */
#include "Software/Code/level_objects/OpeningSceneController.h"

#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/value/GMLValue.h"
#include "Software/Code/progress/ProgressFile.h"

void objOpeningSceneController_Step(gml::GMLInstance*, gml::GMLInstance*)
{
    using qwv2::catalogue::GlobalSlot;
    // Any value other than 1 keeps waiting.
    if (gml::value_number(qwv2::progress::progress_global(GlobalSlot::startup_screen_done)) != 1) return;
    gml::GMLValue room, ignored;
    gml::value_init_real(&room, qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmMenuHome));
    gml::value_clear(&ignored);
    gml::room_goto(&ignored, &room);
    // `room` holds a plain real, so only the result slot is destroyed.
    gml::value_destroy(&ignored);
}
