/*
 * Carries out single statements for the shape templates, which expand a list of them from left to
 * right. Each call handles one built-in assignment or one exit field, so the order of effects is
 * the order in the template's argument list. An exit field left out of that list is never written,
 * even though ExitValues holds a 0 for it.
 */
#include "Software/Code/creation_code/OrderedShapes.h"

#include "runekiln/lib/builtins/MathBuiltins.h"

namespace qwv2::creation_code {

namespace {

// target_room = a fixed room's constant (copied as a value), or the room
// after or before the current one.
void ordered_shapes_target(GMLInstance* self, const ExitTarget& target)
{
    if (target.kind == ExitTarget::Kind::Fixed)
        set_variable_value(self, VariableId::target_room, room_constant(target.room));
    else set_variable(self, VariableId::target_room, exit_target_value(target));
}

}  // namespace

void apply_builtin(GMLInstance* self, const BuiltinSet& set)
{
    switch (set.kind) {
    case BuiltinSet::Kind::Assign:
        set_builtin(self, set.variable, set.value);
        return;
    // Depends on the value at that moment: image_angle 30 with an amount of 15 becomes 45, so an
    // assignment to the same variable must come first.
    case BuiltinSet::Kind::Add:
        add_to_builtin(self, set.variable, set.value);
        return;
    case BuiltinSet::Kind::Sprite:
        // Uses only the sprite member; variable and value are not read for this kind.
        set_sprite(self, set.sprite);
        return;
    }
}

double direction_to_point(GMLInstance* self, double x, double y)
{
    // The angle is in degrees, counter-clockwise from the right, with y growing downwards: a point
    // straight above the instance gives 90.
    return gml::point_direction(gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y), x, y);
}

void run_exit_field(GMLInstance* self, GMLInstance* other, const ExitValues& exit, ExitField field)
{
    switch (field) {
    case ExitField::Target:
        ordered_shapes_target(self, exit.target);
        return;
    case ExitField::ModeTarget:
        // Two separate exact tests: a mode other than 0 and 1 sets nothing.
        if (mode_is(0)) ordered_shapes_target(self, exit.target);
        if (mode_is(1)) ordered_shapes_target(self, exit.hardTarget);
        return;
    case ExitField::MoveX:
        set_variable(self, VariableId::move_dx, exit.moveX);
        return;
    case ExitField::MoveY:
        set_variable(self, VariableId::move_dy, exit.moveY);
        return;
    case ExitField::ShiftX:
        set_variable(self, VariableId::entry_offset_x, exit.shiftX);
        return;
    case ExitField::ShiftY:
        set_variable(self, VariableId::entry_offset_y, exit.shiftY);
        return;
    case ExitField::ShiftYToBottom:
        // Reads y when the field runs, so a shape that moves the instance must come earlier. With
        // y 320 in a room 480 high the offset is 160.
        set_variable(self, VariableId::entry_offset_y, room_height() - gml::script::get(self, Builtin::y));
        return;
    case ExitField::Stretch:
        stretch_until_solid(self, other, exit.probeX, exit.probeY);
        return;
    }
}

}  // namespace qwv2::creation_code
