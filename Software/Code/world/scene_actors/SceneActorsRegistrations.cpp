// The scripted scenes and set pieces among the scene actors: room 224's
// armed set piece (the host, its targets, the armed characters and the
// ending), the gunman scene, the charging hazard, the common enemy kind, the one-way barriers
// and the video capture toggle.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/world/scene_actors/ArmedNpcWithAmmo.h"
#include "Software/Code/world/scene_actors/ChargingHazard.h"
#include "Software/Code/world/scene_actors/EnemyCommonKind.h"
#include "Software/Code/world/scene_actors/GunmanScene.h"
#include "Software/Code/world/scene_actors/OneWayBarrier.h"
#include "Software/Code/world/scene_actors/SetPieceEnding.h"
#include "Software/Code/world/scene_actors/SetPieceHost.h"
#include "Software/Code/world/scene_actors/SetPieceTargets.h"
#include "Software/Code/world/scene_actors/VideoCapture.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr int32_t kVideoCaptureKey = '9';

constexpr EventEntry kEvents[] = {
    // Room 224's set piece; the host's and the plain target's draws are the
    // shared shadowed draw, the layered target's create and the loose props'
    // create are the shared handlers'.
    {objSetPieceHost, gml::kEventCreate, 0, set_piece_host_create},
    {objSetPieceHost, gml::kEventStep, gml::kStepNormal, set_piece_host_step},
    {objSetPieceHost, gml::kEventCollision, objPlayerBullet, set_piece_host_shot},
    {objSetPieceHost, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSetPieceTargetLayered, gml::kEventCollision, objPlayerBullet, set_piece_layered_target_shot},
    {objSetPieceTargetLayered, gml::kEventDraw, 0, set_piece_layered_target_draw},
    {objSetPieceTargetLayered, gml::kEventCreate, 0, animate_015},
    {objSetPieceTargetPlain, gml::kEventCreate, 0, set_piece_plain_target_create},
    {objSetPieceTargetPlain, gml::kEventCollision, objPlayerBullet, set_piece_plain_target_shot},
    {objSetPieceTargetPlain, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objArmedNpcWithAmmo, gml::kEventCreate, 0, armed_npc_create},
    {objArmedNpcWithAmmo, gml::kEventStep, gml::kStepNormal, armed_npc_step},
    {objArmedNpcWithAmmo, gml::kEventDraw, 0, armed_npc_draw},
    {objArmedNpcWithAmmo, gml::kEventDestroy, 0, own_path_free},
    {objArmedNpcWithAmmo, gml::kEventOther, gml::kOtherRoomEnd, own_path_room_end},
    {objSetPieceEnding, gml::kEventCreate, 0, set_piece_ending_create},
    {objSetPieceEnding, gml::kEventStep, gml::kStepNormal, set_piece_ending_step},
    // The gunman scene.
    {objGunmanSceneController, gml::kEventCreate, 0, gunman_scene_create},
    {objGunmanSceneController, gml::kEventStep, gml::kStepNormal, gunman_scene_step},
    // The charging-hazard set piece.
    {objHazardHerald, gml::kEventCreate, 0, hazard_herald_create},
    {objHazardHerald, gml::kEventStep, gml::kStepNormal, hazard_herald_step},
    {objChargingHazard, gml::kEventCreate, 0, charging_hazard_create},
    {objChargingHazard, gml::kEventStep, gml::kStepNormal, charging_hazard_step},
    {objChargingHazard, gml::kEventDraw, 0, charging_hazard_draw},
    {objChargingHazard, gml::kEventAlarm, 0, charging_hazard_alarm},
    {objChargingHazard, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbLeft,
     charging_hazard_left_press},
    // The common enemy kind (its bullets and end step are its family's).
    {objEnemyCommonKind, gml::kEventCreate, 0, enemy_common_kind_create},
    {objEnemyCommonKind, gml::kEventStep, gml::kStepNormal, enemy_common_kind_step},
    {objEnemyCommonKind, gml::kEventDraw, 0, enemy_common_kind_draw},
    // The one-way barriers.
    {objOneWayBarrier, gml::kEventStep, gml::kStepNormal, one_way_barrier_step},
    {objOneWayBarrier303, gml::kEventStep, gml::kStepNormal, vertical_barrier_step},
    // The video capture toggle (inert: no step, no game end).
    {objVideoCapture, gml::kEventCreate, 0, video_capture_create},
    {objVideoCapture, gml::kEventOther, gml::kOtherRoomStart, video_capture_room_start},
    {objVideoCapture, gml::kEventKeyPress, kVideoCaptureKey, video_capture_key_nine},
};

}  // namespace

SubsystemTables scene_actors_registrations() { return {"scene_actors", kEvents, {}, {}, {}}; }

}  // namespace qwv2
