// The level music and scene-start controllers' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/scene_start/FoldingGateExit.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kSceneStartEvents[] = {
    // The folding-gate exit (objFoldingGateExit).
    {objFoldingGateExit, gml::kEventCreate, 0, objFoldingGateExit_Create},
    {objFoldingGateExit, gml::kEventOther, gml::kOtherRoomStart, objFoldingGateExit_RoomStart},
    {objFoldingGateExit, gml::kEventStep, gml::kStepNormal, objFoldingGateExit_Step},
    {objFoldingGateExit, gml::kEventDraw, 0, objFoldingGateExit_Draw},
};

}  // namespace

SubsystemTables scene_start_registrations() { return {.name = "scene_start", .events = kSceneStartEvents}; }

}  // namespace qwv2
