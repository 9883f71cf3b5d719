// The options and pause menus subsystem's tables: the pause room's screen
// and menu, the options menu, the act card, the tape transition.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/scenes/title_cards/ActTitleCard.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "Software/Code/menus/pause/PauseMenu.h"
#include "Software/Code/menus/pause/PauseScreenController.h"
#include "Software/Code/menus/pause/TapeTransition.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row ties one object's event to its handler: the object, the event kind, a number within
// that kind, and the function. What the number means depends on the kind: an alarm's index, a
// key's code, the sort of step or other event, and plain 0 for create and draw. On the pause menu,
// Up and Down go to the forwarding handlers while W and S carry the pause menu's own, so a change
// to how the selection moves belongs in objPauseMenu_KeyW and objPauseMenu_KeyS. Left and Right of
// the options menu have two rows each, one for holding and one for the press.
constexpr EventEntry kEvents[] = {
    {objPauseScreen, gml::kEventCreate, 0, objPauseScreen_Create},
    {objPauseScreen, gml::kEventStep, gml::kStepNormal, objPauseScreen_Step},
    {objPauseScreen, gml::kEventDraw, 0, objPauseScreen_Draw},
    {objPauseScreen, gml::kEventKeyPress, kVkEscape, objPauseScreen_KeyEscape},
    {objPauseScreen, gml::kEventOther, gml::kOtherRoomEnd, objPauseScreen_RoomEnd},
    {objPauseMenu, gml::kEventCreate, 0, objPauseMenu_Create},
    {objPauseMenu, gml::kEventDraw, 0, objPauseMenu_Draw},
    {objPauseMenu, gml::kEventKeyPress, kVkEnter, objPauseMenu_KeyEnter},
    {objPauseMenu, gml::kEventKeyPress, kVkUp, menu_forward_w},
    {objPauseMenu, gml::kEventKeyPress, kVkDown, menu_forward_s},
    {objPauseMenu, gml::kEventKeyPress, kVkA, objPauseMenu_KeyA},
    {objPauseMenu, gml::kEventKeyPress, kVkD, objPauseMenu_KeyD},
    {objPauseMenu, gml::kEventKeyPress, kVkS, objPauseMenu_KeyS},
    {objPauseMenu, gml::kEventKeyPress, kVkW, objPauseMenu_KeyW},
    // The options menu.
    {objOptionsMenu, gml::kEventCreate, 0, objOptionsMenu_Create},
    {objOptionsMenu, gml::kEventStep, gml::kStepNormal, objOptionsMenu_Step},
    {objOptionsMenu, gml::kEventDraw, 0, objOptionsMenu_Draw},
    {objOptionsMenu, gml::kEventAlarm, 0, menu_scenery_alarm_near},
    {objOptionsMenu, gml::kEventAlarm, 1, menu_scenery_alarm_mid},
    {objOptionsMenu, gml::kEventAlarm, 2, menu_scenery_alarm_far},
    {objOptionsMenu, gml::kEventAlarm, 3, menu_drifter_spawn},
    {objOptionsMenu, gml::kEventKeyboard, kVkLeft, objOptionsMenu_HoldLeft},
    {objOptionsMenu, gml::kEventKeyboard, kVkRight, objOptionsMenu_HoldRight},
    {objOptionsMenu, gml::kEventOther, gml::kOtherRoomEnd, objOptionsMenu_RoomEnd},
    {objOptionsMenu, gml::kEventKeyPress, kVkEnter, objOptionsMenu_KeyEnter},
    {objOptionsMenu, gml::kEventKeyPress, kVkEscape, objOptionsMenu_KeyEscape},
    {objOptionsMenu, gml::kEventKeyPress, kVkLeft, objOptionsMenu_KeyLeft},
    {objOptionsMenu, gml::kEventKeyPress, kVkUp, objOptionsMenu_KeyUp},
    {objOptionsMenu, gml::kEventKeyPress, kVkRight, objOptionsMenu_KeyRight},
    {objOptionsMenu, gml::kEventKeyPress, kVkDown, objOptionsMenu_KeyDown},
    // The act card.
    {objActTitleCard, gml::kEventCreate, 0, objActTitleCard_Create},
    {objActTitleCard, gml::kEventStep, gml::kStepNormal, objActTitleCard_Step},
    {objActTitleCard, gml::kEventDraw, 0, objActTitleCard_Draw},
    {objActTitleCard, gml::kEventAlarm, 0, set_flag_handler},
    {objActTitleCard, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    // The tape transition.
    {objTapeTransition, gml::kEventCreate, 0, objTapeTransition_Create},
    {objTapeTransition, gml::kEventStep, gml::kStepNormal, objTapeTransition_Step},
    {objTapeTransition, gml::kEventDraw, 0, objTapeTransition_Draw},
    {objTapeTransition, gml::kEventOther, gml::kOtherRoomEnd, objTapeTransition_RoomEnd},
};

}  // namespace

// The braces fill SubsystemTables by position: the name first, then the event table, then three
// tables left empty because this subsystem gives nothing but events. A new kind of table therefore
// has to go into its own place in the list. kEvents is a namespace-scope constant that lives as
// long as the program, so the result may go on referring to it after the call returns. The unnamed
// namespace keeps it apart from the table of the same name in OptionsRegistrations.cpp.
SubsystemTables options_pause_registrations() { return {"options_pause", kEvents, {}, {}, {}}; }

}  // namespace qwv2
