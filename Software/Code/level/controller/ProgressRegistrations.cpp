// The game controller's tables, with the credits roll controller's.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/scenes/credits/CreditsRoll.h"
#include "Software/Code/scenes/credits/FilmCreditsTable.h"
#include "Software/Code/level/controller/GameControllerCreate.h"
#include "Software/Code/level/controller/GameControllerDraw.h"
#include "Software/Code/level/controller/GameControllerEndStep.h"
#include "Software/Code/level/controller/GameControllerEvents.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row ties an object and an event to its handler. The third field depends on the event type:
// a key code for key presses, an alarm number for alarms, a kind for step and other events. Both
// controllers answer R and room start, each through its own function, so the object must be right
// in every row. The game controller runs at the end step, the credits roll in the step numbered 0.
constexpr EventEntry kEvents[] = {
    {objGameController, gml::kEventCreate, 0, objGameController_Create},
    {objGameController, gml::kEventKeyPress, kVkEscape, objGameController_KeyPressEscape},
    {objGameController, gml::kEventKeyPress, kVkR, objGameController_KeyPressR},
    {objGameController, gml::kEventAlarm, 0, objGameController_Alarm0},
    {objGameController, gml::kEventOther, gml::kOtherRoomStart, objGameController_RoomStart},
    {objGameController, gml::kEventStep, gml::kStepEnd, objGameController_EndStep},
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
    {objCreditsRoll, gml::kEventCreate, 0, objCreditsRoll_Create},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomStart, objCreditsRoll_RoomStart},
    {objCreditsRoll, gml::kEventStep, 0, objCreditsRoll_Step},
    {objCreditsRoll, gml::kEventKeyPress, kVkR, objCreditsRoll_KeyPressR},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomEnd, objCreditsRoll_RoomEnd},
    {objFilmCreditsRoll, gml::kEventCreate, 0, film_credits_fill},
};

}  // namespace

// Only events are supplied here; the other three tables stay empty. kEvents has static storage, so
// it outlives this call.
SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
