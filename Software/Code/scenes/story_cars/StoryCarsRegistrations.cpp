// The story cars' tables: the arrival, pickup, drive-in and variant cars,
// the level-exit car for the player and followers, the scene extras, the
// slow drifters, the scene walkers and the driven figure, the legged figures'
// shared create and the walker victim.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/OverlaidStillProps.h"
#include "Software/Code/scenes/story_cars/ArrivalCars.h"
#include "Software/Code/scenes/story_cars/FollowerPickupCar.h"
#include "Software/Code/scenes/story_cars/PanelDoorCar.h"
#include "Software/Code/scenes/story_cars/SceneDriveInVehicle.h"
#include "Software/Code/scenes/story_cars/SceneExtras.h"
#include "Software/Code/scenes/story_cars/ScenePickupCars.h"
#include "Software/Code/scenes/story_cars/SceneWalkerStandIns.h"
#include "Software/Code/scenes/story_cars/SceneWalkerVictim.h"
#include "Software/Code/scenes/story_cars/SceneWalkers.h"
#include "Software/Code/scenes/story_cars/SlowDrifters.h"
#include "Software/Code/scenes/story_cars/VariantArrivalCar.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The legged figures' shared create, in its least form.
    {objShadowedSceneFigure, gml::kEventCreate, 0, scene_figure_legs_create},
    {objLeggedSceneFigure, gml::kEventDraw, 0, legged_scene_figure_draw},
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
    {objSlowDrifterA, gml::kEventCreate, 0, slow_drifter_create},
    {objSlowDrifterA, gml::kEventStep, gml::kStepNormal, slow_drifter_step},
    {objSlowDrifterA, gml::kEventDraw, 0, slow_drifter_draw},
    {objSlowDrifterB, gml::kEventCreate, 0, slow_drifter_create},
    {objSlowDrifterB, gml::kEventStep, gml::kStepNormal, slow_drifter_step},
    {objSlowDrifterB, gml::kEventDraw, 0, slow_drifter_draw},
    {objSceneDrivenFigure, gml::kEventDraw, 0, plain_walker_draw},
    {objSceneDrivenFigure, gml::kEventCollision, objEnemyBullet, objSceneDrivenFigure_CollisionEnemyBullet},
    {objSceneWalkerVictim, gml::kEventAlarm, 0, objSceneWalkerVictim_Alarm0},
    {objSceneWalkerVictim, gml::kEventDraw, 0, objSceneWalkerVictim_Draw},
    // The extras: the glow's draw and the idle extra's pause.
    {objSceneGlowSprite, gml::kEventDraw, 0, objSceneGlowSprite_Draw},
    {objSceneIdleExtra, gml::kEventOther, gml::kOtherAnimationEnd, objSceneIdleExtra_AnimationEnd},
    {objSceneIdleExtra, gml::kEventCreate, 0, animate_015},
    {objSceneIdleExtra, gml::kEventAlarm, 0, animate_015},
};

}  // namespace

SubsystemTables story_cars_registrations() { return {.name = "story_cars", .events = kEvents}; }

}  // namespace qwv2
