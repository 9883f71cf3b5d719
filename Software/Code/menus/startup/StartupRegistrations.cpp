// The start-up screens' tables: the progress loader, the start-up choice
// screen, the timed splash screen and the demo game-over screen.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/menus/startup/DemoGameOver.h"
#include "Software/Code/menus/startup/ProgressLoader.h"
#include "Software/Code/menus/startup/SplashScreen.h"
#include "Software/Code/menus/startup/StartupChoiceScreen.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row binds one event of one object to a handler, and the third field narrows the event: a
// key code, a step or mouse kind, or an alarm number such as the 0 of objProgressLoader_Alarm0.
// The choice screen has no click handler of its own: a press anywhere goes to menu_click_as_enter,
// so confirming by mouse has to stay in line with the Enter row. The R key of objDemoGameOver and
// alarm 0 of objSplashScreen share set_flag_handler, so a change to that handler reaches both
// screens.
constexpr EventEntry kEvents[] = {
    {objProgressLoader, gml::kEventCreate, 0, objProgressLoader_Create},
    {objProgressLoader, gml::kEventOther, gml::kOtherGameStart, objProgressLoader_GameStart},
    {objProgressLoader, gml::kEventAlarm, 0, objProgressLoader_Alarm0},
    {objProgressLoader, gml::kEventDraw, 0, objProgressLoader_Draw},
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
    {objDemoGameOver, gml::kEventCreate, 0, objDemoGameOver_Create},
    {objDemoGameOver, gml::kEventDraw, 0, objDemoGameOver_Draw},
    {objDemoGameOver, gml::kEventStep, 0, objDemoGameOver_Step},
    {objDemoGameOver, gml::kEventKeyPress, kVkR, set_flag_handler},
    // The timed splash screen.
    {objSplashScreen, gml::kEventCreate, 0, objSplashScreen_Create},
    {objSplashScreen, gml::kEventDraw, 0, objSplashScreen_Draw},
    {objSplashScreen, gml::kEventAlarm, 0, set_flag_handler},
};

}  // namespace

// Only the event table is filled for "startup"; the three empty braces leave the other tables
// without entries. kEvents has static storage, so it outlives the returned object.
SubsystemTables startup_registrations() { return {"startup", kEvents, {}, {}, {}}; }

}  // namespace qwv2
