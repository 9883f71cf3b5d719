// The shapes many creation-code bodies share, as templates over their
// constants, so that a common body is one line:
//
//     void icc_169_125453(GMLInstance* self, GMLInstance* other) { angle_body<285>(self, other); }
//     void icc_139_122103(GMLInstance* self, GMLInstance* other)
//     {
//         exit_body<ExitRow{.target = next_target(), .moveDx = 2, .entryX = fixed(-960), .entryY = 256,
//                           .probeY = 2}>(self, other);
//     }
//
// Statements keep the order the body was written in: it fixes the order in
// which an instance's user variables get their slots.
#pragma once

#include "Software/Code/level/creation_code/BodyForms.h"

namespace qwv2::creation_code {

// image_angle = Angle (a number: 285, -90, 2.5).
template <auto Angle>
void angle_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::image_angle, static_cast<double>(Angle));
}

// image_index = Frame.
template <auto Frame>
void frame_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::image_index, static_cast<double>(Frame));
}

// image_angle = Angle; image_index = Frame.
template <auto Angle, auto Frame>
void angle_frame_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::image_angle, static_cast<double>(Angle));
    set_builtin(self, Builtin::image_index, static_cast<double>(Frame));
}

// image_index = Frame; image_angle = Angle.
template <auto Frame, auto Angle>
void frame_angle_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::image_index, static_cast<double>(Frame));
    set_builtin(self, Builtin::image_angle, static_cast<double>(Angle));
}

// One built-in set to a constant (solid = 1, direction = 180, ...).
template <Builtin Variable, auto Value>
void builtin_body(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Variable, static_cast<double>(Value));
}

// One user variable of self set to a number.
template <VariableId Variable, auto Value>
void variable_body(GMLInstance* self, GMLInstance*)
{
    set_variable(self, Variable, static_cast<double>(Value));
}

// image_angle towards the first instance of an object, with a frame set
// before (FrameFirst) or after; Frame < 0 sets none.
template <ObjectId Target, auto Frame = -1, bool FrameFirst = false>
void marker_body(GMLInstance* self, GMLInstance*)
{
    if (Frame >= 0 && FrameFirst) set_builtin(self, Builtin::image_index, static_cast<double>(Frame));
    set_builtin(self, Builtin::image_angle, direction_to(self, Target));
    if (Frame >= 0 && !FrameFirst) set_builtin(self, Builtin::image_index, static_cast<double>(Frame));
}

// An overlay's rectangle: rect_left = x; rect_top = y; rect_right = Right;
// rect_bottom = Bottom.
template <auto Right, auto Bottom>
void rect_body(GMLInstance* self, GMLInstance*)
{
    set_variable_from(self, VariableId::rect_left, Builtin::x);
    set_variable_from(self, VariableId::rect_top, Builtin::y);
    set_variable(self, VariableId::rect_right, static_cast<double>(Right));
    set_variable(self, VariableId::rect_bottom, static_cast<double>(Bottom));
}

// --- exits ------------------------------------------------------------------------

// Where an exit leads: the room after or before the current one in the room
// order, or a fixed room (its constant).
struct ExitTarget {
    enum class Kind { Next, Previous, Fixed } kind = Kind::Next;
    RoomId room = RoomId(0);
};
constexpr ExitTarget next_target() { return {ExitTarget::Kind::Next}; }
constexpr ExitTarget previous_target() { return {ExitTarget::Kind::Previous}; }
constexpr ExitTarget fixed_target(RoomId room) { return {ExitTarget::Kind::Fixed, room}; }

// An entry offset: a number, or the room's width with a sign and a number
// added (room_width - 40 is {1, -40}; -(room_width - 40) is {-1, 40}).
struct EntryOffset {
    double widthSign = 0;
    double add = 0;
};
constexpr EntryOffset fixed(double value) { return {0, value}; }
constexpr EntryOffset width_plus(double add) { return {1, add}; }
constexpr EntryOffset minus_width_plus(double add) { return {-1, add}; }

// The exit variables of an exit object (target_room, move_dx, move_dy,
// entry_offset_x, entry_offset_y, in that order), and the stretch loop
// before them (a probe of (0, 0) stretches nothing). targetFirst:
// target_room is set before the loop. setsMove: move_dx and move_dy are
// written. setsAngle: image_angle = angle after them.
struct ExitRow {
    ExitTarget target{};
    double moveDx = 0;
    double moveDy = 0;
    EntryOffset entryX{};
    double entryY = 0;
    double probeX = 0;
    double probeY = 0;
    bool targetFirst = false;
    bool setsMove = true;
    bool setsAngle = false;
    double angle = 0;
};

double exit_target_value(const ExitTarget& target);
// target_room = the target: a fixed room's constant (copied as a value), or
// the room after or before the current one.
void set_exit_target(GMLInstance* self, const ExitTarget& target);
double entry_offset_value(const EntryOffset& offset);
// The exit's statements in their written order.
void run_exit(GMLInstance* self, GMLInstance* other, const ExitRow& row);

template <ExitRow Row>
void exit_body(GMLInstance* self, GMLInstance* other)
{
    run_exit(self, other, Row);
}

}  // namespace qwv2::creation_code
