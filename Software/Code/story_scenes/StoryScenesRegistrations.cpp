// The story-scene controllers' and level exits' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/story_scenes/LevelClearBanner.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kStoryScenesEvents[] = {
    // The level-clear banner (objLevelClearBanner).
    {objLevelClearBanner, gml::kEventCreate, 0, objLevelClearBanner_Create},
    {objLevelClearBanner, gml::kEventStep, gml::kStepNormal, objLevelClearBanner_Step},
    {objLevelClearBanner, gml::kEventOther, gml::kOtherRoomEnd, objLevelClearBanner_RoomEnd},
};

}  // namespace

SubsystemTables story_scenes_registrations() { return {.name = "story_scenes", .events = kStoryScenesEvents}; }

}  // namespace qwv2
