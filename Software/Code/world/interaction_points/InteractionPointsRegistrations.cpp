// The interaction points' tables: so far the talk-sequence family's draw
// and the talk points' shared create, the enemy alert trigger's contact,
// the interact talker's draw and press, the level-exit triggers.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/Kickables.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/kit/handlers/ApproachingActor.h"
#include "Software/Code/world/interaction_points/Blast.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/interaction_points/ClearRoomCollectibles.h"
#include "Software/Code/world/interaction_points/ConversationPartners.h"
#include "Software/Code/world/interaction_points/LooseObjects.h"
#include "Software/Code/world/interaction_points/MarkedPickups.h"
#include "Software/Code/world/interaction_points/MouseAimedGun.h"
#include "Software/Code/world/interaction_points/PictureCollectibles.h"
#include "Software/Code/world/interaction_points/PressToTakePickups.h"
#include "Software/Code/world/interaction_points/RingingTalkPoint.h"
#include "Software/Code/world/interaction_points/SceneItemPickups.h"
#include "Software/Code/world/interaction_points/ScenePickupItem.h"
#include "Software/Code/world/interaction_points/Seats.h"
#include "Software/Code/world/interaction_points/ShatterPanel.h"
#include "Software/Code/world/interaction_points/StoryScenePlayer.h"
#include "Software/Code/world/interaction_points/TakeableWeapon.h"
#include "Software/Code/world/interaction_points/LevelExitTriggers.h"
#include "Software/Code/kit/handlers/TalkPointCreate.h"
#include "Software/Code/world/interaction_points/TalkPoints.h"
#include "Software/Code/world/interaction_points/TalkProps.h"
#include "Software/Code/kit/handlers/TalkSequenceFamilyDraw.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The sub-event number of a mouse event is a base for the kind of press plus the button. This base
// stands for a press anywhere in the room, so the handler runs even when the cursor is not on the
// object. Handlers registered with it therefore have to check for themselves whether the press
// concerns them: take_collectible asks for a player within 40 pixels, and scene_pickup_2044_press
// tests the overlap with the player. A new handler without such a test would react to every click
// in the room.
constexpr int32_t kLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;
// Left and right presses are separate events, so an object that should answer both needs an entry
// for each. The burst pickup names the same take handler twice. Several other pickups have their
// take on the right press and name forward_to_right_press for the left one, so for them the
// right-press handler is the one to change, and removing it would leave the left press with
// nothing to run. The talk points work the other way round, with their action on the left press.
constexpr int32_t kRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// An entry gives the object, the kind of event, the sub-event and the handler. The sub-event
// depends on the kind: the step phase, the alarm number, the mouse button, the key, or, for a
// collision, the object that is touched; create and draw use 0. The entry of objBlast with
// objEnemyParent thus runs blast_enemy_contact with the blast as self and the enemy as other. Many
// handlers serve several objects, such as kickable_step for objKickable and its twin, so a change
// to one reaches every object that names it here.
constexpr EventEntry kInteractionPointsEvents[] = {
    {objSpeakingTalkSequenceNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    {objTalkSequenceFamilyNpc, gml::kEventDraw, 0, talk_sequence_family_draw},
    // The conversation partners (2035's press is the talk sequence's) and
    // the scene pickup of their scenes.
    {objConversationPartner, gml::kEventCreate, 0, conversation_partner_create},
    {objConversationPartner, gml::kEventStep, gml::kStepNormal, conversation_partner_step},
    {objProximityPartner, gml::kEventCreate, 0, proximity_partner_create},
    {objProximityPartner, gml::kEventStep, gml::kStepNormal, proximity_partner_step},
    {objScenePickup2044, gml::kEventDraw, 0, scene_pickup_2044_draw},
    {objScenePickup2044, gml::kEventMouse, kLeftPress, scene_pickup_2044_press},
    {objScenePickup2044, gml::kEventCreate, 0, hold_frame_reset_wave},
    // The approaching actor (the approach talker 1638 shares its create).
    {objApproachingActor, gml::kEventCreate, 0, approaching_actor_create},
    {objApproachingActor, gml::kEventStep, gml::kStepNormal, approaching_actor_step},
    {objApproachingActor, gml::kEventDraw, 0, approaching_actor_draw},
    {objApproachingActor, gml::kEventMouse, kLeftPress, approaching_actor_press},
    // The story-scene player (its right press is below; its other events
    // are the player parent's).
    {objStoryScenePlayer, gml::kEventCreate, 0, story_scene_player_create},
    {objStoryScenePlayer, gml::kEventStep, gml::kStepNormal, story_scene_player_step},
    {objStoryScenePlayer, gml::kEventDraw, 0, story_scene_player_draw},
    {objStoryScenePlayer, gml::kEventMouse, kLeftPress, story_scene_player_press},
    {objStoryScenePlayer, gml::kEventOther, gml::kOtherAnimationEnd, story_scene_player_animation_end},
    {objUnlockTalkPoint, gml::kEventCreate, 0, talk_point_create},
    // The interact talker (928): its draw and interact press.
    {objInteractTalker, gml::kEventMouse, kLeftPress, one_shot_talk_point_press},
    // The press forwarding: a right press that runs the point's own left
    // press, a pickup's left press that runs its right press.
    {objNearTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objUnlockTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
    {objRingingTalkPoint, gml::kEventMouse, kRightPress, skip_handler},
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
    // The blast (the rammer its stop target halts).
    {objBlast, gml::kEventCreate, 0, blast_create},
    {objBlast, gml::kEventStep, gml::kStepNormal, blast_step},
    {objBlast, gml::kEventDraw, 0, blast_draw},
    {objBlast, gml::kEventCollision, objPlayerParent, blast_player_contact},
    {objBlast, gml::kEventCollision, objEnemyParent, blast_enemy_contact},
    {objBlast, gml::kEventCollision, objSwingDoorB, blast_door_b_contact},
    {objBlast, gml::kEventCollision, objSwingDoorA, blast_door_a_contact},
    {objBlast, gml::kEventCollision, objSolidObstacle, blast_obstacle_contact},
    // The kickables and the touch-animated props.
    {objKickable, gml::kEventCreate, 0, kickable_create},
    {objKickable, gml::kEventStep, gml::kStepNormal, kickable_step},
    {objKickable, gml::kEventDraw, 0, kickable_draw},
    {objKickable, gml::kEventCollision, objPlayerParent, kickable_player_contact},
    {objKickable, gml::kEventCollision, objWall, kick_bounce_wall},
    {objKickable, gml::kEventCollision, objSightBlocker, kick_bounce_solid},
    {objKickable, gml::kEventCollision, objEnemyParent, kick_from_enemy},
    {objKickable, gml::kEventCollision, objWallSecondary, kick_bounce_solid},
    {objKickableTwin, gml::kEventCreate, 0, kickable_create},
    {objKickableTwin, gml::kEventStep, gml::kStepNormal, kickable_step},
    {objKickableTwin, gml::kEventDraw, 0, kickable_draw},
    {objKickableTwin, gml::kEventCollision, objPlayerParent, kickable_player_contact},
    {objKickableTwin, gml::kEventCollision, objWall, kick_bounce_wall},
    {objKickableTwin, gml::kEventCollision, objSightBlocker, kick_bounce_solid},
    {objKickableTwin, gml::kEventCollision, objEnemyParent, kick_from_enemy},
    {objKickableTwin, gml::kEventCollision, objWallSecondary, kick_bounce_solid},
    {objTouchAnimated, gml::kEventCreate, 0, touch_animated_create},
    {objTouchAnimated, gml::kEventStep, gml::kStepNormal, touch_animated_step},
    {objTouchAnimated, gml::kEventOther, gml::kOtherAnimationEnd, touch_animated_end},
    {objTouchAnimated, gml::kEventCollision, objPlayerParent, touch_animated_contact},
    {objTouchAnimatedTwin, gml::kEventCreate, 0, touch_animated_twin_create},
    {objTouchAnimatedTwin, gml::kEventStep, gml::kStepNormal, touch_animated_twin_step},
    {objTouchAnimatedTwin, gml::kEventOther, gml::kOtherAnimationEnd, touch_animated_end},
    {objTouchAnimatedTwin, gml::kEventCollision, objPlayerParent, touch_animated_contact},
    // The mouse-aimed gun and the click burst.
    {objMouseAimedGun, gml::kEventCreate, 0, mouse_aimed_gun_create},
    {objMouseAimedGun, gml::kEventMouse, gml::kMouseHeldAnywhere, mouse_aimed_gun_held},
    {objClickBurst, gml::kEventMouse, kLeftPress, click_burst_press},
    // The seats: the flash seat (its create the scene exit spot's) and the
    // conversation seat.
    {objFlashSeat, gml::kEventCreate, 0, prop_create_still_state_marker},
    {objFlashSeat, gml::kEventOther, gml::kOtherRoomStart, flash_seat_room_start},
    {objFlashSeat, gml::kEventMouse, kLeftPress, flash_seat_press},
    {objFlashSeat, gml::kEventStep, gml::kStepNormal, flash_seat_step},
    {objFlashSeat, gml::kEventDraw, 0, flash_seat_draw},
    {objConversationSeat, gml::kEventCreate, 0, conversation_seat_create},
    {objConversationSeat, gml::kEventDraw, 0, conversation_seat_draw},
    {objConversationSeat, gml::kEventMouse, kLeftPress, conversation_seat_press},
    {objConversationSeat, gml::kEventStep, gml::kStepNormal, conversation_seat_step},
    // The shatter panel (its create is the still props').
    {objShatterPanel, gml::kEventMouse, kLeftPress, shatter_panel_press},
    {objShatterPanel, gml::kEventAlarm, 0, shatter_panel_alarm},
    // The talk points.
    {objReachTalkPoint, gml::kEventCreate, 0, reach_talk_point_create},
    {objReachTalkPoint, gml::kEventDraw, 0, reach_talk_point_draw},
    {objReachTalkPoint, gml::kEventMouse, kLeftPress, reach_talk_point_press},
    {objReachTalkPoint, gml::kEventStep, gml::kStepNormal, reach_talk_point_step},
    {objSideTalkPoint1012, gml::kEventCreate, 0, prop_create_still_marker},
    {objSideTalkPoint1012, gml::kEventDraw, 0, side_talk_point_draw},
    {objSideTalkPoint1012, gml::kEventMouse, kLeftPress, one_shot_talk_point_press},
    {objNearTalkPoint, gml::kEventCreate, 0, near_talk_point_create},
    {objNearTalkPoint, gml::kEventMouse, kLeftPress, one_shot_talk_point_press},
    {objUnlockTalkPoint, gml::kEventDraw, 0, unlock_talk_point_draw},
    {objUnlockTalkPoint, gml::kEventMouse, kLeftPress, one_shot_talk_point_press},
    {objUnlockTalkPoint, gml::kEventStep, gml::kStepNormal, unlock_talk_point_step},
    // The ringing talk point.
    {objRingingTalkPoint, gml::kEventCreate, 0, ringing_talk_point_create},
    {objRingingTalkPoint, gml::kEventAlarm, 0, ringing_talk_point_alarm},
    {objRingingTalkPoint, gml::kEventStep, gml::kStepNormal, ringing_talk_point_step},
    {objRingingTalkPoint, gml::kEventDraw, 0, ringing_talk_point_draw},
    {objRingingTalkPoint, gml::kEventMouse, kLeftPress, ringing_talk_point_press},
    // The talk props, and the one-line handlers other scene objects use:
    // the right hold as the left one, Right as the next room.
    {objTalkPropAbove, gml::kEventCreate, 0, talk_prop_create},
    {objTalkPropAbove, gml::kEventDraw, 0, talk_prop_above_draw},
    {objTalkPropAbove, gml::kEventMouse, kLeftPress, talk_prop_above_press},
    {objTalkPropBelow, gml::kEventCreate, 0, talk_prop_create},
    {objTalkPropBelow, gml::kEventDraw, 0, talk_prop_below_draw},
    {objTalkPropBelow, gml::kEventMouse, kLeftPress, talk_prop_below_press},
    {objNextRoomKey, gml::kEventKeyPress, gml::script::kVkRight, goto_next_room_handler},
    // The picture collectibles.
    {objPictureCollectible, gml::kEventCreate, 0, prop_create_still_marker},
    {objPictureCollectible, gml::kEventDraw, 0, picture_collectible_draw},
    {objPictureCollectible, gml::kEventMouse, kLeftPress, picture_collectible_press},
    {objPictureCollectibleTwin, gml::kEventCreate, 0, prop_create_still_marker},
    {objPictureCollectibleTwin, gml::kEventDraw, 0, picture_collectible_twin_draw},
    {objPictureCollectibleTwin, gml::kEventMouse, kLeftPress, picture_collectible_twin_press},
    // The scene items.
    {objStageItemPickup, gml::kEventCreate, 0, stage_item_pickup_create},
    {objStageItemPickup, gml::kEventDraw, 0, stage_item_pickup_draw},
    {objStageItemPickup, gml::kEventMouse, kLeftPress, stage_item_pickup_press},
    {objDialoguePickup, gml::kEventCreate, 0, prop_create_still_state_marker},
    {objDialoguePickup, gml::kEventDraw, 0, dialogue_pickup_draw},
    {objDialoguePickup, gml::kEventStep, gml::kStepNormal, dialogue_pickup_step},
    {objDialoguePickup, gml::kEventMouse, kLeftPress, dialogue_pickup_press},
    // The collectibles of a cleared room.
    {objUnlockCollectible, gml::kEventCreate, 0, unlock_collectible_create},
    {objUnlockCollectible, gml::kEventStep, gml::kStepNormal, unlock_collectible_step},
    {objUnlockCollectible, gml::kEventDraw, 0, unlock_collectible_draw},
    {objUnlockCollectible, gml::kEventMouse, kRightPress, unlock_collectible_press},
    {objClearRoomCollectible, gml::kEventCreate, 0, clear_room_collectible_create},
    {objClearRoomCollectible, gml::kEventDraw, 0, clear_room_collectible_draw},
    {objClearRoomCollectible, gml::kEventMouse, kRightPress, clear_room_collectible_press},
    // The marked pickup family (the released pickup's draw and take are
    // the level objects').
    {objBurstPickup, gml::kEventCreate, 0, marked_pickup_create},
    {objBurstPickup, gml::kEventDraw, 0, marked_pickup_draw},
    {objBurstPickup, gml::kEventMouse, kLeftPress, burst_pickup_take},
    {objBurstPickup, gml::kEventMouse, kRightPress, burst_pickup_take},
    {objKeysPickup, gml::kEventCreate, 0, marked_pickup_create},
    {objKeysPickup, gml::kEventDraw, 0, marked_pickup_draw},
    {objKeysPickup, gml::kEventStep, gml::kStepNormal, marked_pickup_enable_when_clear},
    {objKeysPickup, gml::kEventMouse, kRightPress, keys_pickup_take},
    {objReleasedPickup, gml::kEventCreate, 0, marked_pickup_create},
    {objScenePickupItem, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, scene_pickup_take},
    {objScenePickupItem, gml::kEventDraw, 0, scene_pickup_item_draw},
    {objCharacterPickup, gml::kEventCreate, 0, marked_pickup_create},
    {objCharacterPickup, gml::kEventDraw, 0, character_pickup_draw},
    {objCharacterPickup, gml::kEventStep, gml::kStepNormal, marked_pickup_enable_when_clear},
    {objCharacterPickup, gml::kEventMouse, kRightPress, character_pickup_take},
    {objFlashSpritePickup, gml::kEventCreate, 0, flash_pickup_create},
    {objFlashSpritePickup, gml::kEventDraw, 0, marked_pickup_draw},
    {objFlashSpritePickup, gml::kEventMouse, kRightPress, flash_pickup_take},
    {objSlideAwayPickup, gml::kEventCreate, 0, slide_away_pickup_create},
    {objSlideAwayPickup, gml::kEventDraw, 0, slide_away_pickup_draw},
    {objSlideAwayPickup, gml::kEventMouse, kRightPress, slide_away_pickup_take},
    {objSpritePickup, gml::kEventDraw, 0, sprite_pickup_draw},
    {objSpritePickup, gml::kEventMouse, kRightPress, sprite_pickup_take},
    {objSpritePickup, gml::kEventCreate, 0, create_wave_zero},
    // The takeable weapon and the press-to-take pickups.
    {objTakeableWeapon, gml::kEventCreate, 0, takeable_weapon_create},
    {objTakeableWeapon, gml::kEventMouse, kRightPress, takeable_weapon_press},
    {objGunPickupStand, gml::kEventCreate, 0, gun_pickup_stand_create},
    {objGunPickupStand, gml::kEventDraw, 0, gun_pickup_stand_draw},
    {objGunPickupStand, gml::kEventMouse, kLeftPress, gun_pickup_stand_press},
    {objSimplePickup, gml::kEventDraw, 0, simple_pickup_draw},
    {objSimplePickup, gml::kEventMouse, kLeftPress, simple_pickup_press},
    {objSimplePickup, gml::kEventCreate, 0, create_wave_zero},
};

}  // namespace

// The table is a constant with static storage, so it outlives this call and the result may go on
// referring to it. Entries added to the array are picked up without a change here, but a handler
// that is declared and not listed is not bound to its event by this table.
SubsystemTables interaction_points_registrations()
{
    // The fields are set by name, so a field of SubsystemTables that is not named here keeps its
    // default value. C++ requires the names to follow the order in which the struct declares them,
    // so swapping the two would not compile.
    return {.name = "interaction_points", .events = kInteractionPointsEvents};
}

}  // namespace qwv2
