// The unlock screens' tables, with the view gradient overlays.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "Software/Code/menus/unlocks/LoadoutScreen.h"
#include "Software/Code/menus/unlocks/StyleSelect.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "Software/Code/menus/unlocks/ViewGradients.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;
using namespace qwv2::choice;

// Each row binds an object, an event and its subtype to a handler. The four unlock screens have
// the same six rows, since their shared create and step handlers pick the kind from the object
// index. A further screen therefore needs both its rows here and a record in kKinds; with rows
// alone, create and step return at once. Alarm 0 fires through the count that unlock_screen_create
// sets, 300 steps. Surfaces are released on two events because GameMaker does not run Destroy for
// instances that simply go away with their room. The draw_nothing rows matter too: an object
// without a Draw event would draw its own sprite.
constexpr EventEntry kEvents[] = {
    // The loadout screen (918) and the style select (1360): A and D move the
    // highlight, the global left press (action 20) confirms, alarm 0 takes
    // the checkpoint; the HUD's overlays draw them; their surfaces are freed
    // when they go.
    {objLoadoutScreen, gml::kEventCreate, 0, objLoadoutScreen_Create},
    {objLoadoutScreen, gml::kEventStep, gml::kStepNormal, objLoadoutScreen_Step},
    {objLoadoutScreen, gml::kEventKeyPress, kVkD, choice_screen_next},
    {objLoadoutScreen, gml::kEventKeyPress, kVkA, choice_screen_previous},
    {objLoadoutScreen, gml::kEventMouse, gml::kMousePressedAnywhere, objLoadoutScreen_LeftPress},
    {objLoadoutScreen, gml::kEventAlarm, 0, choice_screen_checkpoint},
    {objLoadoutScreen, gml::kEventDraw, 0, draw_nothing},
    {objLoadoutScreen, gml::kEventDestroy, 0, choice_screen_free_surface},
    {objLoadoutScreen, gml::kEventOther, gml::kOtherRoomEnd, choice_screen_free_surface},
    {objStyleSelect, gml::kEventCreate, 0, objStyleSelect_Create},
    {objStyleSelect, gml::kEventStep, gml::kStepNormal, objStyleSelect_Step},
    {objStyleSelect, gml::kEventKeyPress, kVkD, choice_screen_next},
    {objStyleSelect, gml::kEventKeyPress, kVkA, choice_screen_previous},
    {objStyleSelect, gml::kEventMouse, gml::kMousePressedAnywhere, objStyleSelect_LeftPress},
    {objStyleSelect, gml::kEventAlarm, 0, choice_screen_checkpoint},
    {objStyleSelect, gml::kEventDraw, 0, draw_nothing},
    {objStyleSelect, gml::kEventDestroy, 0, choice_screen_free_surface},
    {objStyleSelect, gml::kEventOther, gml::kOtherRoomEnd, choice_screen_free_surface},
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
    // The view gradient overlays objFlashBackdrop (1284) and
    // objSceneShadeGradient (1568).
    {objFlashBackdrop, gml::kEventCreate, 0, objFlashBackdrop_Create},
    {objFlashBackdrop, gml::kEventDraw, 0, objFlashBackdrop_Draw},
    {objSceneShadeGradient, gml::kEventDraw, 0, objSceneShadeGradient_Draw},
};

}  // namespace

// Hands the event table over under the subsystem's name. kEvents has static storage, so the rows
// stay valid after the call, and the function keeps no state: calling it again describes the same
// table. A handler that is declared but has no row in kEvents is not bound to its event by this
// subsystem.
SubsystemTables unlocks_registrations() { return {.name = "unlocks", .events = kEvents}; }

}  // namespace qwv2
