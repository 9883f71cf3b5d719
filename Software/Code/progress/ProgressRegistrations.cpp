// The progress subsystem's tables: the events of the progress loader and of
// the level controller.
#include "Software/Code/app/Registration.h"
#include "Software/Code/progress/GameControllerCreate.h"
#include "Software/Code/progress/GameControllerEndStep.h"
#include "Software/Code/progress/GameControllerEvents.h"
// The progress subsystem's tables: the progress loader's and the game
// controller's events.
#include "Software/Code/app/Registration.h"
#include "Software/Code/progress/GameControllerDraw.h"
#include "Software/Code/progress/ProgressLoader.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objProgressLoader, gml::kEventCreate, 0, objProgressLoader_Create},
    {objProgressLoader, gml::kEventOther, gml::kOtherGameStart, objProgressLoader_GameStart},
    {objProgressLoader, gml::kEventAlarm, 0, objProgressLoader_Alarm0},
    {objProgressLoader, gml::kEventDraw, 0, objProgressLoader_Draw},
    {objGameController, gml::kEventCreate, 0, objGameController_Create},
    {objGameController, gml::kEventKeyPress, 27, objGameController_KeyPressEscape},  // Esc
    {objGameController, gml::kEventKeyPress, 82, objGameController_KeyPressR},  // R
    {objGameController, gml::kEventAlarm, 0, objGameController_Alarm0},
    {objGameController, gml::kEventOther, gml::kOtherRoomStart, objGameController_RoomStart},
    {objGameController, gml::kEventStep, gml::kStepEnd, objGameController_EndStep},
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
};

}  // namespace

SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
