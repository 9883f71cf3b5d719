// The level-results subsystem's tables: the results screen and its
// drifters, and the least forms of the score pop-up, the level exit and the
// unlock room.
#include "Software/Code/app/Registration.h"
#include "Software/Code/results/ExitZoneStandIn.h"
#include "Software/Code/results/ResultsDrifter.h"
#include "Software/Code/results/ResultsScreen.h"
#include "Software/Code/results/ScorePopupStandIn.h"
#include "Software/Code/results/UnlockRoomStandIn.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kResultsEvents[] = {
    {objComboScorePopup, gml::kEventCreate, 0, objComboScorePopup_Create},
    {objComboScorePopup, gml::kEventAlarm, 0, objComboScorePopup_Alarm0},
    {objComboScorePopup, gml::kEventDraw, 0, objComboScorePopup_Draw},
    // The results screen and its drifters.
    {objResultsScreen, gml::kEventCreate, 0, objResultsScreen_Create},
    {objResultsScreen, gml::kEventStep, gml::kStepNormal, objResultsScreen_Step},
    {objResultsScreen, gml::kEventDraw, 0, objResultsScreen_Draw},
    {objResultsScreen, gml::kEventMouse, gml::kMousePressedAnywhere, objResultsScreen_GlobalLeftPress},
    {objResultsScreen, gml::kEventOther, gml::kOtherRoomEnd, objResultsScreen_RoomEnd},
    {objResultsDrifter, gml::kEventCreate, 0, objResultsDrifter_Create},
    {objResultsDrifter, gml::kEventOther, gml::kOtherOutsideRoom, objResultsDrifter_OutsideRoom},
    // The least form of a level's exit.
    {objExitZone, gml::kEventCollision, objPlayerParent, objExitZone_Collision_objPlayerParent},
};

constexpr RoomCodeEntry kResultsRoomCode[] = {{catalogue::RoomId::rmUnlock, unlock_room_create}};

}  // namespace

SubsystemTables results_registrations()
{
    return {.name = "results", .events = kResultsEvents, .roomCode = kResultsRoomCode};
}

}  // namespace qwv2
