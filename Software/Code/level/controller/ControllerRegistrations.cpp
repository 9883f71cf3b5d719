// The game controller's tables.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/level/controller/GameControllerCreate.h"
#include "Software/Code/level/controller/GameControllerDraw.h"
#include "Software/Code/level/controller/GameControllerEndStep.h"
#include "Software/Code/level/controller/GameControllerEvents.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// A row binds an object, an event kind and a subtype to its handler. The subtype's meaning follows
// the kind: a key code for key presses, the alarm number for alarms, and a named constant for room
// start and end step.
constexpr EventEntry kEvents[] = {
    {objGameController, gml::kEventCreate, 0, objGameController_Create},
    {objGameController, gml::kEventKeyPress, kVkEscape, objGameController_KeyPressEscape},
    {objGameController, gml::kEventKeyPress, kVkR, objGameController_KeyPressR},
    {objGameController, gml::kEventAlarm, 0, objGameController_Alarm0},
    {objGameController, gml::kEventOther, gml::kOtherRoomStart, objGameController_RoomStart},
    {objGameController, gml::kEventStep, gml::kStepEnd, objGameController_EndStep},
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
};

}  // namespace

// The array has static storage, so it outlives the returned tables. The controller fills just the
// event table and leaves the other three empty.
SubsystemTables level_controller_registrations() { return {"level_controller", kEvents, {}, {}, {}}; }

}  // namespace qwv2
