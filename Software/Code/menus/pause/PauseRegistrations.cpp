// The pause's tables: the pause room's screen and menu, the pause menu's
// controls screen, the tape transition.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/menus/pause/PauseControlsMenu.h"
#include "Software/Code/menus/pause/PauseMenu.h"
#include "Software/Code/menus/pause/PauseScreenController.h"
#include "Software/Code/menus/pause/TapeTransition.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row names the object, the event kind, the sub-event and the handler; the sub-event is 0 for
// Create and Draw and the key code for a key press. The pause menu has its own handlers for W, A,
// S and D but gives Up and Down to the shared menu_forward_w and menu_forward_s. It has no Escape
// row: that key goes to objPauseScreen, whose handler ignores it while objPauseControlsMenu
// exists, and the controls screen has an Escape row of its own. The two objects that create
// room-sized surfaces, objPauseScreen and objTapeTransition, need their Room End rows, since those
// handlers free the surfaces.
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
    // The pause menu's controls screen.
    {objPauseControlsMenu, gml::kEventCreate, 0, objPauseControlsMenu_Create},
    {objPauseControlsMenu, gml::kEventStep, gml::kStepNormal, objPauseControlsMenu_Step},
    {objPauseControlsMenu, gml::kEventDraw, 0, objPauseControlsMenu_Draw},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkEnter, objPauseControlsMenu_KeyEnter},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkEscape, objPauseControlsMenu_KeyEscape},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkUp, objPauseControlsMenu_KeyUp},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkDown, objPauseControlsMenu_KeyDown},
    // The tape transition.
    {objTapeTransition, gml::kEventCreate, 0, objTapeTransition_Create},
    {objTapeTransition, gml::kEventStep, gml::kStepNormal, objTapeTransition_Step},
    {objTapeTransition, gml::kEventDraw, 0, objTapeTransition_Draw},
    {objTapeTransition, gml::kEventOther, gml::kOtherRoomEnd, objTapeTransition_RoomEnd},
};

}  // namespace

// Only the event table is filled for "pause"; the three other tables stay empty. kEvents is a
// constant at namespace scope, so it outlives this call.
SubsystemTables pause_registrations() { return {"pause", kEvents, {}, {}, {}}; }

}  // namespace qwv2
