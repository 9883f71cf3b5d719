// The level-results subsystem's tables: the least form of the score
// pop-up.
#include "Software/Code/app/Registration.h"
#include "Software/Code/results/ScorePopupStandIn.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kResultsEvents[] = {
    {objComboScorePopup, gml::kEventCreate, 0, objComboScorePopup_Create},
    {objComboScorePopup, gml::kEventAlarm, 0, objComboScorePopup_Alarm0},
    {objComboScorePopup, gml::kEventDraw, 0, objComboScorePopup_Draw},
};

}  // namespace

SubsystemTables results_registrations() { return {.name = "results", .events = kResultsEvents}; }

}  // namespace qwv2
