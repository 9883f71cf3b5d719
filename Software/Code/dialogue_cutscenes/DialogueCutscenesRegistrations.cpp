// The dialogue and cutscene subsystem's tables: the in-game film's credits
// and the least forms of the dialogue controller and of the puff alarm.
#include "Software/Code/app/Registration.h"
#include "Software/Code/dialogue_cutscenes/CompanionPuffStandIn.h"
#include "Software/Code/dialogue_cutscenes/DialogueControllerStandIn.h"
#include "Software/Code/dialogue_cutscenes/FilmCreditsRoll.h"
#include "Software/Code/dialogue_cutscenes/OrbitAnchorStandIn.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objFilmCreditsRoll, gml::kEventDraw, 0, objFilmCreditsRoll_Draw},
    {objFilmCreditsRoll, gml::kEventStep, gml::kStepNormal, objFilmCreditsRoll_Step},
    {objDialogueController, gml::kEventCreate, 0, dialogue_controller_stand_in_create},
    {objDialogueController, gml::kEventStep, gml::kStepNormal, dialogue_controller_stand_in_step},
    {objDialogueController, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbLeft,
     dialogue_controller_stand_in_click},
    {objOrbitAnchor, gml::kEventCreate, 0, orbit_anchor_stand_in_create},
    {objPuffingCompanion, gml::kEventAlarm, 0, companion_puff_alarm},
};

}  // namespace

SubsystemTables dialogue_cutscenes_registrations() { return {.name = "dialogue_cutscenes", .events = kEvents}; }

}  // namespace qwv2
