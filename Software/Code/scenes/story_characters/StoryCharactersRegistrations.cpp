// The story-scene characters' tables: the companion gunner, the scene
// walkers and the driven figure, the legged figures' shared create, the actors beside the
// character and style selects, the walk-out scene's character, the
// climax scene's spawner and event trigger, and the weapon-fetch actor's
// companion.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/scenes/story_characters/ApproachingTalker.h"
#include "Software/Code/scenes/story_characters/ArmedGuardTalker.h"
#include "Software/Code/scenes/story_characters/ArrivalCars.h"
#include "Software/Code/scenes/story_characters/CarWaitingCharacter.h"
#include "Software/Code/scenes/story_characters/CharacterHandoverTalker.h"
#include "Software/Code/scenes/story_characters/CharacterSwapDirector.h"
#include "Software/Code/scenes/story_characters/ClearedRoomTalker.h"
#include "Software/Code/scenes/story_characters/CompanionGunner.h"
#include "Software/Code/scenes/story_characters/ConversationDirector.h"
#include "Software/Code/scenes/story_characters/ConversationHost.h"
#include "Software/Code/scenes/story_characters/ConversationTrigger.h"
#include "Software/Code/scenes/story_characters/CrowdDispersalTalker.h"
#include "Software/Code/scenes/story_characters/DepartingFigure.h"
#include "Software/Code/scenes/story_characters/FollowerPickupCar.h"
#include "Software/Code/scenes/story_characters/GateKeeperTalker.h"
#include "Software/Code/scenes/story_characters/MarkedSceneTalker.h"
#include "Software/Code/scenes/story_characters/OpeningSceneTalker.h"
#include "Software/Code/scenes/story_characters/PacingShooterScene.h"
#include "Software/Code/scenes/story_characters/PanelDoorCar.h"
#include "Software/Code/scenes/story_characters/RedPulseSceneDirector.h"
#include "Software/Code/scenes/story_characters/RiseSceneDirector.h"
#include "Software/Code/scenes/story_characters/RouteWalkerScene.h"
#include "Software/Code/scenes/story_characters/SceneAllyGunner.h"
#include "Software/Code/scenes/story_characters/SceneCallerLead.h"
#include "Software/Code/scenes/story_characters/SceneCueDirector.h"
#include "Software/Code/scenes/story_characters/SceneDriveInVehicle.h"
#include "Software/Code/scenes/story_characters/SceneDropOffCar.h"
#include "Software/Code/scenes/story_characters/SceneExitGuard.h"
#include "Software/Code/scenes/story_characters/SceneExtras.h"
#include "Software/Code/scenes/story_characters/SceneFacingTalker.h"
#include "Software/Code/scenes/story_characters/SceneGunmen.h"
#include "Software/Code/scenes/story_characters/SceneOpeningDirector.h"
#include "Software/Code/scenes/story_characters/ScenePickupCars.h"
#include "Software/Code/scenes/story_characters/SceneSentryShooter.h"
#include "Software/Code/scenes/story_characters/SceneShooter.h"
#include "Software/Code/scenes/story_characters/SceneWalkerStandIns.h"
#include "Software/Code/scenes/story_characters/SceneWalkerVictim.h"
#include "Software/Code/scenes/story_characters/SceneWalkers.h"
#include "Software/Code/scenes/story_characters/SceneWeaponTaker.h"
#include "Software/Code/scenes/story_characters/SceneZoneTalker.h"
#include "Software/Code/scenes/story_characters/ShootingSceneCharacters.h"
#include "Software/Code/scenes/story_characters/SlowDrifters.h"
#include "Software/Code/scenes/story_characters/SpeakerCameraHost.h"
#include "Software/Code/scenes/story_characters/SpotDialogueCharacter.h"
#include "Software/Code/scenes/story_characters/VariantArrivalCar.h"
#include "Software/Code/scenes/story_characters/WakeUpSceneDirector.h"
#include "Software/Code/scenes/story_characters/WalkUpSceneDirector.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties one object to one handler by event kind and sub-event; the sub-event is 0 where
// the kind needs none, an object id for a collision, and a base plus a button for the mouse.
// Objects of one family name the same handler, so a change to vanishing_path_walker_step reaches
// objSceneWalker, objSceneWalkerAlt and objSceneWalkerAnimated alike. An object's rows need not
// stand together: objSceneWalkerAlt has its create and step among the walkers but its destroy and
// room end after the pickup cars. Whatever uses path_walker_create also needs the destroy and
// room-end rows, because that create makes a path.
constexpr EventEntry kEvents[] = {
    {objCompanionGunner, gml::kEventCreate, 0, objCompanionGunner_Create},
    {objCompanionGunner, gml::kEventStep, gml::kStepNormal, objCompanionGunner_Step},
    {objCompanionGunner, gml::kEventDraw, 0, objCompanionGunner_Draw},
    {objCompanionGunner, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight,
     objCompanionGunner_GlobalRightHeld},
    // The legged figures' shared create, in its least form.
    {objShadowedSceneFigure, gml::kEventCreate, 0, scene_figure_legs_create},
    {objSceneWalkerVictim, gml::kEventCreate, 0, scene_figure_legs_create},
    // The scene walkers (the staying walker's step and the alternate
    // walker's draw are the doors and props' own) and the driven figure.
    {objSceneWalkerAnimated, gml::kEventCreate, 0, animated_path_walker_create},
    {objSceneWalkerAnimated, gml::kEventStep, gml::kStepNormal, vanishing_path_walker_step},
    {objSceneWalkerAnimated, gml::kEventDraw, 0, plain_walker_draw},
    {objSceneWalkerAnimated, gml::kEventDestroy, 0, path_walker_free_path},
    {objSceneWalkerAnimated, gml::kEventOther, gml::kOtherRoomEnd, path_walker_room_end},
    {objSceneWalker, gml::kEventCreate, 0, path_walker_create},
    {objSceneWalker, gml::kEventStep, gml::kStepNormal, vanishing_path_walker_step},
    {objSceneWalker, gml::kEventDraw, 0, plain_walker_draw},
    {objSceneWalker, gml::kEventDestroy, 0, path_walker_free_path},
    {objSceneWalker, gml::kEventOther, gml::kOtherRoomEnd, path_walker_room_end},
    {objSceneWalkerAlt, gml::kEventCreate, 0, path_walker_create},
    {objSceneWalkerAlt, gml::kEventStep, gml::kStepNormal, vanishing_path_walker_step},
    // The arrival cars beside the character select, their twin, and the
    // car beside the style select.
    {objArrivalCar, gml::kEventCreate, 0, arrival_car_create},
    {objArrivalCar, gml::kEventAlarm, 0, arrival_car_alarm0},
    {objArrivalCar, gml::kEventStep, gml::kStepNormal, arrival_car_step},
    {objArrivalCar, gml::kEventDraw, 0, arrival_car_draw},
    {objArrivalCarB, gml::kEventCreate, 0, arrival_car_create},
    {objArrivalCarB, gml::kEventAlarm, 0, arrival_car_alarm0},
    {objArrivalCarB, gml::kEventStep, gml::kStepNormal, arrival_car_step},
    {objArrivalCarB, gml::kEventDraw, 0, arrival_car_draw},
    {objVariantArrivalCar, gml::kEventCreate, 0, objVariantArrivalCar_Create},
    {objVariantArrivalCar, gml::kEventStep, gml::kStepNormal, objVariantArrivalCar_Step},
    {objVariantArrivalCar, gml::kEventDraw, 0, objVariantArrivalCar_Draw},
    // The level cars with a door panel and for the player's followers.
    {objPanelDoorCar, gml::kEventCreate, 0, objPanelDoorCar_Create},
    {objPanelDoorCar, gml::kEventStep, gml::kStepNormal, objPanelDoorCar_Step},
    {objPanelDoorCar, gml::kEventDraw, 0, objPanelDoorCar_Draw},
    {objFollowerPickupCar, gml::kEventCreate, 0, objFollowerPickupCar_Create},
    {objFollowerPickupCar, gml::kEventStep, gml::kStepNormal, objFollowerPickupCar_Step},
    {objFollowerPickupCar, gml::kEventDraw, 0, objFollowerPickupCar_Draw},
    // The vehicle that drives a scene's character in.
    {objSceneDriveInVehicle, gml::kEventCreate, 0, objSceneDriveInVehicle_Create},
    {objSceneDriveInVehicle, gml::kEventStep, gml::kStepNormal, objSceneDriveInVehicle_Step},
    // The scene level's arrival and pickup cars.
    {objSceneArrivalCar, gml::kEventCreate, 0, objSceneArrivalCar_Create},
    {objSceneArrivalCar, gml::kEventStep, gml::kStepNormal, objSceneArrivalCar_Step},
    {objSceneArrivalCar, gml::kEventDraw, 0, scene_pickup_car_draw},
    {objSceneArrivalCar, gml::kEventOther, gml::kOtherOutsideView0, objSceneArrivalCar_OutsideView},
    {objScenePickupCar, gml::kEventCreate, 0, objScenePickupCar_Create},
    {objScenePickupCar, gml::kEventStep, gml::kStepNormal, objScenePickupCar_Step},
    {objScenePickupCar, gml::kEventDraw, 0, scene_pickup_car_draw},
    {objScenePickupCar, gml::kEventOther, gml::kOtherRoomEnd, objScenePickupCar_RoomEnd},
    {objSceneWalkerAlt, gml::kEventDestroy, 0, path_walker_free_path},
    {objSceneWalkerAlt, gml::kEventOther, gml::kOtherRoomEnd, path_walker_room_end},
    {objSceneWalkerStaying, gml::kEventCreate, 0, path_walker_create},
    {objSceneWalkerStaying, gml::kEventDestroy, 0, path_walker_free_path},
    {objSceneWalkerStaying, gml::kEventOther, gml::kOtherRoomEnd, path_walker_room_end},
    // The gunmen and their leader (its create and room end are shared).
    {objSceneGunman, gml::kEventCreate, 0, objSceneGunman_Create},
    {objSceneGunman, gml::kEventStep, gml::kStepNormal, objSceneGunman_Step},
    {objSceneGunman, gml::kEventOther, gml::kOtherRoomStart, objSceneGunman_RoomStart},
    {objSceneGunmanLeader, gml::kEventStep, gml::kStepNormal, objSceneGunmanLeader_Step},
    {objSceneGunmanLeader, gml::kEventOther, gml::kOtherRoomStart, objSceneGunmanLeader_RoomStart},
    {objSceneSentryShooter, gml::kEventCreate, 0, objSceneSentryShooter_Create},
    {objSceneSentryShooter, gml::kEventStep, gml::kStepNormal, objSceneSentryShooter_Step},
    {objSceneSentryShooter, gml::kEventOther, gml::kOtherRoomStart, objSceneSentryShooter_RoomStart},
    {objSceneAllyGunner, gml::kEventCreate, 0, objSceneAllyGunner_Create},
    {objSceneAllyGunner, gml::kEventStep, gml::kStepNormal, objSceneAllyGunner_Step},
    {objSceneAllyGunner, gml::kEventDraw, 0, objSceneAllyGunner_Draw},
    {objSlowDrifterA, gml::kEventCreate, 0, slow_drifter_create},
    {objSlowDrifterA, gml::kEventStep, gml::kStepNormal, slow_drifter_step},
    {objSlowDrifterA, gml::kEventDraw, 0, slow_drifter_draw},
    {objSlowDrifterB, gml::kEventCreate, 0, slow_drifter_create},
    {objSlowDrifterB, gml::kEventStep, gml::kStepNormal, slow_drifter_step},
    {objSlowDrifterB, gml::kEventDraw, 0, slow_drifter_draw},
    {objSceneExitGuard, gml::kEventCreate, 0, objSceneExitGuard_Create},
    {objSceneExitGuard, gml::kEventStep, gml::kStepNormal, objSceneExitGuard_Step},
    {objSceneExitGuard, gml::kEventOther, gml::kOtherRoomStart, objSceneExitGuard_RoomStart},
    {objShootingSceneDirector, gml::kEventCreate, 0, objShootingSceneDirector_Create},
    {objShootingSceneDirector, gml::kEventStep, gml::kStepNormal, objShootingSceneDirector_Step},
    {objSceneBystanderTalker, gml::kEventCreate, 0, objSceneBystanderTalker_Create},
    {objSceneBystanderTalker, gml::kEventStep, gml::kStepNormal, objSceneBystanderTalker_Step},
    {objSceneCorpseTalker, gml::kEventCreate, 0, objSceneCorpseTalker_Create},
    {objSceneCorpseTalker, gml::kEventStep, gml::kStepNormal, objSceneCorpseTalker_Step},
    {objSceneRouteWalker, gml::kEventCreate, 0, objSceneRouteWalker_Create},
    {objSceneRouteWalker, gml::kEventStep, gml::kStepNormal, objSceneRouteWalker_Step},
    {objSceneRouteWalker, gml::kEventOther, gml::kOtherAnimationEnd, objSceneRouteWalker_AnimationEnd},
    {objSceneRouteWalker, gml::kEventDraw, 0, objSceneRouteWalker_Draw},
    {objSceneOverlayProp, gml::kEventCreate, 0, objSceneOverlayProp_Create},
    {objSceneOverlayProp, gml::kEventDraw, 0, objSceneOverlayProp_Draw},
    {objSceneRestingPlayer, gml::kEventCreate, 0, objSceneRestingPlayer_Create},
    {objSceneRestingPlayer, gml::kEventStep, gml::kStepNormal, objSceneRestingPlayer_Step},
    {objScenePacingShooter, gml::kEventCreate, 0, objScenePacingShooter_Create},
    {objScenePacingShooter, gml::kEventStep, gml::kStepNormal, objScenePacingShooter_Step},
    {objScenePacingShooter, gml::kEventDraw, 0, legs_under_body_draw},
    {objSceneApproachTalker, gml::kEventStep, gml::kStepNormal, objSceneApproachTalker_Step},
    {objSceneApproachTalker, gml::kEventDraw, 0, legs_under_body_draw},
    {objSceneDrivenFigure, gml::kEventDraw, 0, plain_walker_draw},
    {objSceneDrivenFigure, gml::kEventCollision, objEnemyBullet, objSceneDrivenFigure_CollisionEnemyBullet},
    // The walk-out scene's caller: it works the prop, talks and hands the
    // scene on to the walk-out player.
    {objSceneCallerLead, gml::kEventCreate, 0, objSceneCallerLead_Create},
    {objSceneCallerLead, gml::kEventStep, gml::kStepNormal, objSceneCallerLead_Step},
    // The character who waits for the car, and the car that drops a
    // scene's character off.
    {objCarWaitingCharacter, gml::kEventCreate, 0, objCarWaitingCharacter_Create},
    {objCarWaitingCharacter, gml::kEventStep, gml::kStepNormal, objCarWaitingCharacter_Step},
    {objCarWaitingCharacter, gml::kEventDraw, 0, objCarWaitingCharacter_Draw},
    {objCarWaitingCharacter, gml::kEventOther, gml::kOtherRoomStart, objCarWaitingCharacter_RoomStart},
    {objSceneDropOffCar, gml::kEventCreate, 0, objSceneDropOffCar_Create},
    {objSceneDropOffCar, gml::kEventStep, gml::kStepNormal, objSceneDropOffCar_Step},
    // The weapon-fetch actor's companion, who takes the tossed submachine
    // gun and leaves.
    {objSceneWeaponTaker, gml::kEventCreate, 0, objSceneWeaponTaker_Create},
    {objSceneWeaponTaker, gml::kEventStep, gml::kStepNormal, objSceneWeaponTaker_Step},
    {objSceneWeaponTaker, gml::kEventDraw, 0, objSceneWeaponTaker_Draw},
    {objSceneWeaponTaker, gml::kEventDestroy, 0, own_path_free},
    {objSceneWeaponTaker, gml::kEventOther, gml::kOtherRoomEnd, own_path_room_end},
    // The conversation hosts, directors and talkers of the story scenes.
    {objSceneConversationHost, gml::kEventCreate, 0, objSceneConversationHost_Create},
    {objSceneConversationHost, gml::kEventStep, gml::kStepNormal, objSceneConversationHost_Step},
    {objSceneSpeakerCameraHost, gml::kEventCreate, 0, objSceneSpeakerCameraHost_Create},
    {objSceneSpeakerCameraHost, gml::kEventStep, gml::kStepNormal, objSceneSpeakerCameraHost_Step},
    {objOpeningSceneTalker, gml::kEventCreate, 0, objOpeningSceneTalker_Create},
    {objOpeningSceneTalker, gml::kEventStep, gml::kStepNormal, objOpeningSceneTalker_Step},
    {objSceneConversationDirector, gml::kEventCreate, 0, objSceneConversationDirector_Create},
    {objSceneConversationDirector, gml::kEventStep, gml::kStepNormal, objSceneConversationDirector_Step},
    // The spot character's family shares its create.
    {objSceneEndTrigger, gml::kEventCreate, 0, spot_family_create},
    {objSpotDialogueCharacter, gml::kEventCreate, 0, spot_family_create},
    {objCheckpointTalkZone, gml::kEventCreate, 0, spot_family_create},
    {objPassageCover, gml::kEventCreate, 0, spot_family_create},
    {objCharacterSwapDirector, gml::kEventCreate, 0, spot_family_create},
    {objSpotDialogueCharacter, gml::kEventStep, gml::kStepNormal, objSpotDialogueCharacter_Step},
    {objCharacterSwapDirector, gml::kEventStep, gml::kStepNormal, objCharacterSwapDirector_Step},
    {objMarkedSceneTalker, gml::kEventCreate, 0, objMarkedSceneTalker_Create},
    {objMarkedSceneTalker, gml::kEventStep, gml::kStepNormal, objMarkedSceneTalker_Step},
    {objMarkedSceneTalker, gml::kEventDraw, 0, objMarkedSceneTalker_Draw},
    {objSceneConversationTrigger, gml::kEventStep, gml::kStepNormal, objSceneConversationTrigger_Step},
    {objSceneConversationTrigger, gml::kEventDraw, 0, objSceneConversationTrigger_Draw},
    {objGateKeeperTalker, gml::kEventCreate, 0, objGateKeeperTalker_Create},
    {objGateKeeperTalker, gml::kEventStep, gml::kStepNormal, objGateKeeperTalker_Step},
    {objGateKeeperTalker, gml::kEventDraw, 0, objGateKeeperTalker_Draw},
    {objCrowdDispersalTalker, gml::kEventStep, gml::kStepNormal, objCrowdDispersalTalker_Step},
    {objSceneOpeningDirector, gml::kEventCreate, 0, objSceneOpeningDirector_Create},
    {objSceneOpeningDirector, gml::kEventStep, gml::kStepNormal, objSceneOpeningDirector_Step},
    {objSceneDepartingFigure, gml::kEventCreate, 0, objSceneDepartingFigure_Create},
    {objSceneDepartingFigure, gml::kEventStep, gml::kStepNormal, objSceneDepartingFigure_Step},
    {objRiseSceneDirector, gml::kEventCreate, 0, objRiseSceneDirector_Create},
    {objRiseSceneDirector, gml::kEventStep, gml::kStepNormal, objRiseSceneDirector_Step},
    {objSceneCueDirector, gml::kEventCreate, 0, objSceneCueDirector_Create},
    {objSceneCueDirector, gml::kEventStep, gml::kStepNormal, objSceneCueDirector_Step},
    {objApproachingTalker, gml::kEventCreate, 0, objApproachingTalker_Create},
    {objApproachingTalker, gml::kEventStep, gml::kStepNormal, objApproachingTalker_Step},
    {objApproachingTalker, gml::kEventDraw, 0, objApproachingTalker_Draw},
    // The red-pulse scene: its director, the shooter and the victim.
    {objRedPulseSceneDirector, gml::kEventCreate, 0, objRedPulseSceneDirector_Create},
    {objRedPulseSceneDirector, gml::kEventStep, gml::kStepNormal, objRedPulseSceneDirector_Step},
    {objRedPulseSceneDirector, gml::kEventDraw, 0, objRedPulseSceneDirector_Draw},
    {objRedPulseSceneDirector, gml::kEventAlarm, 0, objRedPulseSceneDirector_Alarm0},
    {objRedPulseSceneDirector, gml::kEventOther, gml::kOtherRoomStart, objRedPulseSceneDirector_RoomStart},
    {objRedPulseSceneDirector, gml::kEventOther, gml::kOtherRoomEnd, objRedPulseSceneDirector_RoomEnd},
    {objSceneShooter, gml::kEventCreate, 0, objSceneShooter_Create},
    {objSceneShooter, gml::kEventStep, gml::kStepNormal, objSceneShooter_Step},
    {objSceneWalkerVictim, gml::kEventAlarm, 0, objSceneWalkerVictim_Alarm0},
    {objSceneWalkerVictim, gml::kEventDraw, 0, objSceneWalkerVictim_Draw},
    {objWakeUpSceneDirector, gml::kEventCreate, 0, objWakeUpSceneDirector_Create},
    {objWakeUpSceneDirector, gml::kEventStep, gml::kStepNormal, objWakeUpSceneDirector_Step},
    {objWalkUpSceneDirector, gml::kEventCreate, 0, objWalkUpSceneDirector_Create},
    {objWalkUpSceneDirector, gml::kEventStep, gml::kStepNormal, objWalkUpSceneDirector_Step},
    // The extras: the glow's draw and the idle extra's pause.
    {objSceneGlowSprite, gml::kEventDraw, 0, objSceneGlowSprite_Draw},
    {objSceneIdleExtra, gml::kEventOther, gml::kOtherAnimationEnd, objSceneIdleExtra_AnimationEnd},
    {objSceneZoneTalker, gml::kEventCreate, 0, objSceneZoneTalker_Create},
    {objSceneZoneTalker, gml::kEventStep, gml::kStepNormal, objSceneZoneTalker_Step},
    {objSceneZoneTalker, gml::kEventDraw, 0, objSceneZoneTalker_Draw},
    {objSceneZoneTalker, gml::kEventOther, gml::kOtherAnimationEnd, objSceneZoneTalker_AnimationEnd},
    {objSceneFacingTalker, gml::kEventCreate, 0, objSceneFacingTalker_Create},
    {objSceneFacingTalker, gml::kEventStep, gml::kStepNormal, objSceneFacingTalker_Step},
    {objClearedRoomTalker, gml::kEventStep, gml::kStepNormal, objClearedRoomTalker_Step},
    {objClearedRoomTalker, gml::kEventOther, gml::kOtherRoomStart, objClearedRoomTalker_RoomStart},
    {objCharacterHandoverTalker, gml::kEventCreate, 0, objCharacterHandoverTalker_Create},
    {objCharacterHandoverTalker, gml::kEventStep, gml::kStepNormal, objCharacterHandoverTalker_Step},
    {objArmedGuardTalker, gml::kEventCreate, 0, objArmedGuardTalker_Create},
    {objArmedGuardTalker, gml::kEventStep, gml::kStepNormal, objArmedGuardTalker_Step},
    {objArmedGuardTalker, gml::kEventDraw, 0, objArmedGuardTalker_Draw},
};

}  // namespace

// The table is a namespace-level constant, so a reference to it stays valid after this function
// returns. Members not named in the initializer keep their defaults. A new handler takes effect
// through a row in kEvents and needs no change here.
SubsystemTables story_characters_registrations() { return {.name = "story_characters", .events = kEvents}; }

}  // namespace qwv2
