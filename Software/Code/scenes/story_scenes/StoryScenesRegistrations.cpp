// The story-scene controllers' and level exits' tables.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/TalkPointCreate.h"
#include "Software/Code/kit/handlers/TalkSequenceFamilyDraw.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/sound/SoundRepeatAlarm.h"
#include "Software/Code/scenes/story_scenes/ApparitionScene.h"
#include "Software/Code/scenes/story_scenes/BoardingDepartureScene.h"
#include "Software/Code/scenes/story_scenes/BroadcastViewer.h"
#include "Software/Code/scenes/story_scenes/CarryOverIntroPlayer.h"
#include "Software/Code/scenes/story_scenes/CharacterSwapScene.h"
#include "Software/Code/scenes/story_scenes/ClearedLevelExit.h"
#include "Software/Code/scenes/story_scenes/ConversationScenePlayer.h"
#include "Software/Code/scenes/story_scenes/DoorwayConversationScene.h"
#include "Software/Code/scenes/story_scenes/DriveScenePlayer.h"
#include "Software/Code/scenes/story_scenes/GatheringPlayer.h"
#include "Software/Code/scenes/story_scenes/HostConversationScene.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "Software/Code/scenes/story_scenes/LevelClearBanner.h"
#include "Software/Code/scenes/story_scenes/LevelEndingScene.h"
#include "Software/Code/scenes/story_scenes/LevelExitTriggers.h"
#include "Software/Code/scenes/story_scenes/LightWallExitScene.h"
#include "Software/Code/scenes/story_scenes/NextSceneTalkTrigger.h"
#include "Software/Code/scenes/story_scenes/OverlayTalkScene.h"
#include "Software/Code/scenes/story_scenes/PassageExit.h"
#include "Software/Code/scenes/story_scenes/PropUseScene.h"
#include "Software/Code/scenes/story_scenes/Pursuer.h"
#include "Software/Code/kit/handlers/SceneSoundRoomEnd.h"
#include "Software/Code/scenes/story_scenes/SceneVisitor.h"
#include "Software/Code/scenes/story_scenes/SeatedTalker.h"
#include "Software/Code/scenes/story_scenes/ShatterProp.h"
#include "Software/Code/scenes/story_scenes/StaticInterlude.h"
#include "Software/Code/scenes/story_scenes/StoryPropDraws.h"
#include "Software/Code/scenes/story_scenes/TalkScene.h"
#include "Software/Code/scenes/story_scenes/TalkSequenceNpcs.h"
#include "Software/Code/scenes/story_scenes/WalkInDialogueScene.h"
#include "Software/Code/scenes/story_scenes/WalkOutPlayer.h"
#include "Software/Code/scenes/story_scenes/WeaponFetchActor.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A mouse event's number is the held-anywhere base plus the button's own number, so the sum must
// match what the event table uses for that button. These rows fire wherever the pointer is, not
// just over the instance.
constexpr int32_t kSceneGlobalLeftHeld = gml::kMouseHeldAnywhere + gml::script::kMbLeft;
// Built the same way for the right button. In the table it leads to forward_left_held, whereas the
// left button leads straight to objPropUseScene_Use, so a change to how the prop is used belongs
// in the left handler.
constexpr int32_t kSceneGlobalRightHeld = gml::kMouseHeldAnywhere + gml::script::kMbRight;

