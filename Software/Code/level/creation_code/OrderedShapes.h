// Shapes whose statements a body writes in an order of its own: built-in
// assignments and user variables, and shapes run one after the other, so
// that bodies which write the same kind of values in different orders are
// each one line (a level exit's variables in an order of its own are
// OrderedExits.h's):
//
//     void icc_316_107596(GMLInstance* self, GMLInstance* other)
//     {
//         in_order<builtins_body<sprite(sprite_1512)>,
//                  ordered_exit_body<OrderedExit{.order = {Step::entry_x, Step::entry_y, Step::target},
//                                                .target = fixed_target(room_317), .entryY = shift(160)}>>(self, other);
//     }
#pragma once

#include "Software/Code/level/creation_code/BodyShapes.h"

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

}  // namespace qwv2::creation_code
