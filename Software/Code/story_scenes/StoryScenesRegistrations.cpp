// The story-scene controllers' and level exits' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/story_scenes/ClearedLevelExit.h"
#include "Software/Code/story_scenes/LevelExitTriggers.h"
#include "Software/Code/story_scenes/PassageExit.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kStoryScenesEvents[] = {
    // The level exits: objClearedLevelExit, objPassageExit, objTopEdgeExit
    // and objExitZone.
    {objClearedLevelExit, gml::kEventCreate, 0, objClearedLevelExit_Create},
    {objClearedLevelExit, gml::kEventStep, gml::kStepNormal, objClearedLevelExit_Step},
    {objPassageExit, gml::kEventStep, gml::kStepNormal, objPassageExit_Step},
    {objPassageExit, gml::kEventOther, gml::kOtherRoomStart, objPassageExit_RoomStart},
    {objPassageExit, gml::kEventDraw, 0, objPassageExit_Draw},
    {objTopEdgeExit, gml::kEventStep, gml::kStepNormal, objTopEdgeExit_Step},
    {objTopEdgeExit, gml::kEventDraw, 0, objTopEdgeExit_Draw},
    {objExitZone, gml::kEventStep, gml::kStepNormal, objExitZone_Step},
};

}  // namespace

SubsystemTables story_scenes_registrations() { return {.name = "story_scenes", .events = kStoryScenesEvents}; }

}  // namespace qwv2
