// The story directors' tables: the conversation, red pulse, rise, cue,
// opening, wake-up and walk-up scene directors and the character swap
// director.
#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/story_directors/CharacterSwapDirector.h"
#include "Software/Code/scenes/story_directors/ConversationDirector.h"
#include "Software/Code/scenes/story_directors/RedPulseSceneDirector.h"
#include "Software/Code/scenes/story_directors/RiseSceneDirector.h"
#include "Software/Code/scenes/story_directors/SceneCueDirector.h"
#include "Software/Code/scenes/story_directors/SceneOpeningDirector.h"
#include "Software/Code/scenes/story_talkers/SpotDialogueCharacter.h"
#include "Software/Code/scenes/story_directors/WakeUpSceneDirector.h"
#include "Software/Code/scenes/story_directors/WalkUpSceneDirector.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Ties each handler to an object, an event kind and a number within that kind. For an alarm the
// number is the alarm's index, so the 0 in the red pulse entry must match the alarm that director
// arms in its Step; with another number its pulse would not start from this table. A new handler
// needs a row here as well as its declaration. The character swap director takes its create from
// the spot character family, which is why its own header declares only a step. The opening
// director's draw is a shared handler and is listed in the shared users' table; adding it here too
// would register the pair twice.
constexpr EventEntry kEvents[] = {
    {objSceneConversationDirector, gml::kEventCreate, 0, objSceneConversationDirector_Create},
    {objSceneConversationDirector, gml::kEventStep, gml::kStepNormal, objSceneConversationDirector_Step},
    {objCharacterSwapDirector, gml::kEventCreate, 0, spot_family_create},
    {objCharacterSwapDirector, gml::kEventStep, gml::kStepNormal, objCharacterSwapDirector_Step},
    {objSceneOpeningDirector, gml::kEventCreate, 0, objSceneOpeningDirector_Create},
    {objSceneOpeningDirector, gml::kEventStep, gml::kStepNormal, objSceneOpeningDirector_Step},
    {objRiseSceneDirector, gml::kEventCreate, 0, objRiseSceneDirector_Create},
    {objRiseSceneDirector, gml::kEventStep, gml::kStepNormal, objRiseSceneDirector_Step},
    {objSceneCueDirector, gml::kEventCreate, 0, objSceneCueDirector_Create},
    {objSceneCueDirector, gml::kEventStep, gml::kStepNormal, objSceneCueDirector_Step},
    // The red-pulse scene: its director, the shooter and the victim.
    {objRedPulseSceneDirector, gml::kEventCreate, 0, objRedPulseSceneDirector_Create},
    {objRedPulseSceneDirector, gml::kEventStep, gml::kStepNormal, objRedPulseSceneDirector_Step},
    {objRedPulseSceneDirector, gml::kEventDraw, 0, objRedPulseSceneDirector_Draw},
    {objRedPulseSceneDirector, gml::kEventAlarm, 0, objRedPulseSceneDirector_Alarm0},
    {objRedPulseSceneDirector, gml::kEventOther, gml::kOtherRoomStart, objRedPulseSceneDirector_RoomStart},
    {objRedPulseSceneDirector, gml::kEventOther, gml::kOtherRoomEnd, objRedPulseSceneDirector_RoomEnd},
    {objWakeUpSceneDirector, gml::kEventCreate, 0, objWakeUpSceneDirector_Create},
    {objWakeUpSceneDirector, gml::kEventStep, gml::kStepNormal, objWakeUpSceneDirector_Step},
    {objWalkUpSceneDirector, gml::kEventCreate, 0, objWalkUpSceneDirector_Create},
    {objWalkUpSceneDirector, gml::kEventStep, gml::kStepNormal, objWalkUpSceneDirector_Step},
};

}  // namespace

// kEvents is a constant of static duration, so the result can refer to it after the return.
// Members of SubsystemTables not named here keep their defaults.
SubsystemTables story_directors_registrations() { return {.name = "story_directors", .events = kEvents}; }

}  // namespace qwv2
