// The tables of the options menu's controls screen and of the figures of the
// menus' backdrop.
#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/options/ControlsMenu.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/menus/options/MenuBackdropObjects.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

constexpr EventEntry kEvents[] = {
    {objControlsMenu, gml::kEventCreate, 0, objControlsMenu_Create},
    {objControlsMenu, gml::kEventStep, gml::kStepNormal, objControlsMenu_Step},
    {objControlsMenu, gml::kEventDraw, 0, objControlsMenu_Draw},
    {objControlsMenu, gml::kEventAlarm, 0, menu_scenery_alarm_near},
    {objControlsMenu, gml::kEventAlarm, 1, menu_scenery_alarm_mid},
    {objControlsMenu, gml::kEventAlarm, 2, menu_scenery_alarm_far},
    {objControlsMenu, gml::kEventAlarm, 3, menu_drifter_spawn},
    {objControlsMenu, gml::kEventOther, gml::kOtherRoomEnd, objControlsMenu_RoomEnd},
    {objControlsMenu, gml::kEventKeyPress, kVkEnter, objControlsMenu_KeyEnter},
    {objControlsMenu, gml::kEventKeyPress, kVkEscape, objControlsMenu_KeyEscape},
    {objControlsMenu, gml::kEventKeyPress, kVkUp, objControlsMenu_KeyUp},
    {objControlsMenu, gml::kEventKeyPress, kVkDown, objControlsMenu_KeyDown},
    // The menus' backdrop drifters (the parallax layers and the flyers are
    // the scene effects' drift pieces and the animated props' moving prop).
    {objOptionsDrifter, gml::kEventCreate, 0, objOptionsDrifter_Create},
    {objOptionsDrifter, gml::kEventStep, gml::kStepNormal, objOptionsDrifter_Step},
};

}  // namespace

SubsystemTables options_controls_registrations() { return {"options_controls", kEvents, {}, {}, {}}; }

}  // namespace qwv2
