// The scripted scenes and set pieces among the level objects: room 224's
// armed set piece (the host, its targets, the armed characters and the
// ending).
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/level_objects/ArmedNpcWithAmmo.h"
#include "Software/Code/world/level_objects/SetPieceEnding.h"
#include "Software/Code/world/level_objects/SetPieceHost.h"
#include "Software/Code/world/level_objects/SetPieceTargets.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // Room 224's set piece; the host's and the plain target's draws, the
    // layered target's create and the loose props' create are the shared
    // handlers'.
    {objSetPieceHost, gml::kEventCreate, 0, set_piece_host_create},
    {objSetPieceHost, gml::kEventStep, gml::kStepNormal, set_piece_host_step},
    {objSetPieceHost, gml::kEventCollision, objPlayerBullet, set_piece_host_shot},
    {objSetPieceTargetLayered, gml::kEventCollision, objPlayerBullet, set_piece_layered_target_shot},
    {objSetPieceTargetLayered, gml::kEventDraw, 0, set_piece_layered_target_draw},
    {objSetPieceTargetPlain, gml::kEventCreate, 0, set_piece_plain_target_create},
    {objSetPieceTargetPlain, gml::kEventCollision, objPlayerBullet, set_piece_plain_target_shot},
    {objArmedNpcWithAmmo, gml::kEventCreate, 0, armed_npc_create},
    {objArmedNpcWithAmmo, gml::kEventStep, gml::kStepNormal, armed_npc_step},
    {objArmedNpcWithAmmo, gml::kEventDraw, 0, armed_npc_draw},
    {objSetPieceEnding, gml::kEventCreate, 0, set_piece_ending_create},
    {objSetPieceEnding, gml::kEventStep, gml::kStepNormal, set_piece_ending_step},
};

}  // namespace

SubsystemTables scene_actors_registrations() { return {"level_objects scene actors", kEvents, {}, {}, {}}; }

}  // namespace qwv2
