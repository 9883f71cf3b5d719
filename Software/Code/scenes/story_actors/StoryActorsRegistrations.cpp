// The story actors' tables: the companion gunner, the ally gunner, the scene
// gunmen, shooters and sentry, the exit guard, the weapon-fetch actor, the
// shooting, pacing-shooter and route-walker scenes, the drop-off car and the
// character who waits for it.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "Software/Code/kit/handlers/ApproachingActor.h"
#include "Software/Code/kit/handlers/SceneSoundRoomEnd.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/scenes/story_actors/CarWaitingCharacter.h"
#include "Software/Code/scenes/story_actors/CompanionGunner.h"
#include "Software/Code/scenes/story_actors/PacingShooterScene.h"
#include "Software/Code/scenes/story_actors/RouteWalkerScene.h"
#include "Software/Code/scenes/story_actors/SceneAllyGunner.h"
#include "Software/Code/scenes/story_actors/SceneDropOffCar.h"
#include "Software/Code/scenes/story_actors/SceneExitGuard.h"
#include "Software/Code/scenes/story_actors/SceneGunmen.h"
#include "Software/Code/scenes/story_actors/SceneSentryShooter.h"
#include "Software/Code/scenes/story_actors/SceneShooter.h"
#include "Software/Code/scenes/story_actors/SceneWeaponTaker.h"
#include "Software/Code/scenes/story_actors/ShootingSceneCharacters.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row gives an object, an event kind, its subtype and the handler. Create, Draw and Destroy
// use subtype 0, and the mouse row forms its subtype by adding kMbRight to kMouseHeldAnywhere.
// Handlers without the object's name, such as scene_prop_create or legs_under_body_draw, come from
// outside this folder, so changing one affects its other users. The drop-off car, scene shooter,
// bystander talker, corpse talker and exit guard have no Draw row, because
// StoryActorsSharedUsers.cpp registers their Draw; a row here would register it twice. The weapon
// taker has both Destroy and Room End rows because a GameMaker room change does not run Destroy.
constexpr EventEntry kEvents[] = {
    {objCompanionGunner, gml::kEventCreate, 0, objCompanionGunner_Create},
    {objCompanionGunner, gml::kEventStep, gml::kStepNormal, objCompanionGunner_Step},
    {objCompanionGunner, gml::kEventDraw, 0, objCompanionGunner_Draw},
    {objCompanionGunner, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight,
     objCompanionGunner_GlobalRightHeld},
    {objCompanionGunner, gml::kEventOther, gml::kOtherAnimationEnd, player_animation_end},
    // The gunmen and their leader (its create and room end are shared).
    {objSceneGunman, gml::kEventCreate, 0, objSceneGunman_Create},
    {objSceneGunman, gml::kEventStep, gml::kStepNormal, objSceneGunman_Step},
    {objSceneGunman, gml::kEventOther, gml::kOtherRoomStart, objSceneGunman_RoomStart},
    {objSceneGunmanLeader, gml::kEventStep, gml::kStepNormal, objSceneGunmanLeader_Step},
    {objSceneGunmanLeader, gml::kEventOther, gml::kOtherRoomStart, objSceneGunmanLeader_RoomStart},
    {objSceneGunmanLeader, gml::kEventCreate, 0, scene_prop_create},
    {objSceneGunmanLeader, gml::kEventOther, gml::kOtherRoomEnd, scene_sound_room_end},
    {objSceneSentryShooter, gml::kEventCreate, 0, objSceneSentryShooter_Create},
    {objSceneSentryShooter, gml::kEventStep, gml::kStepNormal, objSceneSentryShooter_Step},
    {objSceneSentryShooter, gml::kEventOther, gml::kOtherRoomStart, objSceneSentryShooter_RoomStart},
    {objSceneAllyGunner, gml::kEventCreate, 0, objSceneAllyGunner_Create},
    {objSceneAllyGunner, gml::kEventStep, gml::kStepNormal, objSceneAllyGunner_Step},
    {objSceneAllyGunner, gml::kEventDraw, 0, objSceneAllyGunner_Draw},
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
    {objSceneApproachTalker, gml::kEventCreate, 0, approaching_actor_create},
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
    {objSceneShooter, gml::kEventCreate, 0, objSceneShooter_Create},
    {objSceneShooter, gml::kEventStep, gml::kStepNormal, objSceneShooter_Step},
};

}  // namespace

// Hands the table above to whoever collects the subsystems. kEvents has static storage, so what
// .events refers to stays valid after the return. The designated initialisers set the name and the
// events and leave other members at their defaults. The folder's shared Draw rows are returned by
// story_actors_shared_users_registrations under a separate name, so both functions must be
// collected for the five objects listed there to be drawn by their shared handler.
SubsystemTables story_actors_registrations() { return {.name = "story_actors", .events = kEvents}; }

}  // namespace qwv2
