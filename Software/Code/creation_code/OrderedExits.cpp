/*
 * Runs the statements of a level exit one by one in the order its row lists them, taking each
 * value from the same row. A step that is not listed leaves its variable untouched, whatever the
 * row holds for it.
 */
#include "Software/Code/creation_code/OrderedExits.h"

namespace qwv2::creation_code {

double height_offset_value(const HeightOffset& offset)
{
    // With heightSign -1 and add 64, a room 480 high gives -480 + 64 = -416; sign 0 gives 64 at
    // any height.
    if (offset.heightSign == 0) return offset.add;
    return offset.heightSign * room_height() + offset.add;
}

void run_ordered_exit(GMLInstance* self, GMLInstance* other, const OrderedExit& row)
{
    for (ExitStep step : row.order) {
        switch (step) {
        // Ends the whole run, not just this step: steps placed after a none are not carried out.
        case ExitStep::none:
            return;
        case ExitStep::target:
            if (row.target.kind == ExitTarget::Kind::Fixed)
                set_variable_value(self, VariableId::target_room, room_constant(row.target.room));
            else set_variable(self, VariableId::target_room, exit_target_value(row.target));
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
