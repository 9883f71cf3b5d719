// The editor tools' tables: the question window's create, draw and press,
// the panel's tool toggles, choice buttons and arrows, and the object
// browser with the list handlers it shares with the text field,
// and the pointer overlay.
#include "Software/Code/base/Registration.h"
#include "Software/Code/editor/tools/EditorTextField.h"
#include "Software/Code/editor/tools/BrowserList.h"
#include "Software/Code/editor/tools/EditorButtons.h"
#include "Software/Code/editor/tools/EditorOverlay.h"
#include "Software/Code/editor/tools/EditorQuitDialog.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object, an event and its sub-number to the handler that runs for it. The text
// field and the browser list name the same list_auto_advance, list_release, list_wheel_up and
// list_wheel_down, so a change to one of those reaches both widgets and may rely only on fields
// that both have. Both widgets take presses and holds on the instance but releases anywhere, so a
// drag that ends outside the box still gets its release. The arrow and release buttons have a
// release row and no press row; the press button is the reverse.
constexpr EventEntry kEvents[] = {
    {objEditorQuitDialog, gml::kEventCreate, 0, objEditorQuitDialog_Create},
    {objEditorQuitDialog, gml::kEventDraw, 0, objEditorQuitDialog_Draw},
    {objEditorQuitDialog, gml::kEventMouse, gml::kMousePressedAnywhere, objEditorQuitDialog_LeftPressed},
    {objEditorPressButton, gml::kEventStep, gml::kStepNormal, editor_press_button_step},
    {objEditorPressButton, gml::kEventDraw, 0, editor_press_button_draw},
    {objEditorPressButton, gml::kEventMouse, gml::kMousePressedOnInstance, editor_press_button_press},
    {objEditorReleaseButton, gml::kEventCreate, 0, editor_release_button_create},
    {objEditorReleaseButton, gml::kEventDraw, 0, editor_release_button_draw},
    {objEditorReleaseButton, gml::kEventMouse, gml::kMouseReleasedOnInstance, editor_release_button_release},
    {objEditorArrowButton, gml::kEventCreate, 0, editor_arrow_create},
    {objEditorArrowButton, gml::kEventStep, gml::kStepNormal, editor_arrow_step},
    {objEditorArrowButton, gml::kEventDraw, 0, editor_arrow_draw},
    {objEditorArrowButton, gml::kEventMouse, gml::kMouseReleasedOnInstance, editor_arrow_release},
    {objEditorArrowButton, gml::kEventAlarm, 0, editor_arrow_alarm},
    {objEditorBrowserList, gml::kEventCreate, 0, browser_list_create},
    {objEditorBrowserList, gml::kEventDestroy, 0, browser_list_destroy},
    // A room left with the widget up ends it without its destroy event.
    {objEditorBrowserList, gml::kEventOther, gml::kOtherRoomEnd, browser_list_destroy},
    {objEditorBrowserList, gml::kEventStep, gml::kStepNormal, browser_list_step},
    {objEditorBrowserList, gml::kEventDraw, 0, browser_list_draw},
    {objEditorBrowserList, gml::kEventAlarm, 0, list_auto_advance},
    {objEditorBrowserList, gml::kEventMouse, gml::kMouseHeldOnInstance, browser_list_hold},
    {objEditorBrowserList, gml::kEventMouse, gml::kMousePressedOnInstance, browser_list_press},
    {objEditorBrowserList, gml::kEventMouse, gml::kMouseReleasedAnywhere, list_release},
    {objEditorBrowserList, gml::kEventMouse, gml::kMouseWheelUp, list_wheel_up},
    {objEditorBrowserList, gml::kEventMouse, gml::kMouseWheelDown, list_wheel_down},
    {objEditorOverlay, gml::kEventDraw, 0, editor_overlay_draw},
    {objEditorTextField, gml::kEventCreate, 0, text_field_create},
    {objEditorTextField, gml::kEventStep, gml::kStepNormal, text_field_step},
    {objEditorTextField, gml::kEventDraw, 0, text_field_draw},
    {objEditorTextField, gml::kEventMouse, gml::kMousePressedOnInstance, text_field_press},
    {objEditorTextField, gml::kEventMouse, gml::kMouseHeldOnInstance, text_field_hold},
    {objEditorTextField, gml::kEventAlarm, 0, list_auto_advance},
    {objEditorTextField, gml::kEventMouse, gml::kMouseReleasedAnywhere, list_release},
    {objEditorTextField, gml::kEventMouse, gml::kMouseWheelUp, list_wheel_up},
    {objEditorTextField, gml::kEventMouse, gml::kMouseWheelDown, list_wheel_down},
};

}  // namespace

// Only the event table is filled; the three empty braces hand over nothing for the remaining
// members, so a new event handler needs just a row in kEvents and the header that declares it.
// kEvents is a namespace-scope constant with static storage, so a reference to it stays valid
// after this call returns, which a table local to the function would not give.
SubsystemTables editor_tools_registrations() { return {"editor_tools", kEvents, {}, {}, {}}; }

}  // namespace qwv2
