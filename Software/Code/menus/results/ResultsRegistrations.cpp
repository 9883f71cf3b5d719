// The level-results subsystem's tables: the results screen and its
// drifters, the score pop-up that is also the combo counter, and the timed
// splash screen.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/menus/results/ComboScorePopup.h"
#include "Software/Code/menus/results/ResultsDrifter.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "Software/Code/menus/results/SplashScreen.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kResultsEvents[] = {
    {objComboScorePopup, gml::kEventCreate, 0, objComboScorePopup_Create},
    {objComboScorePopup, gml::kEventStep, 0, objComboScorePopup_Step},
    {objComboScorePopup, gml::kEventDraw, 0, objComboScorePopup_Draw},
    {objComboScorePopup, gml::kEventOther, gml::kOtherRoomEnd, objComboScorePopup_RoomEnd},
    // The results screen and its drifters.
    {objResultsScreen, gml::kEventCreate, 0, objResultsScreen_Create},
    {objResultsScreen, gml::kEventStep, gml::kStepNormal, objResultsScreen_Step},
    {objResultsScreen, gml::kEventDraw, 0, objResultsScreen_Draw},
    {objResultsScreen, gml::kEventMouse, gml::kMousePressedAnywhere, objResultsScreen_GlobalLeftPress},
    {objResultsScreen, gml::kEventOther, gml::kOtherRoomEnd, objResultsScreen_RoomEnd},
    {objResultsDrifter, gml::kEventCreate, 0, objResultsDrifter_Create},
    {objResultsDrifter, gml::kEventOther, gml::kOtherOutsideRoom, objResultsDrifter_OutsideRoom},
    // The timed splash screen (objSplashScreen).
    {objSplashScreen, gml::kEventCreate, 0, objSplashScreen_Create},
    {objSplashScreen, gml::kEventDraw, 0, objSplashScreen_Draw},
    {objSplashScreen, gml::kEventAlarm, 0, set_flag_handler},
};

}  // namespace

SubsystemTables results_registrations() { return {.name = "results", .events = kResultsEvents}; }

}  // namespace qwv2
