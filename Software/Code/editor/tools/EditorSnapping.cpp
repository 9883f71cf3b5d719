#include "Software/Code/editor/tools/EditorSnapping.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace editor_snapping {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kReach = 8;

bool free_at(GMLInstance* self, double x, double y) { return place_free_at(self, x, y); }

// One axis: towards the first side whose probe (8 pixels away) differs
// from the position's own state, one pixel at a time while the next pixel
// keeps that state. Each loop ends within 7 steps: the probe it chose by
// has the other state.
void snap_axis(GMLInstance* self, VariableId along, VariableId first_flag, VariableId second_flag, bool free_here)
{
    const bool horizontal = along == VariableId::place_x;
    const auto probe = [&](double delta) {
        const double x = get(self, VariableId::place_x) + (horizontal ? delta : 0);
        const double y = get(self, VariableId::place_y) + (horizontal ? 0 : delta);
        return free_at(self, x, y);
    };
    set(self, first_flag, probe(-kReach) ? 1 : 0);
    set(self, second_flag, probe(kReach) ? 1 : 0);
    // Free: move while the next pixel stays free, towards a blocked probe;
    // blocked: move while the next pixel stays blocked, towards a free one.
    const double wanted = free_here ? 0 : 1;
    double step = 0;
    if (get(self, first_flag) == wanted) step = -1;
    else if (get(self, second_flag) == wanted) step = 1;
    if (step == 0) return;
    while (probe(step) == free_here) set(self, along, get(self, along) + step);
}

}  // namespace editor_snapping

void editor_snap_to_walls(gml::GMLInstance* self)
{
    using namespace editor_snapping;
    set(self, VariableId::saved_mask, get(self, Builtin::mask_index));
    GMLInstance* held =
        global_number(GlobalSlot::held_instance) > 0 ? instance_of(global_number(GlobalSlot::held_instance)) : nullptr;
    if (held != nullptr) {
        set(self, Builtin::image_index, get(held, Builtin::image_index));
        set(self, Builtin::mask_index, get(held, Builtin::sprite_index));
        set(self, Builtin::image_angle, get(held, Builtin::image_angle));
    } else {
        GMLInstance* browser = first_instance(ObjectId::objEditorBrowserList);
        set(self, Builtin::image_index, browser != nullptr ? get(browser, VariableId::selected_frame) : 0);
        set(self, Builtin::mask_index, browser != nullptr ? get(browser, VariableId::selected_sprite) : -1);
        set(self, Builtin::image_angle, get(self, VariableId::place_angle));
    }
    const bool free_here = free_at(self, get(self, VariableId::place_x), get(self, VariableId::place_y));
    snap_axis(self, VariableId::place_x, VariableId::free_left, VariableId::free_right, free_here);
    snap_axis(self, VariableId::place_y, VariableId::free_above, VariableId::free_below, free_here);
    set(self, Builtin::mask_index, get(self, VariableId::saved_mask));
    set(self, Builtin::image_angle, 0);
}
