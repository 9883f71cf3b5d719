// The front end subsystem's tables: the main menu and the stand-ins of its
// two drifting figure kinds; the title menu and its drifter.
#include "Software/Code/app/Registration.h"
#include "Software/Code/front_end/MainMenu.h"
#include "Software/Code/front_end/MainMenuDraw.h"
#include "Software/Code/front_end/MainMenuStep.h"
#include "Software/Code/front_end/MenuDrifters.h"
#include "Software/Code/front_end/TitleMenu.h"
#include "Software/Code/options_pause/MenuEventForwarding.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// The third field is read according to the event kind: an alarm number, a key code, a step, mouse
// or other subtype, and 0 for create and draw. So {objTitleMenu, kEventAlarm, 1,
// objTitleMenu_Alarm1} answers alarm 1 of the title menu. Up and Down are bound to menu_forward_w
// and menu_forward_s, not directly to objMainMenu_KeyW and objMainMenu_KeyS, so changing the W and
// S rows does not by itself rebind the arrow keys.
constexpr EventEntry kEvents[] = {
    {objMainMenu, gml::kEventCreate, 0, objMainMenu_Create},
    {objMainMenu, gml::kEventStep, gml::kStepNormal, objMainMenu_Step},
    {objMainMenu, gml::kEventDraw, 0, objMainMenu_Draw},
    {objMainMenu, gml::kEventKeyPress, kVkEscape, objMainMenu_KeyEscape},
    {objMainMenu, gml::kEventKeyPress, kVkW, objMainMenu_KeyW},
    {objMainMenu, gml::kEventKeyPress, kVkS, objMainMenu_KeyS},
    {objMainMenu, gml::kEventKeyPress, kVkEnter, skip_handler},
    {objMainMenu, gml::kEventKeyPress, kVkUp, menu_forward_w},
    {objMainMenu, gml::kEventKeyPress, kVkDown, menu_forward_s},
    {objMainMenu, gml::kEventMouse, gml::kMousePressedAnywhere, objMainMenu_LeftPress},
    {objMainMenu, gml::kEventOther, gml::kOtherRoomStart, objMainMenu_RoomStart},
    {objMainMenu, gml::kEventOther, gml::kOtherRoomEnd, objMainMenu_RoomEnd},
    {objMenuBackdropDrifter, gml::kEventCreate, 0, objMenuBackdropDrifter_Create},
    {objMenuBackdropDrifter, gml::kEventOther, gml::kOtherOutsideRoom, objMenuBackdropDrifter_OutsideRoom},
    {objMenuSkyDrifter, gml::kEventCreate, 0, objMenuSkyDrifter_Create},
    {objMenuSkyDrifter, gml::kEventStep, gml::kStepNormal, objMenuSkyDrifter_Step},
    // The title menu.
    {objTitleMenu, gml::kEventCreate, 0, objTitleMenu_Create},
    {objTitleMenu, gml::kEventAlarm, 0, objTitleMenu_Alarm0},
    {objTitleMenu, gml::kEventAlarm, 1, objTitleMenu_Alarm1},
    {objTitleMenu, gml::kEventStep, gml::kStepNormal, objTitleMenu_Step},
    {objTitleMenu, gml::kEventDraw, 0, objTitleMenu_Draw},
    {objTitleDrifter, gml::kEventCreate, 0, objTitleDrifter_Create},
    {objTitleDrifter, gml::kEventStep, gml::kStepNormal, objTitleDrifter_Step},
};

}  // namespace

// The initialisers are positional: the name, the event table, then three tables left empty, so a
// table added later must go in its own member's place. kEvents has static storage and stays valid
// after this returns.
SubsystemTables front_end_registrations() { return {"front_end", kEvents, {}, {}, {}}; }

}  // namespace qwv2
