// The unlock screens' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/doors_props_walls/ImpactEffects.h"
#include "Software/Code/unlock_screens/ChoiceScreenShared.h"
#include "Software/Code/unlock_screens/LoadoutScreen.h"
#include "Software/Code/unlock_screens/StyleSelect.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;
using namespace qwv2::choice;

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
};

}  // namespace

SubsystemTables unlock_screens_registrations() { return {.name = "unlock_screens", .events = kEvents}; }

}  // namespace qwv2
