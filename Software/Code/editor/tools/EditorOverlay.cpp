/*
 * Keeps the decision to draw the pointer in a function of plain values, while the draw function
 * gathers those values from the room and the live instances.
 */
#include "Software/Code/editor/tools/EditorOverlay.h"

#include "Software/Code/editor/tools/EditorPointer.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::editor {

// The panel edge itself does not count: in a room 1024 wide, 768 gives false and 769 gives true
// unless one of the flags is set.
bool editor_overlay_shown(double mouse_x, double room_width, bool blocked, bool menu_open)
{
    return mouse_x > room_width * 0.75 || blocked || menu_open;
}

}  // namespace qwv2::editor

void editor_overlay_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::ObjectId;
    using qwv2::catalogue::VariableId;
    constexpr double kPointerSprite = 72, kWhite = 16777215;
    // Either instance may be missing: no menu bar counts as a closed menu, and no editor holds the
    // animation at frame 0.
    GMLInstance* menu = first_instance(ObjectId::objEditorMenuBar);
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    if (!qwv2::editor::editor_overlay_shown(mx, gml::value_number(&gml::room_width_global()),
                                            exists(ObjectId::objEditorBlocker),
                                            menu != nullptr && get(menu, VariableId::menuHover) == 1))
        return;
    // Ten counts of the timer advance the picture by one frame.
    const double frame = editor != nullptr ? get(editor, VariableId::anim_timer) * 0.1 : 0;
    gml::draw_sprite_ext(Value(kPointerSprite), Value(frame), Value(mx), Value(my), Value(2), Value(2), Value(0),
                         Value(kWhite), Value(1));
}
