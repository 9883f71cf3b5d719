// The level results' tables: the results screen and its drifters, and the
// score pop-up that is also the combo counter.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/menus/results/ComboScorePopup.h"
#include "Software/Code/menus/results/ResultsDrifter.h"
#include "Software/Code/menus/results/ResultsScreen.h"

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
};

}  // namespace

SubsystemTables results_registrations() { return {.name = "results", .events = kResultsEvents}; }

}  // namespace qwv2
