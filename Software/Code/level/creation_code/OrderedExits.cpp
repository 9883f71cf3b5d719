/*
 * Runs an exit described as data: it walks the row's steps in order, and each step writes one
 * variable of the exit or runs the stretch loop.
 */
#include "Software/Code/level/creation_code/OrderedExits.h"

namespace qwv2::creation_code {

double height_offset_value(const HeightOffset& offset)
{
    // With no sign the height is not read at all: {0, 784} gives 784, while {1, 8} in a room 480
    // high gives 488.
    if (offset.heightSign == 0) return offset.add;
    return offset.heightSign * room_height() + offset.add;
}

void run_ordered_exit(GMLInstance* self, GMLInstance* other, const OrderedExit& row)
{
    for (ExitStep step : row.order) {
        switch (step) {
        case ExitStep::none:
            // Leaves the whole function, not just the switch: none marks the unused tail of the
            // order, so a none placed earlier would drop the steps behind it.
            return;
        case ExitStep::target:
            set_exit_target(self, row.target);
            break;
        case ExitStep::mode_target:
            // Two separate exact tests: a mode other than 0 and 1 sets nothing.
            if (mode_is(0)) set_exit_target(self, row.target);
            if (mode_is(1)) set_exit_target(self, row.hardTarget);
            break;
        case ExitStep::move_dx:
            set_variable(self, VariableId::move_dx, row.moveDx);
            break;
        case ExitStep::move_dy:
            set_variable(self, VariableId::move_dy, row.moveDy);
            break;
        case ExitStep::entry_x:
            set_variable(self, VariableId::entry_offset_x, row.entryX);
            break;
        case ExitStep::entry_y:
            set_variable(self, VariableId::entry_offset_y, height_offset_value(row.entryY));
            break;
        case ExitStep::entry_y_to_bottom:
            set_variable(self, VariableId::entry_offset_y, room_height() - gml::script::get(self, Builtin::y));
            break;
        case ExitStep::xscale:
            set_builtin(self, Builtin::image_xscale, row.xscale);
            break;
        case ExitStep::stretch:
            stretch_until_solid(self, other, row.probeX, row.probeY);
            break;
        }
    }
}

}  // namespace qwv2::creation_code
