// The options menu's tables (its controls screen's are in
// OptionsControlsRegistrations.cpp).
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// The third column is read according to the second: alarms 0 to 2 drive the near, mid and far
// scenery and alarm 3 the drifters, while for key rows it is the key code. Left and Right appear
// under both the held and the pressed kind, so each key has two handlers, and a change to one
// leaves the other as it was.
constexpr EventEntry kEvents[] = {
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
};

}  // namespace

// Only the event table is filled; the three empty braces hold the places of the other tables,
// which are matched by position.
SubsystemTables options_registrations() { return {"options", kEvents, {}, {}, {}}; }

}  // namespace qwv2
