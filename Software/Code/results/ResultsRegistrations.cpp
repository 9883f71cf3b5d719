// The level-results subsystem's tables: the score pop-up.
#include "Software/Code/app/Registration.h"
#include "Software/Code/results/ComboScorePopup.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A row gives the object, the event kind, its sub-number and the handler; Room End is a sub-number
// of the Other kind.
constexpr EventEntry kResultsEvents[] = {
    {objComboScorePopup, gml::kEventCreate, 0, objComboScorePopup_Create},
    {objComboScorePopup, gml::kEventStep, 0, objComboScorePopup_Step},
    {objComboScorePopup, gml::kEventDraw, 0, objComboScorePopup_Draw},
    {objComboScorePopup, gml::kEventOther, gml::kOtherRoomEnd, objComboScorePopup_RoomEnd},
};

}  // namespace

// The table has static storage, so the returned tables can refer to it after this call.
SubsystemTables results_registrations() { return {.name = "results", .events = kResultsEvents}; }

}  // namespace qwv2
