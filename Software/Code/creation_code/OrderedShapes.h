// Shapes whose statements a body writes in an order of its own: built-in
// assignments, user variables, and the variables of a level exit (its
// target room, walk step, hand-over shift and stretch loop) in any order,
// so that bodies which write the same kind of values in different orders
// are each one line:
//
//     void icc_316_107596(GMLInstance* self, GMLInstance* other)
//     {
//         in_order<builtins_body<sprite(sprite_1512)>,
//                  ordered_exit_body<ExitValues{.target = fixed_target(room_317), .shiftY = 160}, ShiftX, ShiftY,
//                                    Target>>(self, other);
//     }
#pragma once

#include "Software/Code/creation_code/BodyShapes.h"

namespace qwv2::creation_code {

// Shapes run one after the other.
template <auto... Shapes>
void in_order(GMLInstance* self, GMLInstance* other)
{
    (Shapes(self, other), ...);
}

// --- built-ins --------------------------------------------------------------------

// One statement on a built-in: an assignment (form 1), a compound addition
// (form 2), or sprite_index from a sprite's constant.
struct BuiltinSet {
    enum class Kind { Assign, Add, Sprite } kind = Kind::Assign;
    Builtin variable = Builtin::x;
    double value = 0;
    SpriteId sprite = SpriteId(0);
};
constexpr BuiltinSet assign(Builtin variable, double value) { return {BuiltinSet::Kind::Assign, variable, value}; }
constexpr BuiltinSet add(Builtin variable, double amount) { return {BuiltinSet::Kind::Add, variable, amount}; }
constexpr BuiltinSet sprite(SpriteId sprite) { return {BuiltinSet::Kind::Sprite, Builtin::sprite_index, 0, sprite}; }

void apply_builtin(GMLInstance* self, const BuiltinSet& set);

template <BuiltinSet... Sets>
void builtins_body(GMLInstance* self, GMLInstance*)
{
    (apply_builtin(self, Sets), ...);
}

// The direction from self's position towards a point.
double direction_to_point(GMLInstance* self, double x, double y);

// image_angle towards the point (X, Y) from the instance's position.
template <auto X, auto Y>
void face_point_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::image_angle, direction_to_point(self, X, Y));
}

// --- user variables ---------------------------------------------------------------

struct VariableSet {
    VariableId variable;
    double value;
};

template <VariableSet... Sets>
void variables_body(GMLInstance* self, GMLInstance*)
{
    (set_variable(self, Sets.variable, Sets.value), ...);
}

// --- exits ------------------------------------------------------------------------

// The statements of an exit: target_room = target; the same by the
// difficulty mode (target in mode 0, hardTarget in mode 1, unset in any
// other); move_dx, move_dy, entry_offset_x, entry_offset_y = their values;
// entry_offset_y = room_height - y (the distance to the room's bottom); the
// stretch loop along the probe.
enum class ExitField { Target, ModeTarget, MoveX, MoveY, ShiftX, ShiftY, ShiftYToBottom, Stretch };

struct ExitValues {
    ExitTarget target{};
    ExitTarget hardTarget{};
    double moveX = 0;
    double moveY = 0;
    double shiftX = 0;
    double shiftY = 0;
    double probeX = 0;
    double probeY = 0;
};

void run_exit_field(GMLInstance* self, GMLInstance* other, const ExitValues& exit, ExitField field);

// The exit's statements in the order given.
template <ExitValues Exit, ExitField... Order>
void ordered_exit_body(GMLInstance* self, GMLInstance* other)
{
    (run_exit_field(self, other, Exit, Order), ...);
}

}  // namespace qwv2::creation_code