// Each row binds an object and an event to a handler. The third field depends on the event kind:
// the alarm's number, the step or other-event kind, the mouse event's number, or for a collision
// the object that is hit; create, draw and destroy rows use 0. Rows are grouped by theme, so one
// object can be spread over several groups: objExitZone has its create among the 0.15 animations
// and its step among the exits. Search the whole table, and the shared-users table for draws,
// before adding a pair.
constexpr EventEntry kEvents[] = {
    // The shared animation-speed handlers, registered for every object
    // whose event is one of them.
    // Frames started at 0.15 a step when made.
    {object_68, gml::kEventCreate, 0, animate_015},
    {object_323, gml::kEventCreate, 0, animate_015},
    {objCharredBody, gml::kEventCreate, 0, animate_015},
    {object_1322, gml::kEventCreate, 0, animate_015},
    {object_1328, gml::kEventCreate, 0, animate_015},
    {object_1426, gml::kEventCreate, 0, animate_015},
    {object_1427, gml::kEventCreate, 0, animate_015},
    {object_1519, gml::kEventCreate, 0, animate_015},
    {object_1648, gml::kEventCreate, 0, animate_015},
    {object_1654, gml::kEventCreate, 0, animate_015},
    {object_1655, gml::kEventCreate, 0, animate_015},
    {object_1708, gml::kEventCreate, 0, animate_015},
    {object_1709, gml::kEventCreate, 0, animate_015},
    {object_1710, gml::kEventCreate, 0, animate_015},
    {object_1711, gml::kEventCreate, 0, animate_015},
    {object_1923, gml::kEventCreate, 0, animate_015},
    {object_1944, gml::kEventCreate, 0, animate_015},
    {object_2016, gml::kEventCreate, 0, animate_015},
    {object_2074, gml::kEventCreate, 0, animate_015},
    {object_2075, gml::kEventCreate, 0, animate_015},
    {object_2154, gml::kEventCreate, 0, animate_015},
    {objExitZone, gml::kEventCreate, 0, animate_015},
    {object_2312, gml::kEventCreate, 0, animate_015},
    {object_2313, gml::kEventCreate, 0, animate_015},
    {object_2314, gml::kEventCreate, 0, animate_015},
    // A resting animation started again at 0.15 by alarm 0 (alarm 1 for
    // object 142). The two trooper idle poses (706, 708) register theirs in
    // the enemies' table, beside their other events.
    // Frames started at 0.2 a step when made.
    {object_75, gml::kEventCreate, 0, animate_02},
    {object_279, gml::kEventCreate, 0, animate_02},
    {objFlickeringTintProp, gml::kEventCreate, 0, animate_02},
    {objFlickeringTintProp, gml::kEventDraw, 0, flickering_tint_draw},
    {object_908, gml::kEventCreate, 0, animate_02},
    {object_959, gml::kEventCreate, 0, animate_02},
    {object_1205, gml::kEventCreate, 0, animate_02},
    {object_1244, gml::kEventCreate, 0, animate_02},
    {object_1245, gml::kEventCreate, 0, animate_02},
    {object_1497, gml::kEventCreate, 0, animate_02},
    {object_1720, gml::kEventCreate, 0, animate_02},
    // The placed frame held, the wave phase at 0.
    {objProximityPropPart, gml::kEventCreate, 0, hold_frame_reset_wave},
    {objProximityPropPart, gml::kEventDraw, 0, proximity_part_draw},
    {objPressSpot, gml::kEventCreate, 0, hold_frame_reset_wave},
    // The level-clear banner (objLevelClearBanner).
    {objLevelClearBanner, gml::kEventCreate, 0, objLevelClearBanner_Create},
    {objLevelClearBanner, gml::kEventStep, gml::kStepNormal, objLevelClearBanner_Step},
    {objLevelClearBanner, gml::kEventOther, gml::kOtherRoomEnd, objLevelClearBanner_RoomEnd},
    // The level exits: objClearedLevelExit, objPassageExit, objTopEdgeExit
    // and objExitZone.
    {objClearedLevelExit, gml::kEventCreate, 0, objClearedLevelExit_Create},
    {objClearedLevelExit, gml::kEventStep, gml::kStepNormal, objClearedLevelExit_Step},
    {objPassageExit, gml::kEventStep, gml::kStepNormal, objPassageExit_Step},
    {objPassageExit, gml::kEventOther, gml::kOtherRoomStart, objPassageExit_RoomStart},
    {objPassageExit, gml::kEventDraw, 0, objPassageExit_Draw},
    {objPassageExit, gml::kEventCreate, 0, create_state_wave_zero},
    {objTopEdgeExit, gml::kEventStep, gml::kStepNormal, objTopEdgeExit_Step},
    {objTopEdgeExit, gml::kEventDraw, 0, objTopEdgeExit_Draw},
    {objTopEdgeExit, gml::kEventCreate, 0, create_wave_zero},
    {objExitZone, gml::kEventStep, gml::kStepNormal, objExitZone_Step},
    // The scenes of the pursuer, the seated talker, the level ending, the
    // host, the doorway and the light wall: objPursuer, objSeatedTalker,
    // objShatterProp, objLevelEndingScene, objHostConversationScene,
    // objDoorwayConversationScene, objLightWallExitScene and its exit doors.
    {objPursuer, gml::kEventCreate, 0, objPursuer_Create},
    {objPursuer, gml::kEventStep, gml::kStepNormal, objPursuer_Step},
    {objPursuer, gml::kEventDraw, 0, objPursuer_Draw},
    {objPursuer, gml::kEventCollision, objPlayerParent, objPursuer_CollidePlayer},
    {objPursuer, gml::kEventCollision, objSightBlocker, objPursuer_CollideWall},
    {objPursuer, gml::kEventCollision, objWeaponParent, objPursuer_CollideWeapon},
    {objSeatedTalker, gml::kEventCreate, 0, objSeatedTalker_Create},
    {objSeatedTalker, gml::kEventStep, gml::kStepNormal, objSeatedTalker_Step},
    {objSeatedTalker, gml::kEventDraw, 0, objSeatedTalker_Draw},
    {objShatterProp, gml::kEventCreate, 0, objShatterProp_Create},
    {objShatterProp, gml::kEventStep, gml::kStepNormal, objShatterProp_Step},
    {objShatterProp, gml::kEventAlarm, 0, objShatterProp_Alarm0},
    {objShatterProp, gml::kEventOther, gml::kOtherRoomEnd, objShatterProp_RoomEnd},
    {objLevelEndingScene, gml::kEventCreate, 0, objLevelEndingScene_Create},
    {objLevelEndingScene, gml::kEventStep, gml::kStepNormal, objLevelEndingScene_Step},
    {objLevelEndingScene, gml::kEventAlarm, 0, objLevelEndingScene_Alarm0},
    {objHostConversationScene, gml::kEventCreate, 0, objHostConversationScene_Create},
    {objHostConversationScene, gml::kEventAlarm, 0, objHostConversationScene_Alarm0},
    {objHostConversationScene, gml::kEventStep, gml::kStepNormal, objHostConversationScene_Step},
    {objHostConversationScene, gml::kEventCollision, objPlayerWithUseKey, objHostConversationScene_CollidePlayer},
    {objDoorwayConversationScene, gml::kEventCreate, 0, objDoorwayConversationScene_Create},
    {objDoorwayConversationScene, gml::kEventAlarm, 0, objDoorwayConversationScene_Alarm0},
    {objDoorwayConversationScene, gml::kEventOther, gml::kOtherAnimationEnd, objDoorwayConversationScene_AnimationEnd},
    {objDoorwayConversationScene, gml::kEventStep, gml::kStepNormal, objDoorwayConversationScene_Step},
    {objLightWallExitScene, gml::kEventCreate, 0, objLightWallExitScene_Create},
    {objLightWallExitScene, gml::kEventStep, gml::kStepNormal, objLightWallExitScene_Step},
    {objLightWallExitScene, gml::kEventDraw, 0, objLightWallExitScene_Draw},
    {object_1835, gml::kEventCreate, 0, light_wall_door_create},
    {object_1836, gml::kEventCreate, 0, light_wall_door_create},
    // The room end that stops the level-ending exit's noise sound, shared by
    // objConversationScenePlayer, objSceneGunmanLeader and objLevelEndingScene.
    {objConversationScenePlayer, gml::kEventOther, gml::kOtherRoomEnd, scene_sound_room_end},
    {objLevelEndingScene, gml::kEventOther, gml::kOtherRoomEnd, scene_sound_room_end},
    // The scene controllers of the prop use, conversation, boarding,
    // character swap, apparition, walk-in dialogue and static scenes:
    // objPropUseScene, objOverlayTalkScene, objTalkScene,
    // objBoardingDepartureScene, objCharacterSwapScene, objApparitionScene,
    // objWalkInDialogueScene, objStaticInterlude and objConversationScenePlayer.
    {objPropUseScene, gml::kEventCreate, 0, objPropUseScene_Create},
    {objPropUseScene, gml::kEventStep, gml::kStepNormal, objPropUseScene_Step},
    {objPropUseScene, gml::kEventDraw, 0, objPropUseScene_Draw},
    {objPropUseScene, gml::kEventAlarm, 0, objPropUseScene_Alarm0},
    {objPropUseScene, gml::kEventAlarm, 1, objPropUseScene_Alarm1},
    {objPropUseScene, gml::kEventMouse, kSceneGlobalLeftHeld, objPropUseScene_Use},
    {objPropUseScene, gml::kEventMouse, kSceneGlobalRightHeld, forward_left_held},
    {objOverlayTalkScene, gml::kEventCreate, 0, objOverlayTalkScene_Create},
    {objOverlayTalkScene, gml::kEventStep, gml::kStepNormal, objOverlayTalkScene_Step},
    {objTalkScene, gml::kEventCreate, 0, objTalkScene_Create},
    {objTalkScene, gml::kEventStep, gml::kStepNormal, objTalkScene_Step},
    {objBoardingDepartureScene, gml::kEventStep, gml::kStepNormal, objBoardingDepartureScene_Step},
    {objBoardingDepartureScene, gml::kEventCreate, 0, scene_prop_create},
    {objCharacterSwapScene, gml::kEventCreate, 0, objCharacterSwapScene_Create},
    {objCharacterSwapScene, gml::kEventStep, gml::kStepNormal, objCharacterSwapScene_Step},
    {objCharacterSwapScene, gml::kEventOther, gml::kOtherRoomStart, objCharacterSwapScene_RoomStart},
    {objCharacterSwapScene, gml::kEventOther, gml::kOtherRoomEnd, ringing_sound_room_end},
    {objSoundCueSceneController, gml::kEventAlarm, 0, sound_repeat_alarm},
    {objApparitionScene, gml::kEventCreate, 0, objApparitionScene_Create},
    {objApparitionScene, gml::kEventStep, gml::kStepNormal, objApparitionScene_Step},
    {objApparitionScene, gml::kEventDraw, 0, objApparitionScene_Draw},
    {objWalkInDialogueScene, gml::kEventCreate, 0, objWalkInDialogueScene_Create},
    {objWalkInDialogueScene, gml::kEventStep, gml::kStepNormal, objWalkInDialogueScene_Step},
    {objWalkInDialogueScene, gml::kEventOther, gml::kOtherRoomEnd, objWalkInDialogueScene_RoomEnd},
    {objStaticInterlude, gml::kEventCreate, 0, objStaticInterlude_Create},
    {objConversationScenePlayer, gml::kEventCreate, 0, objConversationScenePlayer_Create},
    {objConversationScenePlayer, gml::kEventStep, gml::kStepNormal, objConversationScenePlayer_Step},
    {objConversationScenePlayer, gml::kEventAlarm, 0, objConversationScenePlayer_Alarm0},
    {objConversationScenePlayer, gml::kEventOther, gml::kOtherAnimationEnd, objConversationScenePlayer_AnimationEnd},
    // The scene-room player characters and scene actors: objDriveScenePlayer,
    // objCarryOverIntroPlayer, objBroadcastViewer, objGatheringPlayer,
    // objWalkOutPlayer, objTalkSequenceNpc, objAutoTalkSequenceNpc (and the
    // press of objSpeakingTalkSequenceNpc), objNextSceneTalkTrigger and the
    // scene visitor (objRunSceneController), objWeaponFetchActor.
    {objDriveScenePlayer, gml::kEventCreate, 0, objDriveScenePlayer_Create},
    {objDriveScenePlayer, gml::kEventStep, gml::kStepNormal, objDriveScenePlayer_Step},
    {objDriveScenePlayer, gml::kEventDraw, 0, objDriveScenePlayer_Draw},
    {objCarryOverIntroPlayer, gml::kEventCreate, 0, objCarryOverIntroPlayer_Create},
    {objCarryOverIntroPlayer, gml::kEventStep, gml::kStepNormal, objCarryOverIntroPlayer_Step},
    {objCarryOverIntroPlayer, gml::kEventOther, gml::kOtherRoomStart, objCarryOverIntroPlayer_RoomStart},
    {objCarryOverIntroPlayer, gml::kEventDraw, 0, objCarryOverIntroPlayer_Draw},
    {objBroadcastViewer, gml::kEventCreate, 0, objBroadcastViewer_Create},
    {objBroadcastViewer, gml::kEventStep, gml::kStepNormal, objBroadcastViewer_Step},
    {objGatheringPlayer, gml::kEventCreate, 0, objGatheringPlayer_Create},
    {objGatheringPlayer, gml::kEventStep, gml::kStepNormal, objGatheringPlayer_Step},
    {objWalkOutPlayer, gml::kEventCreate, 0, objWalkOutPlayer_Create},
    {objWalkOutPlayer, gml::kEventStep, gml::kStepNormal, objWalkOutPlayer_Step},
    {objWalkOutPlayer, gml::kEventDraw, 0, objWalkOutPlayer_Draw},
    {objTalkSequenceNpc, gml::kEventCreate, 0, objTalkSequenceNpc_Create},
    {objTalkSequenceNpc, gml::kEventStep, gml::kStepNormal, objTalkSequenceNpc_Step},
    {objTalkSequenceNpc, gml::kEventMouse, gml::kMousePressedAnywhere, objTalkSequenceNpc_GlobalLeftPress},
    {objTalkSequenceNpc, gml::kEventAlarm, 0, animate_015},
    {objTalkSequenceNpc, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    {objTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objAutoTalkSequenceNpc, gml::kEventCreate, 0, objAutoTalkSequenceNpc_Create},
    {objAutoTalkSequenceNpc, gml::kEventStep, gml::kStepNormal, objAutoTalkSequenceNpc_Step},
    {objAutoTalkSequenceNpc, gml::kEventMouse, gml::kMousePressedAnywhere, talk_sequence_press_behind},
    {objAutoTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objSpeakingTalkSequenceNpc, gml::kEventMouse, gml::kMousePressedAnywhere, talk_sequence_press_behind},
    {objNextSceneTalkTrigger, gml::kEventStep, gml::kStepNormal, objNextSceneTalkTrigger_Step},
    {objNextSceneTalkTrigger, gml::kEventDraw, 0, objNextSceneTalkTrigger_Draw},
    {objNextSceneTalkTrigger, gml::kEventAlarm, 0, animate_015},
    {objNextSceneTalkTrigger, gml::kEventOther, gml::kOtherAnimationEnd, prop_pause_random_long},
    {objNextSceneTalkTrigger, gml::kEventCreate, 0, talk_point_create},
    {objRunSceneController, gml::kEventCreate, 0, objSceneVisitor_Create},
    {objRunSceneController, gml::kEventStep, gml::kStepNormal, objSceneVisitor_Step},
    {objRunSceneController, gml::kEventDraw, 0, objSceneVisitor_Draw},
    {objWeaponFetchActor, gml::kEventCreate, 0, objWeaponFetchActor_Create},
    {objWeaponFetchActor, gml::kEventStep, gml::kStepNormal, objWeaponFetchActor_Step},
    {objWeaponFetchActor, gml::kEventDraw, 0, objWeaponFetchActor_Draw},
    {objWeaponFetchActor, gml::kEventMouse, gml::kMousePressedAnywhere, objWeaponFetchActor_GlobalLeftPress},
    {objWeaponFetchActor, gml::kEventDestroy, 0, own_path_free},
    {objWeaponFetchActor, gml::kEventOther, gml::kOtherRoomEnd, own_path_room_end},
};

}  // namespace

// kEvents has static storage, so the rows outlive the returned tables. The handlers bound here
// become reachable through this function, and a new row needs no change to it.
SubsystemTables story_scenes_registrations() { return {.name = "story_scenes", .events = kEvents}; }

}  // namespace qwv2
