// The progress subsystem's tables: the events of the progress loader and of
// the level controller.
#include "Software/Code/app/Registration.h"
#include "Software/Code/progress/GameControllerCreate.h"
#include "Software/Code/progress/GameControllerEndStep.h"
#include "Software/Code/progress/GameControllerEvents.h"
// The progress subsystem's tables: the progress loader's and the game
// controller's events.
#include "Software/Code/app/Registration.h"
#include "Software/Code/progress/GameControllerDraw.h"
// The progress subsystem's tables: the events of the progress loader and
// of the start-up choice screen.
#include "Software/Code/app/InputFilterFamily.h"
#include "Software/Code/app/Registration.h"
#include "Software/Code/options_pause/FrontEndLeftPress.h"
// The progress subsystem's tables: the progress loader's, the credits roll
// controller's and the demo game-over screen's events.
#include "Software/Code/app/Registration.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/progress/CreditsRoll.h"
#include "Software/Code/progress/DemoGameOver.h"
#include "Software/Code/progress/ProgressLoader.h"
#include "Software/Code/progress/StartupChoiceScreen.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace input_keys;

// The virtual-key code of R.
constexpr int32_t kKeyR = 82;

constexpr EventEntry kEvents[] = {
    {objProgressLoader, gml::kEventCreate, 0, objProgressLoader_Create},
    {objProgressLoader, gml::kEventOther, gml::kOtherGameStart, objProgressLoader_GameStart},
    {objProgressLoader, gml::kEventAlarm, 0, objProgressLoader_Alarm0},
    {objProgressLoader, gml::kEventDraw, 0, objProgressLoader_Draw},
    {objGameController, gml::kEventCreate, 0, objGameController_Create},
    {objGameController, gml::kEventKeyPress, 27, objGameController_KeyPressEscape},  // Esc
    {objGameController, gml::kEventKeyPress, 82, objGameController_KeyPressR},  // R
    {objGameController, gml::kEventAlarm, 0, objGameController_Alarm0},
    {objGameController, gml::kEventOther, gml::kOtherRoomStart, objGameController_RoomStart},
    {objGameController, gml::kEventStep, gml::kStepEnd, objGameController_EndStep},
    {objGameController, gml::kEventDraw, 0, objGameController_Draw},
    {objStartupChoiceScreen, gml::kEventCreate, 0, objStartupChoiceScreen_Create},
    {objStartupChoiceScreen, gml::kEventStep, gml::kStepNormal, objStartupChoiceScreen_Step},
    {objStartupChoiceScreen, gml::kEventDraw, 0, objStartupChoiceScreen_Draw},
    {objStartupChoiceScreen, gml::kEventKeyPress, kEnter, objStartupChoiceScreen_KeyEnter},
    {objStartupChoiceScreen, gml::kEventKeyPress, kA, objStartupChoiceScreen_KeyA},
    {objStartupChoiceScreen, gml::kEventKeyPress, kD, objStartupChoiceScreen_KeyD},
    {objStartupChoiceScreen, gml::kEventKeyPress, kLeft, objStartupChoiceScreen_KeyLeft},
    {objStartupChoiceScreen, gml::kEventKeyPress, kRight, objStartupChoiceScreen_KeyRight},
    {objStartupChoiceScreen, gml::kEventMouse, gml::kMousePressedAnywhere, front_end_left_press},
    {objStartupChoiceScreen, gml::kEventOther, gml::kOtherRoomEnd, objStartupChoiceScreen_RoomEnd},
    {objCreditsRoll, gml::kEventCreate, 0, objCreditsRoll_Create},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomStart, objCreditsRoll_RoomStart},
    {objCreditsRoll, gml::kEventStep, 0, objCreditsRoll_Step},
    {objCreditsRoll, gml::kEventKeyPress, kKeyR, objCreditsRoll_KeyPressR},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomEnd, objCreditsRoll_RoomEnd},
    {objDemoGameOver, gml::kEventCreate, 0, objDemoGameOver_Create},
    {objDemoGameOver, gml::kEventDraw, 0, objDemoGameOver_Draw},
    {objDemoGameOver, gml::kEventStep, 0, objDemoGameOver_Step},
    {objDemoGameOver, gml::kEventKeyPress, kKeyR, set_flag_handler},
};

}  // namespace

SubsystemTables progress_registrations() { return {"progress", kEvents, {}, {}, {}}; }

}  // namespace qwv2
