// The scene effects' tables: the skidding arrival, the swap scene's trigger,
// the two-layer figures, the scene walker and shooter with their bounces, the
// car blast and its trigger, the drop-off point, the rammer's stop target, the
// scene talk points, the enemy stash, the rumble ambience, the speaking prop,
// the objective cutscene, the talking character, the dropped gear and the
// toggle wall.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/handlers/BounceOffSolid.h"
#include "Software/Code/world/scene_effects/CarBlastTrigger.h"
#include "Software/Code/world/scene_effects/DropOffPoint.h"
#include "Software/Code/world/scene_effects/EnemyStash.h"
#include "Software/Code/world/scene_effects/ObjectiveCutscene.h"
#include "Software/Code/world/scene_effects/PlayOncePieces.h"
#include "Software/Code/world/scene_effects/RumbleAmbience.h"
#include "Software/Code/world/scene_effects/SceneCarBlast.h"
#include "Software/Code/world/scene_effects/SceneShooter.h"
#include "Software/Code/world/scene_effects/SceneTalkPoints.h"
#include "Software/Code/world/scene_effects/SceneTriggerProp.h"
#include "Software/Code/world/scene_effects/SceneWalker.h"
#include "Software/Code/world/scene_effects/SkiddingArrival.h"
#include "Software/Code/world/scene_effects/WalkingFigures.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The skidding arrival of the character choice rooms.
    {objSkiddingArrival, gml::kEventCreate, 0, skidding_arrival_create},
    {objSkiddingArrival, gml::kEventStep, gml::kStepNormal, skidding_arrival_step},
    // The swap scene's trigger: its step (its create and draw are the
    // shared decor props').
    {objSceneTriggerProp, gml::kEventStep, gml::kStepNormal, objSceneTriggerProp_Step},
    // The two-layer figures: the one walking down from above the room and
    // the visitor that pops in with a white flash.
    {objWalkingFigure, gml::kEventCreate, 0, walking_figure_create},
    {objWalkingFigure, gml::kEventStep, gml::kStepNormal, walking_figure_step},
    {objWalkingFigure, gml::kEventDraw, 0, walking_figure_draw},
    {objPopInFigure, gml::kEventCreate, 0, pop_in_figure_create},
    {objPopInFigure, gml::kEventDraw, 0, pop_in_figure_draw},
    // The scene walker the scene shooters fire at; it, the self-colliding
    // prop and the body dragger bounce off walls (the walker off doors too).
    {objSceneBulletTarget, gml::kEventCreate, 0, scene_walker_create},
    {objSceneBulletTarget, gml::kEventStep, gml::kStepNormal, scene_walker_step},
    {objSceneBulletTarget, gml::kEventDraw, 0, scene_walker_draw},
    {objSceneBulletTarget, gml::kEventCollision, objEnemyBullet, scene_walker_shot},
    {objSceneBulletTarget, gml::kEventCollision, objWall, bounce_off_solid},
    {objSceneBulletTarget, gml::kEventCollision, objSwingDoorB, bounce_off_solid},
    // The scene shooter.
    {objSceneShooter2170, gml::kEventCreate, 0, scene_shooter_create},
    {objSceneShooter2170, gml::kEventOther, gml::kOtherRoomStart, scene_shooter_room_start},
    {objSceneShooter2170, gml::kEventStep, gml::kStepNormal, scene_shooter_step},
    // The story scene's car blast.
    {objSceneCarBlast, gml::kEventCreate, 0, scene_car_blast_create},
    {objSceneCarBlast, gml::kEventDraw, 0, scene_car_blast_draw},
    {objCarBlastTrigger, gml::kEventCollision, objPlayerParent, car_blast_trigger_touch},
    // The drop-off point that ends the level of room 100.
    {objDropOffPoint, gml::kEventCreate, 0, drop_off_point_create},
    {objDropOffPoint, gml::kEventDraw, 0, drop_off_point_draw},
    {objDropOffPoint, gml::kEventStep, gml::kStepNormal, drop_off_point_step},
    // The rammer's stop target, the blast's trigger.
    // The scene talk points.
    {objSideTalkPoint, gml::kEventCreate, 0, scene_side_talk_create},
    {objSideTalkPoint, gml::kEventStep, gml::kStepNormal, scene_side_talk_step},
    {objZoneTalker, gml::kEventStep, gml::kStepNormal, zone_talker_step},
    {objZoneTalker, gml::kEventOther, gml::kOtherAnimationEnd, zone_talker_animation_end},
    {objZoneTalker, gml::kEventDraw, 0, zone_talker_draw},
    {objZoneTalker, gml::kEventCreate, 0, prop_create_still_marker},
    // The enemy stash and the rumble ambience.
    {objEnemyStashController, gml::kEventCreate, 0, enemy_stash_create},
    {objEnemyStashController, gml::kEventAlarm, 0, enemy_stash_alarm},
    {objEnemyStashController, gml::kEventOther, gml::kOtherRoomStart, enemy_stash_room_start},
    {objRumbleAmbience, gml::kEventCreate, 0, rumble_ambience_create},
    {objRumbleAmbience, gml::kEventStep, gml::kStepNormal, rumble_ambience_step},
    {objRumbleAmbience, gml::kEventOther, gml::kOtherRoomStart, rumble_ambience_room_start},
    {objRumbleAmbience, gml::kEventOther, gml::kOtherRoomEnd, rumble_ambience_room_end},
    // The prop that animates while its speaker talks.
    // The objective cutscene (its draw is the shared shadowed draw).
    {objObjectiveCutscene, gml::kEventCreate, 0, objective_cutscene_create},
    {objObjectiveCutscene, gml::kEventOther, gml::kOtherRoomStart, objective_cutscene_room_start},
    {objObjectiveCutscene, gml::kEventStep, gml::kStepNormal, objective_cutscene_step},
    // The talking story-scene character's step (its create and draw are
    // shared with other objects).
    // The dropped gear that plays its frames once, and the wall that blocks
    // while it is shown.
    {objDroppedGear, gml::kEventStep, gml::kStepNormal, dropped_gear_step},
    {objToggleWall, gml::kEventStep, gml::kStepNormal, toggle_wall_step},
};

}  // namespace

SubsystemTables scene_effects_registrations() { return {"scene_effects", kEvents, {}}; }

}  // namespace qwv2
