// The unlock screens' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/unlock_screens/UnlockScreens.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The four objects have the same six rows with the same handlers, so a change to one handler
// reaches all four screens, and what sets them apart cannot come from this table. The release
// handler stands under both Room End and Destroy because GameMaker runs no Destroy event when a
// room change removes an instance: each way out needs its own row, or what the screen holds would
// stay allocated. An object added to this group needs all six rows.
constexpr EventEntry kUnlockScreensEvents[] = {
    // The unlock announcements objMaskUnlockScreen, objCharacterUnlockChoice,
    // objWeaponUnlockScreen and objStyleUnlockScreen, which room 305's
    // creation code creates.
    {objMaskUnlockScreen, gml::kEventCreate, 0, unlock_screen_create},
    {objMaskUnlockScreen, gml::kEventStep, gml::kStepNormal, unlock_screen_step},
    {objMaskUnlockScreen, gml::kEventDraw, 0, unlock_screen_draw},
    {objMaskUnlockScreen, gml::kEventAlarm, 0, set_flag_handler},
    {objMaskUnlockScreen, gml::kEventOther, gml::kOtherRoomEnd, unlock_screen_release},
    {objMaskUnlockScreen, gml::kEventDestroy, 0, unlock_screen_release},
    {objCharacterUnlockChoice, gml::kEventCreate, 0, unlock_screen_create},
    {objCharacterUnlockChoice, gml::kEventStep, gml::kStepNormal, unlock_screen_step},
    {objCharacterUnlockChoice, gml::kEventDraw, 0, unlock_screen_draw},
    {objCharacterUnlockChoice, gml::kEventAlarm, 0, set_flag_handler},
    {objCharacterUnlockChoice, gml::kEventOther, gml::kOtherRoomEnd, unlock_screen_release},
    {objCharacterUnlockChoice, gml::kEventDestroy, 0, unlock_screen_release},
    {objWeaponUnlockScreen, gml::kEventCreate, 0, unlock_screen_create},
    {objWeaponUnlockScreen, gml::kEventStep, gml::kStepNormal, unlock_screen_step},
    {objWeaponUnlockScreen, gml::kEventDraw, 0, unlock_screen_draw},
    {objWeaponUnlockScreen, gml::kEventAlarm, 0, set_flag_handler},
    {objWeaponUnlockScreen, gml::kEventOther, gml::kOtherRoomEnd, unlock_screen_release},
    {objWeaponUnlockScreen, gml::kEventDestroy, 0, unlock_screen_release},
    {objStyleUnlockScreen, gml::kEventCreate, 0, unlock_screen_create},
    {objStyleUnlockScreen, gml::kEventStep, gml::kStepNormal, unlock_screen_step},
    {objStyleUnlockScreen, gml::kEventDraw, 0, unlock_screen_draw},
    {objStyleUnlockScreen, gml::kEventAlarm, 0, set_flag_handler},
    {objStyleUnlockScreen, gml::kEventOther, gml::kOtherRoomEnd, unlock_screen_release},
    {objStyleUnlockScreen, gml::kEventDestroy, 0, unlock_screen_release},
};

}  // namespace

// The designated initialisers name the two members that are filled; the members left out take
// their defaults, so this subsystem registers events and nothing else. The rows have static
// storage and stay valid after the call.
SubsystemTables unlock_screens_registrations() { return {.name = "unlock_screens", .events = kUnlockScreensEvents}; }

}  // namespace qwv2
