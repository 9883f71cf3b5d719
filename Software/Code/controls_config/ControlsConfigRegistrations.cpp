// The controls configuration subsystem's tables: the pause menu's controls
// screen.
#include "Software/Code/app/Registration.h"
#include "Software/Code/controls_config/PauseControlsMenu.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// For the key press rows the subtype is the key code, so each key has its own handler and keys
// without a row do nothing through this table. Moving an action to another key means changing the
// code here, not the handler.
constexpr EventEntry kEvents[] = {
    {objPauseControlsMenu, gml::kEventCreate, 0, objPauseControlsMenu_Create},
    {objPauseControlsMenu, gml::kEventStep, gml::kStepNormal, objPauseControlsMenu_Step},
    {objPauseControlsMenu, gml::kEventDraw, 0, objPauseControlsMenu_Draw},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkEnter, objPauseControlsMenu_KeyEnter},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkEscape, objPauseControlsMenu_KeyEscape},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkUp, objPauseControlsMenu_KeyUp},
    {objPauseControlsMenu, gml::kEventKeyPress, kVkDown, objPauseControlsMenu_KeyDown},
};

}  // namespace

// Only the events are filled in; the remaining tables are empty.
SubsystemTables controls_config_registrations() { return {"controls_config", kEvents, {}, {}, {}}; }

}  // namespace qwv2
