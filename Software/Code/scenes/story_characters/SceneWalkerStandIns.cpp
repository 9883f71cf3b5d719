/*
 * Supplies event handlers that several scene objects share: two creates that set starting values,
 * and a step that carries a walker along its path and removes it at the end. The path walker's
 * create stops the automatic animation and makes a path for the instance, and the step then drives
 * the frame from the path speed. Between them they rely on the instance's built-in path variables,
 * which something else must set by starting the walker on a path.
 */
#include "Software/Code/scenes/story_characters/SceneWalkerStandIns.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

}  // namespace

// The slow automatic animation moves the body's frame, while leg_index is a separate counter that
// starts at 0.
void scene_figure_legs_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.125);
    set(self, VariableId::leg_index, 0);
}

// With image_speed at 0 the frame moves only when a step handler moves it, so the walking pace can
// follow the path speed.
void path_walker_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // path_add hands its result back through an out slot, so the Value must outlive the call and
    // is read as a number afterwards.
    Value path;
    // Each instance gets a path of its own. The id has to be kept in path_id, since it is the only
    // handle by which the path can later be freed.
    gml::path_add(path.out());
    set(self, VariableId::path_id, path.Number());
}

// Relies on image_speed being 0; otherwise the automatic animation would add to the frame advance
// made here.
void vanishing_path_walker_step(GMLInstance* self, GMLInstance*)
{
    // Read once, so the test and the frame advance use the same speed.
    const double pathSpeed = get(self, Builtin::path_speed);
    // A negative path_index means no path is running. At a path speed of 4 the frame gains 0.2 a
    // step, so the picture changes every 5 steps; a walker that is halted or moving backwards
    // keeps its angle and frame.
    if (get(self, Builtin::path_index) >= 0 && pathSpeed > 0) {
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        set(self, Builtin::image_index, get(self, Builtin::image_index) + pathSpeed * 0.05);
    }
    // path_position runs from 0 to 1, and only the exact end value counts as arrival; a walker not
    // yet started on a path leaves here as well.
    if (get(self, Builtin::path_position) != 1) return;
    // The path is ended before the pose is reset, so the path no longer moves the walker while it
    // is being put away.
    end_path(self);
    set(self, Builtin::image_angle, 270);
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, 0);
    // Destroying the instance comes last because the lines above still write to it. It also brings
    // on the Destroy event, where the walkers' tables free the path.
    gml::instance_destroy(self);
}
