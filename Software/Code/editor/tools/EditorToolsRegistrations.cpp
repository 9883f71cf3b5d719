// The editor tools' tables: the question window's create, draw and press,
// and the panel's tool toggles, choice buttons and arrows.
#include "Software/Code/base/Registration.h"
#include "Software/Code/editor/tools/EditorButtons.h"
#include "Software/Code/editor/tools/EditorQuitDialog.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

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
};

}  // namespace

SubsystemTables editor_tools_registrations() { return {"editor_tools", kEvents, {}, {}, {}}; }

}  // namespace qwv2
