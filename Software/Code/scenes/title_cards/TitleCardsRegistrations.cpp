// The title cards' tables: the level-name card, its three twins, the act card,
// the scene select, the repeating sound alarm, the chapter card, the
// location card, the ambush scene, the scene-end trigger, the climax scene
// and the two film burns.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/scenes/title_cards/ActTitleCard.h"
#include "Software/Code/scenes/title_cards/AmbushScene.h"
#include "Software/Code/scenes/title_cards/ChapterTitleCard.h"
#include "Software/Code/scenes/title_cards/ClimaxScene.h"
#include "Software/Code/scenes/title_cards/IntermissionFilmBurn.h"
#include "Software/Code/scenes/title_cards/LevelTitleCard.h"
#include "Software/Code/scenes/title_cards/LevelTitleCardTwins.h"
#include "Software/Code/scenes/title_cards/LocationTitleCard.h"
#include "Software/Code/scenes/title_cards/SceneEndTrigger.h"
#include "Software/Code/scenes/title_cards/SceneFilmBurn.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row ties one object and one event to a handler. The third column narrows the event: the
// alarm number, the key, the kind of step or the kind of "other" event, and 0 for create and draw.
// Handlers may serve several rows: set_flag_handler is alarm 0 of six objects, and
// room_end_free_surface ends the room for four, so changing either reaches well beyond one card.
// The left and right keys also share one handler, while A, D, S, W and the mouse go through the
// menu forwarding handlers. A new handler has no effect here until it gets a row.
constexpr EventEntry kEvents[] = {
    {objLevelTitleCard, gml::kEventCreate, 0, objLevelTitleCard_Create},
    {objLevelTitleCard, gml::kEventStep, gml::kStepNormal, objLevelTitleCard_Step},
    {objLevelTitleCard, gml::kEventDraw, 0, objLevelTitleCard_Draw},
    {objLevelTitleCard, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCard, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
    // The level-name card's twins share its alarm and room end.
    {objLevelTitleCardRed, gml::kEventCreate, 0, objLevelTitleCardRed_Create},
    {objLevelTitleCardRed, gml::kEventStep, gml::kStepNormal, objLevelTitleCardRed_Step},
    {objLevelTitleCardRed, gml::kEventDraw, 0, objLevelTitleCardRed_Draw},
    {objLevelTitleCardRed, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCardRed, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
    {objLevelTitleCardWhite, gml::kEventCreate, 0, objLevelTitleCardWhite_Create},
    {objLevelTitleCardWhite, gml::kEventStep, gml::kStepNormal, objLevelTitleCardWhite_Step},
    {objLevelTitleCardWhite, gml::kEventDraw, 0, objLevelTitleCardWhite_Draw},
    {objLevelTitleCardWhite, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCardWhite, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
    {objLevelTitleCardBlue, gml::kEventCreate, 0, objLevelTitleCardBlue_Create},
    {objLevelTitleCardBlue, gml::kEventStep, gml::kStepNormal, objLevelTitleCardBlue_Step},
    {objLevelTitleCardBlue, gml::kEventDraw, 0, objLevelTitleCardBlue_Draw},
    {objLevelTitleCardBlue, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCardBlue, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
    // The scene select and its light strips.
    {objSceneIntroCard, gml::kEventCreate, 0, objSceneIntroCard_Create},
    {objSceneIntroCard, gml::kEventOther, gml::kOtherGameStart, objSceneIntroCard_GameStart},
    {objSceneIntroCard, gml::kEventStep, gml::kStepNormal, objSceneIntroCard_Step},
    {objSceneIntroCard, gml::kEventDraw, 0, objSceneIntroCard_Draw},
    {objSceneIntroCard, gml::kEventKeyPress, kVkEnter, objSceneIntroCard_KeyEnter},
    {objSceneIntroCard, gml::kEventKeyPress, kVkLeft, objSceneIntroCard_KeySide},
    {objSceneIntroCard, gml::kEventKeyPress, kVkRight, objSceneIntroCard_KeySide},
    {objSceneIntroCard, gml::kEventKeyPress, kVkUp, objSceneIntroCard_KeyUp},
    {objSceneIntroCard, gml::kEventKeyPress, kVkDown, objSceneIntroCard_KeyDown},
    {objSceneIntroCard, gml::kEventKeyPress, kVkA, menu_forward_a_left},
    {objSceneIntroCard, gml::kEventKeyPress, kVkD, menu_forward_d_right},
    {objSceneIntroCard, gml::kEventKeyPress, kVkS, menu_forward_down},
    {objSceneIntroCard, gml::kEventKeyPress, kVkW, menu_forward_up},
    {objSceneIntroCard, gml::kEventMouse, gml::kMousePressedAnywhere, menu_click_as_enter},
    {objSceneIntroCard, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    {objSceneIntroLight, gml::kEventCreate, 0, objSceneIntroLight_Create},
    // The scene objects whose alarm repeats a sound.
    // The chapter card and the location card.
    {objChapterTitleCard, gml::kEventCreate, 0, objChapterTitleCard_Create},
    {objChapterTitleCard, gml::kEventStep, gml::kStepNormal, objChapterTitleCard_Step},
    {objChapterTitleCard, gml::kEventDraw, 0, objChapterTitleCard_Draw},
    {objChapterTitleCard, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    {objLocationTitleCard, gml::kEventCreate, 0, objLocationTitleCard_Create},
    {objLocationTitleCard, gml::kEventStep, gml::kStepNormal, objLocationTitleCard_Step},
    {objLocationTitleCard, gml::kEventDraw, 0, objLocationTitleCard_Draw},
    // The ambush scene with its aftermath, and the scene-end trigger.
    {objAmbushScene, gml::kEventCreate, 0, objAmbushScene_Create},
    {objAmbushScene, gml::kEventStep, gml::kStepNormal, objAmbushScene_Step},
    {objAmbushScene, gml::kEventDraw, 0, objAmbushScene_Draw},
    {objAmbushScene, gml::kEventKeyPress, kVkR, objAmbushScene_KeyR},
    {objAmbushScene, gml::kEventOther, gml::kOtherRoomStart, objAmbushScene_RoomStart},
    {objSceneEndTrigger, gml::kEventStep, gml::kStepNormal, objSceneEndTrigger_Step},
    // The climax scene; the two film burns (the scene's alarm is the shared
    // flag handler, its room end the shared surface room end).
    {objClimaxScene, gml::kEventCreate, 0, objClimaxScene_Create},
    {objClimaxScene, gml::kEventStep, gml::kStepNormal, objClimaxScene_Step},
    {objClimaxScene, gml::kEventDraw, 0, objClimaxScene_Draw},
    {objIntermissionFilmBurn, gml::kEventCreate, 0, objIntermissionFilmBurn_Create},
    {objIntermissionFilmBurn, gml::kEventStep, gml::kStepNormal, objIntermissionFilmBurn_Step},
    {objIntermissionFilmBurn, gml::kEventDraw, 0, objIntermissionFilmBurn_Draw},
    {objIntermissionFilmBurn, gml::kEventAlarm, 0, objIntermissionFilmBurn_Alarm0},
    {objIntermissionFilmBurn, gml::kEventAlarm, 1, objIntermissionFilmBurn_Alarm1},
    {objSceneFilmBurn, gml::kEventCreate, 0, objSceneFilmBurn_Create},
    {objSceneFilmBurn, gml::kEventStep, gml::kStepNormal, objSceneFilmBurn_Step},
    {objSceneFilmBurn, gml::kEventDraw, 0, objSceneFilmBurn_Draw},
    {objSceneFilmBurn, gml::kEventAlarm, 0, set_flag_handler},
    {objSceneFilmBurn, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    // The act card.
    {objActTitleCard, gml::kEventCreate, 0, objActTitleCard_Create},
    {objActTitleCard, gml::kEventStep, gml::kStepNormal, objActTitleCard_Step},
    {objActTitleCard, gml::kEventDraw, 0, objActTitleCard_Draw},
    {objActTitleCard, gml::kEventAlarm, 0, set_flag_handler},
    {objActTitleCard, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
};

}  // namespace

// Hands the event table to the registration code under the name "title_cards"; the three remaining
// tables are empty for this subsystem. kEvents is local to this source file, so this is its only
// way out, and its static storage keeps it valid after the call returns.
SubsystemTables title_cards_registrations() { return {"title_cards", kEvents, {}, {}, {}}; }

}  // namespace qwv2
