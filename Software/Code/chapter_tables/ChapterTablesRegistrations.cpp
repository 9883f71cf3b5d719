// The chapter tables subsystem's tables: its scripts are called; its one
// object is the level-clear banner.
#include "Software/Code/app/Registration.h"
#include "Software/Code/chapter_tables/ClearBanner.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objClearBanner, gml::kEventCreate, 0, clear_banner_create},
    {objClearBanner, gml::kEventStep, gml::kStepNormal, clear_banner_step},
    {objClearBanner, gml::kEventAlarm, 0, stop_staying},
    {objClearBanner, gml::kEventOther, gml::kOtherRoomEnd, clear_banner_room_end},
};

}  // namespace

SubsystemTables chapter_tables_registrations() { return {.name = "chapter_tables", .events = kEvents}; }

}  // namespace qwv2
