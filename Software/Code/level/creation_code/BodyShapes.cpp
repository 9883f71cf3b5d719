/*
 * Applies an ExitRow to a placed exit: run_exit resolves the target and the offsets through the
 * helpers above it and writes them to self.
 */
#include "Software/Code/level/creation_code/BodyShapes.h"

namespace qwv2::creation_code {

double exit_target_value(const ExitTarget& target)
{
    switch (target.kind) {
    case ExitTarget::Kind::Next:
        return next_room();
    case ExitTarget::Kind::Previous:
        return previous_room();
    case ExitTarget::Kind::Fixed:
        break;
    }
    return gml::value_number(room_constant(target.room));
}

double entry_offset_value(const EntryOffset& offset)
{
    // Only the sign of widthSign counts. In a room 640 wide, {1, -40} gives 600 and {-1, 40} gives
    // -(640 - 40) = -600.
    if (offset.widthSign == 0) return offset.add;
    // The width is read as the body runs: the room the exit is placed in.
    return offset.widthSign > 0 ? room_width() + offset.add : -(room_width() - offset.add);
}

void set_exit_target(GMLInstance* self, const ExitTarget& target)
{
    // The constant is copied without passing through a number, so an unbound one stays Undefined
    // here, where exit_target_value would turn it into 0.
    if (target.kind == ExitTarget::Kind::Fixed)
        set_variable_value(self, VariableId::target_room, room_constant(target.room));
    else set_variable(self, VariableId::target_room, exit_target_value(target));
}

void run_exit(GMLInstance* self, GMLInstance* other, const ExitRow& row)
{
    if (row.targetFirst) set_exit_target(self, row.target);
    if (row.probeX != 0 || row.probeY != 0) stretch_until_solid(self, other, row.probeX, row.probeY);
    if (!row.targetFirst) set_exit_target(self, row.target);
    // Without setsMove neither variable is touched, so they get no slot from this body.
    if (row.setsMove) {
        set_variable(self, VariableId::move_dx, row.moveDx);
        set_variable(self, VariableId::move_dy, row.moveDy);
    }
    set_variable(self, VariableId::entry_offset_x, entry_offset_value(row.entryX));
    set_variable(self, VariableId::entry_offset_y, row.entryY);
    if (row.setsAngle) set_builtin(self, Builtin::image_angle, row.angle);
}

}  // namespace qwv2::creation_code
