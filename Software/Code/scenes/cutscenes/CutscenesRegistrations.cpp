// The tables of scenes/cutscenes/: the dialogue controller,
// the talkers and scene spots, the talk scene, the idle front spawner with
// its puff alarm, the spawning stubs and the scene props.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/BounceOffSolid.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/sound/SoundRepeatAlarm.h"
#include "Software/Code/scenes/cutscenes/BodyDragger.h"
#include "Software/Code/scenes/cutscenes/DialogueController.h"
#include "Software/Code/scenes/cutscenes/DialogueFlashCue.h"
#include "Software/Code/scenes/cutscenes/InteractTalker.h"
#include "Software/Code/scenes/cutscenes/InteractTalkerTouch.h"
#include "Software/Code/scenes/cutscenes/ProximityTalker.h"
#include "Software/Code/scenes/cutscenes/SceneExitSpot.h"
#include "Software/Code/scenes/cutscenes/SceneTalkSpots.h"
#include "Software/Code/scenes/cutscenes/SceneUseSpot.h"
#include "Software/Code/kit/handlers/GlowProps.h"
#include "Software/Code/kit/handlers/IdleFrontSpawner.h"
#include "Software/Code/kit/handlers/SpawningStubs.h"
#include "Software/Code/scenes/cutscenes/TalkSceneClickTarget.h"
#include "Software/Code/scenes/cutscenes/TalkSceneDirector.h"
#include "Software/Code/scenes/cutscenes/TwoLayerProp.h"
#include "Software/Code/scenes/cutscenes/VisitorSceneDirector.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A mouse subtype is the base for a press anywhere in the room plus the button, so the row fires
// wherever the pointer is and the handler itself must decide whether the press counts. The
// dialogue controller, the use spot, both talk spots and the talk scene's click target listen for
// this same press. One click can therefore reach several live objects, which is why a handler such
// as objDialogueController_GlobalLeftPress first tests its own state.
constexpr int32_t kDialogueLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;
// Built the same way for the right button. In this table the right press is bound to skip_handler:
// once for objSceneUseSpot through this constant, and once for objSceneConfirmPoint, whose row
// spells out the same sum. A change to the value here does not reach that second row, so the two
// have to be edited together.
constexpr int32_t kDialogueRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// Each row reads object, event type, subtype, handler. The subtype's meaning follows the type: 0
// for Create and Draw, the alarm's number for an alarm (objIdleFrontSpawner has rows for 0 and 1),
// the other object for a collision (objWall under objBodyDragger). An object's handlers may come
// from different headers: objInteractTalker takes Create and Step from InteractTalker.h but Draw
// from InteractTalkerTouch.h. Some handlers serve several rows, as objDialogueController_RoomEdge
// does for room start and room end, or prop_create_still_marker for both talk spots, so changing
// one changes every row that names it.
constexpr EventEntry kEvents[] = {
    // The dialogue controller (37), the talkers and the scene spots.
    {objDialogueController, gml::kEventCreate, 0, objDialogueController_Create},
    {objDialogueController, gml::kEventMouse, kDialogueLeftPress, objDialogueController_GlobalLeftPress},
    {objDialogueController, gml::kEventOther, gml::kOtherRoomStart, objDialogueController_RoomEdge},
    {objDialogueController, gml::kEventOther, gml::kOtherRoomEnd, objDialogueController_RoomEdge},
    {objDialogueController, gml::kEventStep, gml::kStepNormal, objDialogueController_Step},
    {objInteractTalker, gml::kEventCreate, 0, objInteractTalker_Create},
    {objInteractTalker, gml::kEventStep, gml::kStepNormal, objInteractTalker_Step},
    {objInteractTalker, gml::kEventDraw, 0, interact_talker_draw},
    {objProximityTalker, gml::kEventCreate, 0, objProximityTalker_Create},
    {objProximityTalker, gml::kEventStep, gml::kStepNormal, objProximityTalker_Step},
    {objProximityTalker, gml::kEventDraw, 0, objProximityTalker_Draw},
    {objDialogueFlashCue, gml::kEventCreate, 0, objDialogueFlashCue_Create},
    {objDialogueFlashCue, gml::kEventStep, gml::kStepNormal, objDialogueFlashCue_Step},
    {objSceneUseSpot, gml::kEventCreate, 0, objSceneUseSpot_Create},
    {objSceneUseSpot, gml::kEventDraw, 0, objSceneUseSpot_Draw},
    {objSceneUseSpot, gml::kEventStep, gml::kStepNormal, objSceneUseSpot_Step},
    {objSceneUseSpot, gml::kEventMouse, kDialogueLeftPress, objSceneUseSpot_GlobalLeftPress},
    {objSceneUseSpot, gml::kEventMouse, kDialogueRightPress, skip_handler},
    {objSoundCueCutsceneObject, gml::kEventAlarm, 0, sound_repeat_alarm},
    {objSceneExitSpot, gml::kEventCreate, 0, prop_create_still_state_marker},
    {objSceneExitSpot, gml::kEventDraw, 0, objSceneExitSpot_Draw},
    {objSceneExitSpot, gml::kEventStep, gml::kStepNormal, objSceneExitSpot_Step},
    {objSceneTalkSpot, gml::kEventDraw, 0, objSceneTalkSpot_Draw},
    {objSceneTalkSpot, gml::kEventMouse, kDialogueLeftPress, objSceneTalkSpot_GlobalLeftPress},
    {objSceneTalkSpot, gml::kEventStep, gml::kStepNormal, objSceneTalkSpot_Step},
    {objSceneTalkSpot, gml::kEventCreate, 0, prop_create_still_marker},
    {objSceneTalkSpotTwin, gml::kEventDraw, 0, objSceneTalkSpotTwin_Draw},
    {objSceneTalkSpotTwin, gml::kEventMouse, kDialogueLeftPress, objSceneTalkSpotTwin_GlobalLeftPress},
    {objSceneTalkSpotTwin, gml::kEventStep, gml::kStepNormal, objSceneTalkSpotTwin_Step},
    {objSceneTalkSpotTwin, gml::kEventCreate, 0, prop_create_still_marker},
    // The talk scene (1315, 1316), the idle front spawner (1311) with the
    // puff alarm it shares with the walker (1321), the spawning stubs (6,
    // 1025), the idle animated prop (1948), the two-layer prop (2229) and
    // the glow props (2033, 1746, 285).
    {objTalkSceneDirector, gml::kEventCreate, 0, objTalkSceneDirector_Create},
    {objTalkSceneDirector, gml::kEventStep, gml::kStepNormal, objTalkSceneDirector_Step},
    {objTalkSceneDirector, gml::kEventAlarm, 0, objTalkSceneDirector_Alarm0},
    {objTalkSceneDirector, gml::kEventOther, gml::kOtherAnimationEnd, objTalkSceneDirector_AnimationEnd},
    {objTalkSceneClickTarget, gml::kEventCreate, 0, objTalkSceneClickTarget_Create},
    {objTalkSceneClickTarget, gml::kEventAlarm, 0, objTalkSceneClickTarget_Alarm0},
    {objTalkSceneClickTarget, gml::kEventOther, gml::kOtherAnimationEnd, objTalkSceneClickTarget_AnimationEnd},
    {objTalkSceneClickTarget, gml::kEventMouse, kDialogueLeftPress, objTalkSceneClickTarget_GlobalLeftPress},
    {objTalkSceneClickTarget, gml::kEventStep, gml::kStepNormal, objTalkSceneClickTarget_Step},
    {objTalkSceneClickTarget, gml::kEventDraw, 0, objTalkSceneClickTarget_Draw},
    {objSceneConfirmPoint, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight, skip_handler},
    {objIdleFrontSpawner, gml::kEventCreate, 0, objIdleFrontSpawner_Create},
    {objIdleFrontSpawner, gml::kEventAlarm, 0, front_spawn_alarm},
    {objIdleFrontSpawner, gml::kEventOther, gml::kOtherAnimationEnd, objIdleFrontSpawner_AnimationEnd},
    {objIdleFrontSpawner, gml::kEventAlarm, 1, start_anim_eighth_speed},
    {objEffectSwapStub, gml::kEventCreate, 0, objEffectSwapStub_Create},
    {objExitGuardSetPropD, gml::kEventDraw, 0, objExitGuardSetPropD_Draw},
    {objGlowPropTeal, gml::kEventDraw, 0, objGlowPropTeal_Draw},
    {objGlowPropTeal, gml::kEventStep, gml::kStepNormal, glow_prop_nothing},
    {objGlowPropTeal, gml::kEventCreate, 0, phase_light_create},
    // The visitor scene's director (1751).
    {objVisitorSceneDirector, gml::kEventCreate, 0, objVisitorSceneDirector_Create},
    {objVisitorSceneDirector, gml::kEventStep, gml::kStepNormal, objVisitorSceneDirector_Step},
    // The body dragger (1461); its wall contact is the scene effects' bounce.
    {objBodyDragger, gml::kEventCreate, 0, objBodyDragger_Create},
    {objBodyDragger, gml::kEventStep, gml::kStepNormal, objBodyDragger_Step},
    {objBodyDragger, gml::kEventDraw, 0, objBodyDragger_Draw},
    {objBodyDragger, gml::kEventCollision, objWall, bounce_off_solid},
};

}  // namespace

// Hands the table over under the subsystem's name. kEvents is a constexpr array at namespace
// scope, so it lives as long as the program and the result may go on referring to it after the
// return. The array takes its length from its rows, so a new row needs no count changed here.
// Members of SubsystemTables that are not named in the braces keep their defaults, so another kind
// of table would have to be named here to be handed over.
SubsystemTables cutscenes_registrations() { return {.name = "cutscenes", .events = kEvents}; }

}  // namespace qwv2
