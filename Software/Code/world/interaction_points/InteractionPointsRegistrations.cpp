// The interaction points' tables: so far the talk-sequence family's draw
// and the talk points' shared create, the enemy alert trigger's contact,
// the interact talker's draw and press, the level-exit triggers.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/world/interaction_points/EnemyAlertTrigger.h"
#include "Software/Code/world/interaction_points/InteractTalkerTouch.h"
#include "Software/Code/world/interaction_points/LevelExitTriggers.h"
#include "Software/Code/world/interaction_points/TalkPointCreate.h"
#include "Software/Code/world/interaction_points/TalkSequenceFamilyDraw.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr int32_t kLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;
constexpr int32_t kRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

constexpr EventEntry kInteractionPointsEvents[] = {
    {objTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objAutoTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objSpeakingTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objTalkSequenceFamilyNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objNextSceneTalkTrigger, gml::kEventCreate, 0, talk_point_create},
    {objScriptedUseSpot, gml::kEventCreate, 0, talk_point_create},
    {objUnlockTalkPoint, gml::kEventCreate, 0, talk_point_create},
    {objEnemyAlertTrigger, gml::kEventCollision, objPlayerParent, prop_player_contact},
    // The interact talker (928): its draw and interact press.
    {objInteractTalker, gml::kEventDraw, 0, interact_talker_draw},
    {objInteractTalker, gml::kEventMouse, kLeftPress, interact_talker_press},
    // The press forwarding: a right press that runs the point's own left
    // press, a pickup's left press that runs its right press.
    {objNearTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objUnlockTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objRingingTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objSceneConfirmPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objStoryScenePlayer, gml::kEventMouse, kRightPress, skip_handler},
    {objGunPickupStand, gml::kEventMouse, kRightPress, skip_handler},
    {objStageItemPickup, gml::kEventMouse, kRightPress, skip_handler},
    {objSimplePickup, gml::kEventMouse, kRightPress, skip_handler},
    {objDialoguePickup, gml::kEventMouse, kRightPress, skip_handler},
    {objKeysPickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objClearRoomCollectible, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objReleasedPickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objSpritePickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objFlashSpritePickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objSlideAwayPickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    {objCharacterPickup, gml::kEventMouse, kLeftPress, forward_to_right_press},
    // The level-exit triggers: the carrying exit and its twin.
    {objLevelExitTrigger, gml::kEventCreate, 0, level_exit_trigger_create},
    {objLevelExitTrigger, gml::kEventStep, gml::kStepNormal, objLevelExitTrigger_Step},
    {objLevelExitTrigger, gml::kEventDraw, 0, objLevelExitTrigger_Draw},
    {objLevelExitTrigger, gml::kEventAlarm, 0, objLevelExitTrigger_Alarm0},
    {objLevelExitTrigger, gml::kEventCollision, objPlayerParent, objLevelExitTrigger_PlayerTouch},
    {objLevelExitTrigger, gml::kEventOther, gml::kOtherRoomStart, objLevelExitTrigger_RoomStart},
    {objLevelExitTriggerTwin, gml::kEventCreate, 0, level_exit_trigger_create},
    {objLevelExitTriggerTwin, gml::kEventStep, gml::kStepNormal, objLevelExitTriggerTwin_Step},
    {objLevelExitTriggerTwin, gml::kEventDraw, 0, objLevelExitTriggerTwin_Draw},
    {objLevelExitTriggerTwin, gml::kEventCollision, objPlayerParent, objLevelExitTriggerTwin_PlayerTouch},
    {objLevelExitTriggerTwin, gml::kEventOther, gml::kOtherRoomStart, objLevelExitTriggerTwin_RoomStart},
    {objLevelExitTriggerTwin, gml::kEventOther, gml::kOtherRoomEnd, objLevelExitTriggerTwin_RoomEnd},
};

}  // namespace

SubsystemTables interaction_points_registrations()
{
    return {.name = "interaction_points", .events = kInteractionPointsEvents};
}

}  // namespace qwv2
