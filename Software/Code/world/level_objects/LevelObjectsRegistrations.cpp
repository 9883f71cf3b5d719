// The remaining level objects subsystem's tables: the opening scene of
// room 7 (its controller's create, step, draw and skip keys), the
// level-name card's falling drip (the drifting shard), the flung pieces
// (burst puff, flicker spark, sliding shard, falling loop prop), the
// wounded crawlers, the door draw every swinging door kind shares, the
// create of the plain door 129, the second-side tossed gun, the least form
// and the shared
// shadowed draw of the props the scene doubles knock away; the layered
// prop's draw; the speed streak; the smoke streaks; the weapon rack; the
// darkening overlays, the shade overlay, the spot-ring light and the passer
// backdrops; the scripted use spot; the swap talker, the enemy proxy
// walker, the talk animator, the scene sequence director, the path walker
// pair, the scene figure and the mouse tool.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/level_objects/ScriptedUseSpot.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/world/level_objects/WoundedCrawlers.h"
#include "Software/Code/world/level_objects/DarkeningOverlays.h"
#include "Software/Code/world/level_objects/DiscardedGun.h"
#include "Software/Code/world/level_objects/DoorDraw.h"
#include "Software/Code/world/level_objects/FlungPieces.h"
#include "Software/Code/world/level_objects/FlyingDrop.h"
#include "Software/Code/world/level_objects/ObstacleDrawLayer.h"
#include "Software/Code/world/level_objects/LayeredSpriteProp.h"
#include "Software/Code/world/level_objects/OpeningSceneController.h"
#include "Software/Code/world/level_objects/PasserBackdrops.h"
#include "Software/Code/world/level_objects/RestartPromptDrawer.h"
#include "Software/Code/world/level_objects/ShadeOverlay.h"
#include "Software/Code/world/level_objects/SmokeStreaks.h"
#include "Software/Code/world/level_objects/SpeedStreak.h"
#include "Software/Code/world/level_objects/SpotRingLight.h"
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/level_objects/EnterableVehicle.h"
#include "Software/Code/world/level_objects/ExitMarker.h"
#include "Software/Code/world/level_objects/MarkedTalkSpot.h"
#include "Software/Code/world/level_objects/ScenePickupItem.h"
#include "Software/Code/world/level_objects/TitleDrip.h"
#include "Software/Code/kit/handlers/FragmentSpin.h"
#include "Software/Code/world/level_objects/WeaponRack.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "Software/Code/world/level_objects/EnemyProxyWalker.h"
#include "Software/Code/world/level_objects/MouseTool.h"
#include "Software/Code/world/level_objects/PathWalkerPair.h"
#include "Software/Code/world/level_objects/SceneFigure.h"
#include "Software/Code/world/level_objects/SceneSequenceDirector.h"
#include "Software/Code/world/level_objects/SwapTalker.h"
#include "Software/Code/world/level_objects/TalkAnimator.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The restart prompt's drawer: the room at a third of a surface three
    // times its size under pulsing corners, the HUD and the frame's end.
    {objRestartPromptDrawer, gml::kEventCreate, 0, objRestartPromptDrawer_Create},
    {objRestartPromptDrawer, gml::kEventStep, gml::kStepNormal, objRestartPromptDrawer_Step},
    {objRestartPromptDrawer, gml::kEventOther, gml::kOtherRoomStart, objRestartPromptDrawer_RoomStart},
    {objRestartPromptDrawer, gml::kEventOther, gml::kOtherRoomEnd, objRestartPromptDrawer_RoomEnd},
    {objOpeningSceneController, gml::kEventCreate, 0, objOpeningSceneController_Create},
    {objOpeningSceneController, gml::kEventStep, gml::kStepNormal, objOpeningSceneController_Step},
    {objOpeningSceneController, gml::kEventDraw, 0, objOpeningSceneController_Draw},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkEnter, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkEscape, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkSpace, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventMouse, gml::kMousePressedAnywhere, objOpeningSceneController_Skip},
    {objTitleDrip, gml::kEventCreate, 0, objTitleDrip_Create},
    // The layered prop 93 (its create, the tilt jitter, is the decor's).
    {objLayeredProp, gml::kEventDraw, 0, layered_prop_draw},
    {objTitleDrip, gml::kEventStep, gml::kStepNormal, objTitleDrip_Step},
    {objFlyingDrop, gml::kEventCreate, 0, objFlyingDrop_Create},
    {objFlyingDrop, gml::kEventStep, gml::kStepNormal, objFlyingDrop_Step},
    {objObstacleDrawLayer, gml::kEventDraw, 0, obstacle_draw_layer_draw},
    {objPlainSwingDoorC, gml::kEventCreate, 0, plain_door_c_create},
    // The pieces thrown out in numbers: the burst puff (its animation end
    // is the shared destroy-self), the flicker spark, the sliding shard
    // (painted into the floor at rest) and the falling loop prop.
    {objBurstPuff, gml::kEventCreate, 0, burst_puff_create},
    {objFlickerSpark, gml::kEventCreate, 0, flicker_spark_create},
    {objFlickerSpark, gml::kEventStep, gml::kStepNormal, flicker_spark_step},
    {objSlidingShard, gml::kEventCreate, 0, sliding_shard_create},
    {objSlidingShard, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objFallingLoopProp, gml::kEventCreate, 0, falling_loop_prop_create},
    {objFallingLoopProp, gml::kEventStep, gml::kStepNormal, falling_loop_prop_step},
    // The wounded crawlers: the shot bystander and the finishable crawler;
    // the sliding body bleeds through the same burst.
    {objShotCrawler, gml::kEventCreate, 0, objShotCrawler_Create},
    {objShotCrawler, gml::kEventStep, gml::kStepNormal, objShotCrawler_Step},
    {objShotCrawler, gml::kEventAlarm, 0, bleed_burst},
    {objShotCrawler, gml::kEventKeyPress, gml::script::kVkSpace, objShotCrawler_KeyPressSpace},
    {objSlidingBody, gml::kEventAlarm, 0, bleed_burst},
    {objFinishableCrawler, gml::kEventCreate, 0, objFinishableCrawler_Create},
    {objFinishableCrawler, gml::kEventStep, gml::kStepNormal, objFinishableCrawler_Step},
    {objFinishableCrawler, gml::kEventKeyPress, gml::script::kVkSpace, objFinishableCrawler_KeyPressSpace},
    {objFinishableCrawler, gml::kEventDraw, 0, shadow_by_direction_draw},
    // The second-side tossed gun: its own create and the bounces of the
    // first-side one (its turn is the scene effects' tumbling step).
    {objDiscardedGun, gml::kEventCreate, 0, objDiscardedGun_Create},
    {objDiscardedGun, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    // The shadowed draw of the story scenes' actors and speakers.
    // The talk scene director (1315), the idle front spawner (1311) and the
    // idle animated prop (1948).
    // The shadowed draw of the decor props of doors_props_walls (looping, glinting,
    // intermittent, timed, set-up and varied props).
    // The talk point the tutorial waits on (object 1013).
    // The speed streak (its outside-room event is the shared destroy-self).
    {objSpeedStreak, gml::kEventCreate, 0, speed_streak_create},
    {objSpeedStreak, gml::kEventStep, gml::kStepNormal, speed_streak_step},
    // The smoke streaks and their drifting puffs.
    {objSmokeStreakHorizontal, gml::kEventStep, gml::kStepNormal, smoke_streak_horizontal_step},
    {objSmokeStreakHorizontal, gml::kEventDraw, 0, smoke_streak_horizontal_draw},
    {objSmokeStreakVertical, gml::kEventStep, gml::kStepNormal, smoke_streak_vertical_step},
    {objSmokeStreakVertical, gml::kEventDraw, 0, smoke_streak_vertical_draw},
    // The overlays that darken a rectangle: the band, the tinted rectangle
    // (its create is the scene effects' phase at 0), the shade with its mask.
    {objDarknessBand, gml::kEventDraw, 0, darkness_band_draw},
    {objTintedDarkRect, gml::kEventDraw, 0, tinted_dark_rect_draw},
    {objShadeOverlay, gml::kEventCreate, 0, shade_overlay_create},
    {objShadeOverlay, gml::kEventStep, gml::kStepNormal, shade_overlay_step},
    {objShadeOverlay, gml::kEventDraw, 0, shade_overlay_draw},
    {objShadeOverlay, gml::kEventOther, gml::kOtherRoomEnd, shade_overlay_room_end},
    // The spot-ring light.
    {objSpotRingLight, gml::kEventCreate, 0, spot_ring_light_create},
    {objSpotRingLight, gml::kEventDraw, 0, spot_ring_light_draw},
    // The passer backdrops, forward and reverse.
    {objPasserBackdrop, gml::kEventCreate, 0, passer_backdrop_create},
    {objPasserBackdrop, gml::kEventStep, gml::kStepNormal, passer_backdrop_step},
    {objPasserBackdrop, gml::kEventDraw, 0, passer_backdrop_draw},
    {objPasserBackdropReverse, gml::kEventCreate, 0, passer_backdrop_reverse_create},
    {objPasserBackdropReverse, gml::kEventStep, gml::kStepNormal, passer_backdrop_reverse_step},
    {objPasserBackdropReverse, gml::kEventDraw, 0, passer_backdrop_reverse_draw},
    // The enterable vehicle that ends a level.
    {objEnterableVehicle, gml::kEventCreate, 0, enterable_vehicle_create},
    {objEnterableVehicle, gml::kEventStep, gml::kStepNormal, enterable_vehicle_step},
    {objEnterableVehicle, gml::kEventDraw, 0, enterable_vehicle_draw},
    // The scene pickup item (its create and left press are the marked
    // pickups').
    {objScenePickupItem, gml::kEventDraw, 0, scene_pickup_item_draw},
    {objScenePickupItem, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, scene_pickup_take},
    // The weapon rack.
    {objWeaponRack, gml::kEventCreate, 0, weapon_rack_create},
    {objWeaponRack, gml::kEventStep, gml::kStepNormal, weapon_rack_step},
    {objWeaponRack, gml::kEventDraw, 0, weapon_rack_draw},
    {objWeaponRack, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, weapon_rack_take},
    // The exit marker.
    {objExitMarker, gml::kEventCreate, 0, exit_marker_create},
    {objExitMarker, gml::kEventAlarm, 0, exit_marker_alarm},
    {objExitMarker, gml::kEventDraw, 0, exit_marker_draw},
    // The marked talk spot (its create is the walk-and-talk point's).
    {objMarkedTalkSpot, gml::kEventDraw, 0, marked_talk_spot_draw},
    {objMarkedTalkSpot, gml::kEventStep, gml::kStepNormal, marked_talk_spot_step},
    // The scripted use spot (its create is the talk points' shared one).
    {objScriptedUseSpot, gml::kEventDraw, 0, use_spot_draw},
    {objScriptedUseSpot, gml::kEventStep, gml::kStepNormal, use_spot_step},
    {objScriptedUseSpot, gml::kEventMouse, gml::kMousePressedAnywhere, use_spot_left_press},
    // The swap talker (its draw is the shadowed one, its animation end the
    // static props' stop).
    {objSwapTalker, gml::kEventCreate, 0, swap_talker::swap_talker_create},
    {objSwapTalker, gml::kEventAlarm, 0, swap_talker::swap_talker_idle_alarm},
    {objSwapTalker, gml::kEventStep, gml::kStepNormal, swap_talker::swap_talker_step},
    // The enemy proxy walker (its wall contact is the scene effects' bounce).
    {objSelfCollidingProp, gml::kEventCreate, 0, proxy_walker::proxy_walker_create},
    {objSelfCollidingProp, gml::kEventStep, gml::kStepNormal, proxy_walker::proxy_walker_step},
    {objSelfCollidingProp, gml::kEventDraw, 0, proxy_walker::proxy_walker_draw},
    {objSelfCollidingProp, gml::kEventCollision, objSelfCollidingProp, proxy_walker::proxy_walker_bump},
    // The talk animator (its draw is the shadowed one).
    {objTalkAnimator, gml::kEventCreate, 0, talk_animator::talk_animator_create},
    {objTalkAnimator, gml::kEventStep, gml::kStepNormal, talk_animator::talk_animator_step},
    {objTalkAnimator, gml::kEventMouse, gml::kMousePressedAnywhere, talk_animator::talk_animator_left_press},
    // The scene sequence director.
    {objSceneSequenceDirector, gml::kEventCreate, 0, scene_director::scene_director_create},
    {objSceneSequenceDirector, gml::kEventStep, gml::kStepNormal, scene_director::scene_director_step},
    // The path walker pair: the partner's walk and the legged draw of both
    // (the lead's create and step are the story characters').
    {objPathWalkerPartner, gml::kEventCreate, 0, path_walker::path_walker_create},
    {objPathWalkerPartner, gml::kEventStep, gml::kStepNormal, path_walker::path_walker_step},
    {objPathWalkerPartner, gml::kEventDraw, 0, path_walker::legged_walker_draw},
    {objSceneCallerLead, gml::kEventDraw, 0, path_walker::legged_walker_draw},
    // The scene figure.
    {objSceneFigure, gml::kEventCreate, 0, scene_figure::scene_figure_create},
    // The mouse tool.
    {objMouseTool, gml::kEventCreate, 0, mouse_tool::mouse_tool_create},
    {objMouseTool, gml::kEventDraw, 0, mouse_tool::mouse_tool_draw},
    {objMouseTool, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight,
     mouse_tool::mouse_tool_right_press},
    {objMouseTool, gml::kEventMouse, gml::kMouseReleasedAnywhere, mouse_tool::mouse_tool_left_release},
};

}  // namespace

SubsystemTables level_objects_registrations() { return {"level_objects", kEvents, {}, {}, {}}; }

}  // namespace qwv2
