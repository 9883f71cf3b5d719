// The tables of editor/level_editor/: the editor object's create, room
// start, step, keys, wheel and draw, and those of the level
// settings window, the menu bar, the text field and the floor copy tool, and
// the test-play loader's create, alarm and begin step.
#include "Software/Code/base/Registration.h"
#include "Software/Code/editor/level_editor/EditorMenuBar.h"
#include "Software/Code/editor/level_editor/FloorCopyTool.h"
#include "Software/Code/editor/level_editor/LevelEditorDraw.h"
#include "Software/Code/editor/level_editor/LevelEditorErase.h"
#include "Software/Code/editor/level_editor/LevelEditorObject.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/level_editor/LevelEditorRelease.h"
#include "Software/Code/editor/level_editor/LevelEditorStep.h"
#include "Software/Code/editor/level_editor/LevelSettingsDialog.h"
#include "Software/Code/editor/level_editor/TestPlayLoader.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Each row binds an object and an event, with its sub-event number, to the function that handles
// it; the object names stand bare through the using enum above. Letter and digit keys are given as
// character constants because their key codes equal the capital letter or digit, so 'C' matches
// that key with or without Shift. In the mouse rows the plain constant is the left button and + 1
// the right one, as the handlers' names show. The U key has two rows, one for press and one for
// release. All handlers must share the self and other signature.
constexpr EventEntry kEvents[] = {
    {objLevelEditor, gml::kEventCreate, 0, objLevelEditor_Create},
    {objLevelEditor, gml::kEventOther, gml::kOtherRoomStart, objLevelEditor_RoomStart},
    {objLevelEditor, gml::kEventStep, gml::kStepNormal, objLevelEditor_Step},
    {objLevelEditor, gml::kEventDraw, 0, objLevelEditor_Draw},
    {objLevelEditor, gml::kEventKeyPress, kVkEscape, objLevelEditor_KeyEscape},
    {objLevelEditor, gml::kEventKeyPress, '1', objLevelEditor_Key1},
    {objLevelEditor, gml::kEventKeyPress, '2', objLevelEditor_Key2},
    {objLevelEditor, gml::kEventKeyPress, '3', objLevelEditor_Key3},
    {objLevelEditor, gml::kEventKeyPress, '4', objLevelEditor_Key4},
    {objLevelEditor, gml::kEventKeyPress, '5', objLevelEditor_Key5},
    {objLevelEditor, gml::kEventKeyPress, 'C', objLevelEditor_KeyC},
    {objLevelEditor, gml::kEventKeyPress, 'F', objLevelEditor_KeyF},
    {objLevelEditor, gml::kEventKeyPress, 'G', objLevelEditor_KeyG},
    {objLevelEditor, gml::kEventKeyPress, 'L', objLevelEditor_KeyL},
    {objLevelEditor, gml::kEventKeyPress, 'P', objLevelEditor_KeyP},
    {objLevelEditor, gml::kEventKeyPress, 'S', objLevelEditor_KeyS},
    {objLevelEditor, gml::kEventKeyPress, 'U', objLevelEditor_KeyU},
    {objLevelEditor, gml::kEventKeyRelease, 'U', objLevelEditor_ReleaseU},
    {objLevelEditor, gml::kEventMouse, gml::kMouseWheelUp, objLevelEditor_WheelUp},
    {objLevelEditor, gml::kEventMouse, gml::kMouseWheelDown, objLevelEditor_WheelDown},
    {objLevelEditor, gml::kEventMouse, gml::kMousePressedAnywhere, objLevelEditor_LeftPressed},
    {objLevelEditor, gml::kEventMouse, gml::kMouseHeldAnywhere, objLevelEditor_LeftHeld},
    {objLevelEditor, gml::kEventMouse, gml::kMouseReleasedAnywhere, objLevelEditor_LeftRelease},
    {objLevelEditor, gml::kEventMouse, gml::kMouseHeldAnywhere + 1, objLevelEditor_RightHeld},
    {objLevelEditor, gml::kEventMouse, gml::kMousePressedAnywhere + 1, objLevelEditor_RightPressed},
    {objEditorLevelSettings, gml::kEventCreate, 0, objEditorLevelSettings_Create},
    {objEditorLevelSettings, gml::kEventStep, gml::kStepNormal, objEditorLevelSettings_Step},
    {objEditorLevelSettings, gml::kEventKeyPress, kVkDown, objEditorLevelSettings_KeyDown},
    {objEditorLevelSettings, gml::kEventMouse, gml::kMouseHeldAnywhere, objEditorLevelSettings_LeftHeld},
    {objEditorLevelSettings, gml::kEventMouse, gml::kMousePressedAnywhere, objEditorLevelSettings_LeftPressed},
    {objEditorLevelSettings, gml::kEventDraw, 0, objEditorLevelSettings_Draw},
    {objEditorMenuBar, gml::kEventCreate, 0, objEditorMenuBar_Create},
    {objEditorMenuBar, gml::kEventDraw, 0, objEditorMenuBar_Draw},
    {objEditorMenuBar, gml::kEventMouse, gml::kMouseReleasedAnywhere, objEditorMenuBar_LeftRelease},
    {objEditorPanel, gml::kEventCreate, 0, floor_copy_create},
    {objEditorPanel, gml::kEventStep, gml::kStepNormal, floor_copy_step},
    {objEditorPanel, gml::kEventDraw, 0, floor_copy_draw},
    {objEditorPanel, gml::kEventMouse, gml::kMousePressedAnywhere, floor_copy_left_press},
    {objEditorPanel, gml::kEventMouse, gml::kMousePressedAnywhere + 1, floor_copy_right_press},
    {objEditorPanel, gml::kEventMouse, gml::kMouseReleasedAnywhere, floor_copy_left_release},
    {objEditorPanel, gml::kEventMouse, gml::kMouseReleasedAnywhere + 1, floor_copy_right_release},
    {objTestPlayLoader, gml::kEventCreate, 0, testplay_loader_create},
    {objTestPlayLoader, gml::kEventAlarm, 0, testplay_loader_alarm},
    {objTestPlayLoader, gml::kEventStep, gml::kStepBegin, testplay_loader_begin_step},
};

}  // namespace

// Hands the event table over under the name level_editor; the three empty braces leave the
// remaining tables of SubsystemTables empty, so this folder contributes events alone. kEvents is a
// constant at namespace scope and lives as long as the program, so the result stays valid after
// the return even if it merely refers to the rows. A new handler for one of these objects needs
// its header included above and a row in kEvents; this function then needs no change.
SubsystemTables level_editor_registrations() { return {"level_editor", kEvents, {}, {}, {}}; }

}  // namespace qwv2
