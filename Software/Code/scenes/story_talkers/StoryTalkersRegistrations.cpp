// The story talkers' tables: the talkers of the story scenes, the
// conversation host and trigger, the departing figure, the spot dialogue
// characters, the walk-out scene's caller and the speaker camera host.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/scenes/story_talkers/ApproachingTalker.h"
#include "Software/Code/scenes/story_talkers/ArmedGuardTalker.h"
#include "Software/Code/scenes/story_talkers/CharacterHandoverTalker.h"
#include "Software/Code/scenes/story_talkers/ClearedRoomTalker.h"
#include "Software/Code/scenes/story_talkers/ConversationHost.h"
#include "Software/Code/scenes/story_talkers/ConversationTrigger.h"
#include "Software/Code/scenes/story_talkers/CrowdDispersalTalker.h"
#include "Software/Code/scenes/story_talkers/DepartingFigure.h"
#include "Software/Code/scenes/story_talkers/GateKeeperTalker.h"
#include "Software/Code/scenes/story_talkers/MarkedSceneTalker.h"
#include "Software/Code/scenes/story_talkers/OpeningSceneTalker.h"
#include "Software/Code/scenes/story_talkers/PassageCover.h"
#include "Software/Code/scenes/story_talkers/SceneCallerLead.h"
#include "Software/Code/scenes/story_talkers/SceneFacingTalker.h"
#include "Software/Code/scenes/story_talkers/SceneZoneTalker.h"
#include "Software/Code/scenes/story_talkers/SpeakerCameraHost.h"
#include "Software/Code/scenes/story_talkers/SpotDialogueCharacter.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object to an event type, a subtype and the handler that runs for it. Create and
// draw rows use subtype 0, the alarm row's 0 is the alarm number, and step and other rows name a
// subtype constant. Handlers may serve several rows: spot_family_create serves four objects, and
// scene_prop_create serves objCrowdDispersalTalker and objClearedRoomTalker. The draws of six
// objects, among them objSceneConversationHost and objSpotDialogueCharacter, stand in the
// kShadowedDraws runs instead, so a draw row added here for one of them would register the same
// object and event twice.
constexpr EventEntry kEvents[] = {
    // The walk-out scene's caller: it works the prop, talks and hands the
    // scene on to the walk-out player.
    {objSceneCallerLead, gml::kEventCreate, 0, objSceneCallerLead_Create},
    {objSceneCallerLead, gml::kEventStep, gml::kStepNormal, objSceneCallerLead_Step},
    // The conversation hosts, directors and talkers of the story scenes.
    {objSceneConversationHost, gml::kEventCreate, 0, objSceneConversationHost_Create},
    {objSceneConversationHost, gml::kEventStep, gml::kStepNormal, objSceneConversationHost_Step},
    {objSceneSpeakerCameraHost, gml::kEventCreate, 0, objSceneSpeakerCameraHost_Create},
    {objSceneSpeakerCameraHost, gml::kEventStep, gml::kStepNormal, objSceneSpeakerCameraHost_Step},
    {objOpeningSceneTalker, gml::kEventCreate, 0, objOpeningSceneTalker_Create},
    {objOpeningSceneTalker, gml::kEventStep, gml::kStepNormal, objOpeningSceneTalker_Step},
    // The spot character's family shares its create.
    {objSceneEndTrigger, gml::kEventCreate, 0, spot_family_create},
    {objSpotDialogueCharacter, gml::kEventCreate, 0, spot_family_create},
    {objCheckpointTalkZone, gml::kEventCreate, 0, spot_family_create},
    {objPassageCover, gml::kEventCreate, 0, spot_family_create},
    {objPassageCover, gml::kEventStep, gml::kStepNormal, objPassageCover_Step},
    {objSpotDialogueCharacter, gml::kEventStep, gml::kStepNormal, objSpotDialogueCharacter_Step},
    {objMarkedSceneTalker, gml::kEventCreate, 0, objMarkedSceneTalker_Create},
    {objMarkedSceneTalker, gml::kEventStep, gml::kStepNormal, objMarkedSceneTalker_Step},
    {objMarkedSceneTalker, gml::kEventDraw, 0, objMarkedSceneTalker_Draw},
    {objSceneConversationTrigger, gml::kEventStep, gml::kStepNormal, objSceneConversationTrigger_Step},
    {objSceneConversationTrigger, gml::kEventDraw, 0, objSceneConversationTrigger_Draw},
    {objTurningSceneCharacter, gml::kEventCreate, 0, create_state_wave_zero},
    {objGateKeeperTalker, gml::kEventCreate, 0, objGateKeeperTalker_Create},
    {objGateKeeperTalker, gml::kEventStep, gml::kStepNormal, objGateKeeperTalker_Step},
    {objGateKeeperTalker, gml::kEventDraw, 0, objGateKeeperTalker_Draw},
    {objCrowdDispersalTalker, gml::kEventStep, gml::kStepNormal, objCrowdDispersalTalker_Step},
    {objCrowdDispersalTalker, gml::kEventCreate, 0, scene_prop_create},
    {objSceneDepartingFigure, gml::kEventCreate, 0, objSceneDepartingFigure_Create},
    {objSceneDepartingFigure, gml::kEventStep, gml::kStepNormal, objSceneDepartingFigure_Step},
    {objApproachingTalker, gml::kEventCreate, 0, objApproachingTalker_Create},
    {objApproachingTalker, gml::kEventStep, gml::kStepNormal, objApproachingTalker_Step},
    {objApproachingTalker, gml::kEventDraw, 0, objApproachingTalker_Draw},
    {objSceneZoneTalker, gml::kEventCreate, 0, objSceneZoneTalker_Create},
    {objSceneZoneTalker, gml::kEventStep, gml::kStepNormal, objSceneZoneTalker_Step},
    {objSceneZoneTalker, gml::kEventDraw, 0, objSceneZoneTalker_Draw},
    {objSceneZoneTalker, gml::kEventOther, gml::kOtherAnimationEnd, objSceneZoneTalker_AnimationEnd},
    {objSceneZoneTalker, gml::kEventAlarm, 0, animate_015},
    {objSceneFacingTalker, gml::kEventCreate, 0, objSceneFacingTalker_Create},
    {objSceneFacingTalker, gml::kEventStep, gml::kStepNormal, objSceneFacingTalker_Step},
    {objClearedRoomTalker, gml::kEventStep, gml::kStepNormal, objClearedRoomTalker_Step},
    {objClearedRoomTalker, gml::kEventOther, gml::kOtherRoomStart, objClearedRoomTalker_RoomStart},
    {objClearedRoomTalker, gml::kEventCreate, 0, scene_prop_create},
    {objCharacterHandoverTalker, gml::kEventCreate, 0, objCharacterHandoverTalker_Create},
    {objCharacterHandoverTalker, gml::kEventStep, gml::kStepNormal, objCharacterHandoverTalker_Step},
    {objArmedGuardTalker, gml::kEventCreate, 0, objArmedGuardTalker_Create},
    {objArmedGuardTalker, gml::kEventStep, gml::kStepNormal, objArmedGuardTalker_Step},
    {objArmedGuardTalker, gml::kEventDraw, 0, objArmedGuardTalker_Draw},
};

}  // namespace

// The result is built from kEvents, which has static storage, so the rows stay valid for the whole
// run and not just for this call. A new handler of this folder takes effect by its row in kEvents;
// nothing has to change here. The name differs from that of the shared users' table, which keeps
// the two sets of rows apart.
SubsystemTables story_talkers_registrations() { return {.name = "story_talkers", .events = kEvents}; }

}  // namespace qwv2
