// The editor tools' tables: the question window's create, draw and press.
#include "Software/Code/base/Registration.h"
#include "Software/Code/editor/tools/EditorQuitDialog.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objEditorQuitDialog, gml::kEventCreate, 0, objEditorQuitDialog_Create},
    {objEditorQuitDialog, gml::kEventDraw, 0, objEditorQuitDialog_Draw},
    {objEditorQuitDialog, gml::kEventMouse, gml::kMousePressedAnywhere, objEditorQuitDialog_LeftPressed},
};

}  // namespace

SubsystemTables editor_tools_registrations() { return {"editor_tools", kEvents, {}, {}, {}}; }

}  // namespace qwv2
