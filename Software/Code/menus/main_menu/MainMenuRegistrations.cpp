// The tables of menus/main_menu/: the main menu and the stand-ins of its
// two drifting figure kinds; the title menu and its drifter; the character
// select and the weapon choice; the final-scene trigger, the scrolling
// scenery and the lighting overlay.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/menus/main_menu/CharacterSelect.h"
#include "Software/Code/menus/main_menu/FinalSceneTrigger.h"
#include "Software/Code/menus/main_menu/LightingOverlay.h"
#include "Software/Code/menus/main_menu/MainMenu.h"
#include "Software/Code/menus/main_menu/MainMenuDraw.h"
#include "Software/Code/menus/main_menu/MainMenuStep.h"
#include "Software/Code/menus/main_menu/MenuDrifters.h"
#include "Software/Code/menus/main_menu/ScrollingScenery.h"
#include "Software/Code/menus/main_menu/TitleMenu.h"
#include "Software/Code/menus/main_menu/WeaponChoiceScreen.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row ties an object, an event and its subtype (a key, an alarm number, a kind of step) to a
// handler; a handler without a row isn't bound to its event by this table. Both choice screens
// free their surface on destroy and on room end because, in GameMaker, leaving a room doesn't run
// the destroy event, so neither row covers the other's case. Their draw_nothing rows matter as
// well: having a draw event stops the default drawing of the object's sprite. Up and Down have
// rows of their own beside W and S, as does Enter.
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
    // The title menu.
    {objTitleMenu, gml::kEventCreate, 0, objTitleMenu_Create},
    {objTitleMenu, gml::kEventAlarm, 0, objTitleMenu_Alarm0},
    {objTitleMenu, gml::kEventAlarm, 1, objTitleMenu_Alarm1},
    {objTitleMenu, gml::kEventStep, gml::kStepNormal, objTitleMenu_Step},
    {objTitleMenu, gml::kEventDraw, 0, objTitleMenu_Draw},
    // The character select (234) and the weapon choice (2213): A and D move
    // the highlight, the global left press (action 20) confirms; the HUD's
    // overlays draw them; their surfaces are freed when they go.
    {objCharacterSelect, gml::kEventCreate, 0, objCharacterSelect_Create},
    {objCharacterSelect, gml::kEventStep, gml::kStepNormal, objCharacterSelect_Step},
    {objCharacterSelect, gml::kEventKeyPress, kVkA, objCharacterSelect_KeyA},
    {objCharacterSelect, gml::kEventKeyPress, kVkD, objCharacterSelect_KeyD},
    {objCharacterSelect, gml::kEventMouse, gml::kMousePressedAnywhere, objCharacterSelect_LeftPress},
    {objCharacterSelect, gml::kEventDraw, 0, draw_nothing},
    {objCharacterSelect, gml::kEventDestroy, 0, qwv2::choice::choice_screen_free_surface},
    {objCharacterSelect, gml::kEventOther, gml::kOtherRoomEnd, qwv2::choice::choice_screen_free_surface},
    {objWeaponChoiceScreen, gml::kEventCreate, 0, objWeaponChoiceScreen_Create},
    {objWeaponChoiceScreen, gml::kEventStep, gml::kStepNormal, objWeaponChoiceScreen_Step},
    {objWeaponChoiceScreen, gml::kEventKeyPress, kVkA, objWeaponChoiceScreen_KeyA},
    {objWeaponChoiceScreen, gml::kEventKeyPress, kVkD, objWeaponChoiceScreen_KeyD},
    {objWeaponChoiceScreen, gml::kEventMouse, gml::kMousePressedAnywhere, objWeaponChoiceScreen_LeftPress},
    {objWeaponChoiceScreen, gml::kEventAlarm, 0, qwv2::choice::choice_screen_checkpoint},
    {objWeaponChoiceScreen, gml::kEventDraw, 0, draw_nothing},
    {objWeaponChoiceScreen, gml::kEventDestroy, 0, qwv2::choice::choice_screen_free_surface},
    {objWeaponChoiceScreen, gml::kEventOther, gml::kOtherRoomEnd, qwv2::choice::choice_screen_free_surface},
    // The scene objects objFinalSceneTrigger (2179: used by the global left
    // press, action 12), objScrollingScenery (989) and objLightingOverlay
    // (320).
    {objFinalSceneTrigger, gml::kEventCreate, 0, objFinalSceneTrigger_Create},
    {objFinalSceneTrigger, gml::kEventMouse, gml::kMousePressedAnywhere, objFinalSceneTrigger_GlobalLeftPress},
    {objFinalSceneTrigger, gml::kEventStep, gml::kStepNormal, objFinalSceneTrigger_Step},
    {objFinalSceneTrigger, gml::kEventOther, gml::kOtherRoomEnd, objFinalSceneTrigger_RoomEnd},
    {objScrollingScenery, gml::kEventCreate, 0, objScrollingScenery_Create},
    {objScrollingScenery, gml::kEventStep, gml::kStepNormal, objScrollingScenery_Step},
    {objScrollingScenery, gml::kEventDraw, 0, objScrollingScenery_Draw},
    {objLightingOverlay, gml::kEventCreate, 0, objLightingOverlay_Create},
    {objLightingOverlay, gml::kEventStep, gml::kStepNormal, objLightingOverlay_Step},
    {objLightingOverlay, gml::kEventDraw, 0, objLightingOverlay_Draw},
};

}  // namespace

// The braces fill the result by position, so the events must stay second, after the subsystem's
// name; the three lists after them are empty for this subsystem. kEvents is hidden in the unnamed
// namespace, which makes this function its way out to the rest of the program. The table has
// static storage, so a view or pointer to it stays valid for as long as the program runs. New
// events for these objects go into kEvents and need no change here.
SubsystemTables main_menu_registrations() { return {"main_menu", kEvents, {}, {}, {}}; }

}  // namespace qwv2
