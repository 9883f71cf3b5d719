// The level music and scene-start controllers' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/scene_start/ExitVehicle.h"
#include "Software/Code/scene_start/SceneStartCars.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kSceneStartEvents[] = {
    // The three cars (objSceneStart, objSceneStartAlt, objSceneStartTrunk),
    // one set of handlers over their table, and the boot lid.
    {objSceneStart, gml::kEventCreate, 0, scene_start_car_create},
    {objSceneStart, gml::kEventStep, gml::kStepNormal, scene_start_car_step},
    {objSceneStart, gml::kEventDraw, 0, scene_start_car_draw},
    {objSceneStartAlt, gml::kEventCreate, 0, scene_start_car_create},
    {objSceneStartAlt, gml::kEventStep, gml::kStepNormal, scene_start_car_step},
    {objSceneStartAlt, gml::kEventDraw, 0, scene_start_car_draw},
    {objSceneStartTrunk, gml::kEventCreate, 0, scene_start_car_create},
    {objSceneStartTrunk, gml::kEventStep, gml::kStepNormal, scene_start_car_step},
    {objSceneStartTrunk, gml::kEventDraw, 0, scene_start_car_draw},
    {objSceneStartTrunkLid, gml::kEventDraw, 0, objSceneStartTrunkLid_Draw},
    // The level exit vehicle (objExitVehicle).
    {objExitVehicle, gml::kEventCreate, 0, objExitVehicle_Create},
    {objExitVehicle, gml::kEventStep, gml::kStepNormal, objExitVehicle_Step},
    {objExitVehicle, gml::kEventAlarm, 0, objExitVehicle_Alarm0},
    {objExitVehicle, gml::kEventOther, gml::kOtherRoomStart, objExitVehicle_RoomStart},
    {objExitVehicle, gml::kEventOther, gml::kOtherRoomEnd, objExitVehicle_RoomEnd},
    {objExitVehicle, gml::kEventDraw, 0, objExitVehicle_Draw},
};

}  // namespace

SubsystemTables scene_start_registrations() { return {.name = "scene_start", .events = kSceneStartEvents}; }

}  // namespace qwv2
