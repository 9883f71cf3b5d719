// The progress subsystem's tables: the progress loader's, the credits roll
// controller's and the demo game-over screen's events.
#include "Software/Code/app/Registration.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/progress/CreditsRoll.h"
#include "Software/Code/progress/DemoGameOver.h"
#include "Software/Code/progress/ProgressLoader.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The virtual-key code of R.
constexpr int32_t kKeyR = 82;

constexpr EventEntry kEvents[] = {
    {objProgressLoader, gml::kEventCreate, 0, objProgressLoader_Create},
    {objProgressLoader, gml::kEventOther, gml::kOtherGameStart, objProgressLoader_GameStart},
    {objProgressLoader, gml::kEventAlarm, 0, objProgressLoader_Alarm0},
    {objProgressLoader, gml::kEventDraw, 0, objProgressLoader_Draw},
    {objCreditsRoll, gml::kEventCreate, 0, objCreditsRoll_Create},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomStart, objCreditsRoll_RoomStart},
    {objCreditsRoll, gml::kEventStep, 0, objCreditsRoll_Step},
    {objCreditsRoll, gml::kEventKeyPress, kKeyR, objCreditsRoll_KeyPressR},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomEnd, objCreditsRoll_RoomEnd},
    {objDemoGameOver, gml::kEventCreate, 0, objDemoGameOver_Create},
    {objDemoGameOver, gml::kEventDraw, 0, objDemoGameOver_Draw},
    {objDemoGameOver, gml::kEventStep, 0, objDemoGameOver_Step},
    {objDemoGameOver, gml::kEventKeyPress, kKeyR, set_flag_handler},
};

}  // namespace

SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
