/*
 * Moves a mouse-driven instance to the pointer and destroys the objNextRoomKey instances that
 * overlap it there, with its drag flag and home position kept as variables on the instance.
 */
#include "Software/Code/world/scene_actors/MouseTool.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/instance/GMLInstance.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::mouse_tool {

void mouse_tool_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dragging, 0);
    set(self, VariableId::level_home_x, get(self, Builtin::x));
    set(self, VariableId::level_home_y, get(self, Builtin::y));
}

void mouse_tool_draw(GMLInstance*, GMLInstance*) {}

void mouse_tool_right_press(GMLInstance* self, GMLInstance*)
{
    Value mx, my;
    gml::mouse_x_get(mx.out());
    gml::mouse_y_get(my.out());
    set(self, Builtin::x, mx.Number());
    set(self, Builtin::y, my.Number());
    // The tool has been moved by now, so the overlap is tested at its new position.
    with_object(ObjectId::objNextRoomKey, [](GMLInstance* skipper) {
        // With several tools a skipper may already be queued by an earlier tool's press; this
        // keeps it from being destroyed twice.
        if (skipper->queuedForDestroy) return;
        if (place_meeting_at(skipper, get(skipper, Builtin::x), get(skipper, Builtin::y), ObjectId::objMouseTool))
            gml::instance_destroy(skipper);
    });
}

void mouse_tool_left_release(GMLInstance* self, GMLInstance*) { set(self, VariableId::dragging, 0); }

}  // namespace qwv2::mouse_tool
