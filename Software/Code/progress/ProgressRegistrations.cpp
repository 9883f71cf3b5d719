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
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
};

}  // namespace

SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
