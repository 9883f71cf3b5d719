// The story-scene characters' tables: the partner's right-button attack,
// the scene walkers' shared creates and step, the actors beside the
// character and style selects, the walk-out scene's character, the
// climax scene's spawner and event trigger, and the weapon-fetch actor's
// companion.
#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/story_characters/ArrivalCars.h"
#include "Software/Code/scenes/story_characters/CarWaitingCharacter.h"
#include "Software/Code/scenes/story_characters/CompanionGunner.h"
#include "Software/Code/scenes/story_characters/SceneDropOffCar.h"
#include "Software/Code/scenes/story_characters/SceneWalkerStandIns.h"
#include "Software/Code/scenes/story_characters/SceneWeaponTaker.h"
#include "Software/Code/scenes/story_characters/WalkOutSceneCharacter.h"
#include "Software/Code/scenes/story_characters/FollowerPickupCar.h"
#include "Software/Code/scenes/story_characters/PanelDoorCar.h"
#include "Software/Code/scenes/story_characters/SceneDriveInVehicle.h"
#include "Software/Code/scenes/story_characters/ScenePickupCars.h"
#include "Software/Code/scenes/story_characters/VariantArrivalCar.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objCompanionGunner, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight,
     objCompanionGunner_GlobalRightHeld},
    // The scene walkers' and legged figures' shared handlers, in their least
    // forms, for the walkers and figures of the decor.
    {objShadowedSceneFigure, gml::kEventCreate, 0, scene_figure_legs_create},
    {objSceneWalkerVictim, gml::kEventCreate, 0, scene_figure_legs_create},
    {objSceneWalkerStaying, gml::kEventCreate, 0, path_walker_create},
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
    // The walk-out scene's character, in its least form: it hands the scene
    // on to the walk-out player.
    {objSceneCallerLead, gml::kEventCreate, 0, objWalkOutSceneCharacter_Create},
    {objSceneCallerLead, gml::kEventStep, gml::kStepNormal, objWalkOutSceneCharacter_Step},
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
};

}  // namespace

SubsystemTables story_characters_registrations() { return {.name = "story_characters", .events = kEvents}; }

}  // namespace qwv2
