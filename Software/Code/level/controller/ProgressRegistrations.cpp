// The progress subsystem's tables: the events of the progress loader, the
// game controller, the start-up choice screen, the credits roll controller
// and the demo game-over screen.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/scenes/credits/CreditsRoll.h"
#include "Software/Code/menus/startup/DemoGameOver.h"
#include "Software/Code/scenes/credits/FilmCreditsTable.h"
#include "Software/Code/level/controller/GameControllerCreate.h"
#include "Software/Code/level/controller/GameControllerDraw.h"
#include "Software/Code/level/controller/GameControllerEndStep.h"
#include "Software/Code/level/controller/GameControllerEvents.h"
#include "Software/Code/menus/startup/ProgressLoader.h"
#include "Software/Code/menus/startup/StartupChoiceScreen.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

constexpr EventEntry kEvents[] = {
    {objProgressLoader, gml::kEventCreate, 0, objProgressLoader_Create},
    {objProgressLoader, gml::kEventOther, gml::kOtherGameStart, objProgressLoader_GameStart},
    {objProgressLoader, gml::kEventAlarm, 0, objProgressLoader_Alarm0},
    {objProgressLoader, gml::kEventDraw, 0, objProgressLoader_Draw},
    {objGameController, gml::kEventCreate, 0, objGameController_Create},
    {objGameController, gml::kEventKeyPress, kVkEscape, objGameController_KeyPressEscape},
    {objGameController, gml::kEventKeyPress, kVkR, objGameController_KeyPressR},
    {objGameController, gml::kEventAlarm, 0, objGameController_Alarm0},
    {objGameController, gml::kEventOther, gml::kOtherRoomStart, objGameController_RoomStart},
    {objGameController, gml::kEventStep, gml::kStepEnd, objGameController_EndStep},
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
    {objStartupChoiceScreen, gml::kEventCreate, 0, objStartupChoiceScreen_Create},
    {objStartupChoiceScreen, gml::kEventStep, gml::kStepNormal, objStartupChoiceScreen_Step},
    {objStartupChoiceScreen, gml::kEventDraw, 0, objStartupChoiceScreen_Draw},
    {objStartupChoiceScreen, gml::kEventKeyPress, kVkEnter, objStartupChoiceScreen_KeyEnter},
    {objStartupChoiceScreen, gml::kEventKeyPress, kVkA, objStartupChoiceScreen_KeyA},
    {objStartupChoiceScreen, gml::kEventKeyPress, kVkD, objStartupChoiceScreen_KeyD},
    {objStartupChoiceScreen, gml::kEventKeyPress, kVkLeft, objStartupChoiceScreen_KeyLeft},
    {objStartupChoiceScreen, gml::kEventKeyPress, kVkRight, objStartupChoiceScreen_KeyRight},
    {objStartupChoiceScreen, gml::kEventMouse, gml::kMousePressedAnywhere, menu_click_as_enter},
    {objStartupChoiceScreen, gml::kEventOther, gml::kOtherRoomEnd, objStartupChoiceScreen_RoomEnd},
    {objCreditsRoll, gml::kEventCreate, 0, objCreditsRoll_Create},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomStart, objCreditsRoll_RoomStart},
    {objCreditsRoll, gml::kEventStep, 0, objCreditsRoll_Step},
    {objCreditsRoll, gml::kEventKeyPress, kVkR, objCreditsRoll_KeyPressR},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomEnd, objCreditsRoll_RoomEnd},
    {objFilmCreditsRoll, gml::kEventCreate, 0, film_credits_fill},
    {objDemoGameOver, gml::kEventCreate, 0, objDemoGameOver_Create},
    {objDemoGameOver, gml::kEventDraw, 0, objDemoGameOver_Draw},
    {objDemoGameOver, gml::kEventStep, 0, objDemoGameOver_Step},
    {objDemoGameOver, gml::kEventKeyPress, kVkR, set_flag_handler},
};

}  // namespace

SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
