// The remaining level objects subsystem's tables: the opening scene of
// room 7 (its controller's create, step, draw and skip keys), the level-name card's falling drip, the door draw
// every swinging door kind shares, the create of the plain door 129, the
// ring burst's particles, the second-side tossed gun, the least forms of
// the flung body's alarm and Space press and of the swap talker's hand-over to the pummel
// execution and of the tutorial's talk point, and the shared shadowed draw
// of the props the scene doubles knock away; the layered prop's draw; the
// least form of the scrolling scenery's streak.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/level_objects/DiscardedGun.h"
#include "Software/Code/world/level_objects/DoorDraw.h"
#include "Software/Code/world/level_objects/FlungBodyStandIn.h"
#include "Software/Code/world/level_objects/FlyingDrop.h"
#include "Software/Code/world/level_objects/LayeredSpriteProp.h"
#include "Software/Code/world/level_objects/OpeningSceneController.h"
#include "Software/Code/world/level_objects/RestartPromptDrawer.h"
#include "Software/Code/world/level_objects/RingBurstParticles.h"
#include "Software/Code/world/level_objects/SceneryStreakStandIn.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/level_objects/SwapTalkerStandIn.h"
#include "Software/Code/world/level_objects/TalkPointStandIn.h"
#include "Software/Code/world/level_objects/TitleDrip.h"
#include "Software/Code/kit/handlers/WeaponPickups.h"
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
    {objSwingDoorB, gml::kEventDraw, 0, door_draw},
    {objSwingDoorA, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorC, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind946, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind952, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBKind1068, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAKind1069, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorA, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorB, gml::kEventDraw, 0, door_draw},
    {objOneWaySwingDoor, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBKind2102, gml::kEventDraw, 0, door_draw},
    {objSwingDoorAMirrored, gml::kEventDraw, 0, door_draw},
    {objSwingDoorBMirrored, gml::kEventDraw, 0, door_draw},
    {objPlainSwingDoorC, gml::kEventCreate, 0, plain_door_c_create},
    {objRingBurstParticle, gml::kEventCreate, 0, objRingBurstParticle_Create},
    {objRingBurstParticle, gml::kEventOther, gml::kOtherAnimationEnd, objRingBurstParticle_AnimationEnd},
    {objRingBurstSpeck, gml::kEventCreate, 0, objRingBurstSpeck_Create},
    {objRingBurstSpeck, gml::kEventStep, gml::kStepNormal, objRingBurstSpeck_Step},
    {objFlungBody, gml::kEventAlarm, 0, flung_body_alarm0},
    {objFlungBody, gml::kEventKeyPress, gml::script::kVkSpace, flung_body_key_press_space},
    // The second-side tossed gun: its own create; the spin and the bounces of the first-side one.
    {objDiscardedGun, gml::kEventCreate, 0, objDiscardedGun_Create},
    {objDiscardedGun, gml::kEventStep, gml::kStepNormal, weapon_spin_vertical},
    {objDiscardedGun, gml::kEventCollision, objWall, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objSwingDoorB, weapon_wall_bounce_all},
    {objDiscardedGun, gml::kEventCollision, objWallSecondary, weapon_wall_bounce_solid},
    {objKnockedProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapTalker, gml::kEventStep, gml::kStepNormal, swap_talker_stand_in_step},
    {objSwapTalker, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The shadowed draw of the story scenes' actors and speakers.
    {objSceneAnimatedProp1565, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapSceneActorC, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapSceneActorB, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapSceneActorA, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSwapSceneFigure, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1606, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1607, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objOverlayTalkScene, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objWalkInDialogueScene, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objDoorPusher, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSightBlocker, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The talk scene director (1315), the idle front spawner (1311) and the
    // idle animated prop (1948).
    {objTalkSceneDirector, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objIdleFrontSpawner, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objIdleAnimatedProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The shadowed draw of the decor props of doors_props_walls (looping, glinting,
    // intermittent, timed, set-up and varied props).
    {object_1560, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1563, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objQuarterSpeedLoopProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1678, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1682, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_827, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1663, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1664, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1665, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1666, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objTenthSpeedLoopProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1650, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1651, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1653, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objOccasionalAnimPropB, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objDelayedAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objLongPauseAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objShortPauseAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2114, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2116, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2120, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2124, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2187, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objChancePauseAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objStagedThrower, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objFastRandomPhaseProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSlowRandomPhasePropA, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSlowRandomPhasePropB, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objEighthSpeedAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_67, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_241, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_283, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_806, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1129, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1132, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1219, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1543, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1729, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1887, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1910, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2159, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1446, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1447, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1448, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1449, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1450, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1452, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1453, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1454, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1457, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1647, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objPairedPropA, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objPairedPropB, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objPairedPartA, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objPairedPartB, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objIntermittentAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objPuffingProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1425, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1428, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1429, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1430, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1431, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1432, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_2209, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objMirroredProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objHalfSpeedAnimProp816, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1781, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1782, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1783, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1786, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1787, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSlowAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objRandomPhaseAnimProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_1715, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_684, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_685, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_687, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_690, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_714, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_736, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_123, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_152, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_153, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_154, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {object_155, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objRoomVariantProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objTiltedRandomFrameProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objJitteredProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objSpunProp2163, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objRandomSpriteProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objKnockableProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objRammerStopTarget, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The talk point the tutorial waits on (object 1013).
    {objTalkPoint, gml::kEventCreate, 0, talk_point_stand_in_create},
    {objTalkPoint, gml::kEventStep, gml::kStepNormal, talk_point_stand_in_step},
    {objOffsetFramePropBase, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The scrolling scenery's streak objSceneryStreak (991), in its least form.
    {objSceneryStreak, gml::kEventCreate, 0, objSceneryStreak_Create},
    {objSceneryStreak, gml::kEventStep, gml::kStepNormal, objSceneryStreak_Step},
    {objSceneryStreak, gml::kEventOther, gml::kOtherOutsideRoom, objSceneryStreak_OutsideRoom},
};

}  // namespace

SubsystemTables level_objects_registrations() { return {"level_objects", kEvents, {}, {}, {}}; }

}  // namespace qwv2
