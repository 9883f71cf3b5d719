// The level music and scene-start controllers' tables.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/kit/handlers/SkyBackdrops.h"
#include "Software/Code/scenes/scene_start/ExitVehicle.h"
#include "Software/Code/scenes/scene_start/FoldingGateExit.h"
#include "Software/Code/scenes/scene_start/GradientBackdrop.h"
#include "Software/Code/scenes/scene_start/LevelBackdrop.h"
#include "Software/Code/scenes/scene_start/OrbitingSprite.h"
#include "Software/Code/scenes/scene_start/Roamer.h"
#include "Software/Code/scenes/scene_start/RoomEdgeControllers.h"
#include "Software/Code/scenes/scene_start/SceneStartCars.h"
#include "Software/Code/scenes/scene_start/TransitionScreen.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object to an event, the event's subtype (such as the alarm number or the kind
// of step) and the handler to run. Objects that share a handler are told apart inside it: the
// three cars have the same three handlers, and scene_start_car_kind picks the row by object_index.
// A further car therefore needs its rows here and one in kSceneStartCarKinds, or it would behave
// as objSceneStart. The boot lid has only a draw row, since its frame is moved by the car's step.
constexpr EventEntry kEvents[] = {
    // The room-edge controllers and their backdrops: objLevelMusicWarm,
    // objLevelMusicDark, objLevelMusicPlayerCheck; the ambient sprites and
    // the gradient backdrop: objGradientBackdrop (its create is the shared
    // create_wave_zero of scene_effects), objRoamer, objOrbitingSprite.
    {objLevelMusicWarm, gml::kEventStep, gml::kStepNormal, room_edge_step},
    {objLevelMusicWarm, gml::kEventDraw, 0, level_backdrop_draw},
    {objLevelMusicWarm, gml::kEventOther, gml::kOtherRoomStart, room_edge_room_start},
    {objLevelMusicWarm, gml::kEventCreate, 0, create_phase_half_turn},
    {objLevelMusicDark, gml::kEventStep, gml::kStepNormal, room_edge_step},
    {objLevelMusicDark, gml::kEventDraw, 0, level_backdrop_draw},
    {objLevelMusicDark, gml::kEventOther, gml::kOtherRoomStart, room_edge_room_start},
    {objLevelMusicDark, gml::kEventCreate, 0, create_phase_half_turn},
    {objLevelMusicPlayerCheck, gml::kEventCreate, 0, objLevelMusicPlayerCheck_Create},
    {objLevelMusicPlayerCheck, gml::kEventStep, gml::kStepNormal, room_edge_step},
    {objLevelMusicPlayerCheck, gml::kEventDraw, 0, level_backdrop_draw},
    {objLevelMusicPlayerCheck, gml::kEventOther, gml::kOtherRoomStart, room_edge_room_start},
    {objGradientBackdrop, gml::kEventDraw, 0, objGradientBackdrop_Draw},
    {objGradientBackdrop, gml::kEventCreate, 0, create_wave_zero},
    {objRoamer, gml::kEventCreate, 0, objRoamer_Create},
    {objRoamer, gml::kEventStep, gml::kStepNormal, objRoamer_Step},
    {objOrbitingSprite, gml::kEventCreate, 0, objOrbitingSprite_Create},
    {objOrbitingSprite, gml::kEventStep, gml::kStepNormal, objOrbitingSprite_Step},
    // The scene transition screen (object 1722); its alarm raises
    // fading_out through the shared flag handler.
    {objTitleTransitionScreen, gml::kEventCreate, 0, objTitleTransitionScreen_Create},
    {objTitleTransitionScreen, gml::kEventStep, gml::kStepNormal, objTitleTransitionScreen_Step},
    {objTitleTransitionScreen, gml::kEventAlarm, 0, set_flag_handler},
    {objTitleTransitionScreen, gml::kEventDraw, 0, objTitleTransitionScreen_Draw},
    {objTitleTransitionScreen, gml::kEventOther, gml::kOtherRoomEnd, objTitleTransitionScreen_RoomEnd},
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
    // The folding-gate exit (objFoldingGateExit).
    {objFoldingGateExit, gml::kEventCreate, 0, objFoldingGateExit_Create},
    {objFoldingGateExit, gml::kEventOther, gml::kOtherRoomStart, objFoldingGateExit_RoomStart},
    {objFoldingGateExit, gml::kEventStep, gml::kStepNormal, objFoldingGateExit_Step},
    {objFoldingGateExit, gml::kEventDraw, 0, objFoldingGateExit_Draw},
};

}  // namespace

// The one way out for kEvents, which is private to this source file. The table has static storage,
// so it stays valid after this returns, whether the result refers to it or copies it. Only the
// name and the events are given; by the rules of designated initialisers the remaining members of
// SubsystemTables, if it has others, take their defaults. A handler added to this folder has no
// effect through this table until it has a row above, even when its header is included.
SubsystemTables scene_start_registrations() { return {.name = "scene_start", .events = kEvents}; }

}  // namespace qwv2
