// The dialogue and cutscene subsystem's tables: the in-game film's credits,
// the dialogue controller, the talkers and scene spots, and the least form
// of the puff alarm.
#include "Software/Code/app/Registration.h"
#include "Software/Code/dialogue_cutscenes/CompanionPuffStandIn.h"
#include "Software/Code/dialogue_cutscenes/ApproachTalker.h"
#include "Software/Code/dialogue_cutscenes/DialogueController.h"
#include "Software/Code/dialogue_cutscenes/DialogueFlashCue.h"
#include "Software/Code/dialogue_cutscenes/InteractTalker.h"
#include "Software/Code/dialogue_cutscenes/ProximityTalker.h"
#include "Software/Code/dialogue_cutscenes/SceneExitSpot.h"
#include "Software/Code/dialogue_cutscenes/SceneTalkSpots.h"
#include "Software/Code/dialogue_cutscenes/SceneUseSpot.h"
#include "Software/Code/dialogue_cutscenes/FilmCreditsRoll.h"
#include "Software/Code/dialogue_cutscenes/OrbitAnchorStandIn.h"
#include "Software/Code/options_pause/MenuEventForwarding.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// GameMaker numbers the global mouse events as a base plus the button, so the subtype is built by
// adding the button constant. These presses reach the object wherever the pointer is, not only
// over its sprite, so a handler that cares about the position has to test it itself.
constexpr int32_t kDialogueLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;
// mb_right is one above mb_left, which makes this the subtype next to the left press.
constexpr int32_t kDialogueRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// Each row ties an object, an event type and a subtype to its handler. The subtype's meaning
// follows the type: a step phase, a mouse button, an alarm number, or 0 for create and draw. In
// GameMaker an object with a draw event no longer draws its sprite by itself, so the draw handlers
// here are responsible for what is seen. Room start and room end of the dialogue controller share
// one handler, which therefore runs on both sides of a room change. The two talk spots listen to
// the same three events but have handlers of their own, so a change to one does not reach the
// other.
constexpr EventEntry kEvents[] = {
    {objFilmCreditsRoll, gml::kEventDraw, 0, objFilmCreditsRoll_Draw},
    {objFilmCreditsRoll, gml::kEventStep, gml::kStepNormal, objFilmCreditsRoll_Step},
    // The dialogue controller (37), the talkers and the scene spots.
    {objDialogueController, gml::kEventCreate, 0, objDialogueController_Create},
    {objDialogueController, gml::kEventMouse, kDialogueLeftPress, objDialogueController_GlobalLeftPress},
    {objDialogueController, gml::kEventOther, gml::kOtherRoomStart, objDialogueController_RoomEdge},
    {objDialogueController, gml::kEventOther, gml::kOtherRoomEnd, objDialogueController_RoomEdge},
    {objDialogueController, gml::kEventStep, gml::kStepNormal, objDialogueController_Step},
    {objApproachTalker, gml::kEventStep, gml::kStepNormal, objApproachTalker_Step},
    {objInteractTalker, gml::kEventCreate, 0, objInteractTalker_Create},
    {objInteractTalker, gml::kEventStep, gml::kStepNormal, objInteractTalker_Step},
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
    {objSceneExitSpot, gml::kEventCreate, 0, objSceneExitSpot_Create},
    {objSceneExitSpot, gml::kEventDraw, 0, objSceneExitSpot_Draw},
    {objSceneExitSpot, gml::kEventStep, gml::kStepNormal, objSceneExitSpot_Step},
    {objSceneTalkSpot, gml::kEventDraw, 0, objSceneTalkSpot_Draw},
    {objSceneTalkSpot, gml::kEventMouse, kDialogueLeftPress, objSceneTalkSpot_GlobalLeftPress},
    {objSceneTalkSpot, gml::kEventStep, gml::kStepNormal, objSceneTalkSpot_Step},
    {objSceneTalkSpotTwin, gml::kEventDraw, 0, objSceneTalkSpotTwin_Draw},
    {objSceneTalkSpotTwin, gml::kEventMouse, kDialogueLeftPress, objSceneTalkSpotTwin_GlobalLeftPress},
    {objSceneTalkSpotTwin, gml::kEventStep, gml::kStepNormal, objSceneTalkSpotTwin_Step},
    {objOrbitAnchor, gml::kEventCreate, 0, orbit_anchor_stand_in_create},
    {objPuffingCompanion, gml::kEventAlarm, 0, companion_puff_alarm},
};

}  // namespace

// Only the name and the events are given; the other members of SubsystemTables keep their
// defaults, so this subsystem adds no room or instance creation code. A new handler takes effect
// through a row in kEvents, with no change here.
SubsystemTables dialogue_cutscenes_registrations() { return {.name = "dialogue_cutscenes", .events = kEvents}; }

}  // namespace qwv2
