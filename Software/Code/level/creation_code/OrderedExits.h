// Exits whose statements come in an order of their own: the five exit
// variables (the target possibly chosen by the difficulty mode), an
// image_xscale and the stretch loop, each written where the body writes it. The order fixes which user-variable slot each exit
// variable gets, and the stretch loop sees only the scale written before it.
//
//     ordered_exit_body<OrderedExit{.order = {Step::xscale, Step::move_dy, Step::move_dx, Step::entry_x,
//                                             Step::entry_y, Step::target},
//                                   .target = next_target(), .xscale = 4.5, .moveDy = -1}>
//
// An entry shift along y may be the room's height with a sign and a number
// added (room_height + 8, -room_height), read as the body runs.
#pragma once

#include <array>
#include <cstdint>

#include "Software/Code/level/creation_code/BodyShapes.h"

namespace qwv2::creation_code {

// target_room from `target`; mode_target: from `target` in mode 0 and
// `hardTarget` in mode 1, unset in any other mode; entry_y_to_bottom:
// entry_offset_y = room_height - y, the distance to the room's bottom.
enum class ExitStep : uint8_t {
    none,
    target,
    mode_target,
    move_dx,
    move_dy,
    entry_x,
    entry_y,
    entry_y_to_bottom,
    xscale,
    stretch
};

// An entry shift: a number, or the room's height with a sign and a number
// added (room_height - 8 is {1, -8}; -room_height is {-1, 0}).
struct HeightOffset {
    double heightSign = 0;
    double add = 0;
};
constexpr HeightOffset shift(double value) { return {0, value}; }
constexpr HeightOffset height_plus(double add) { return {1, add}; }
constexpr HeightOffset minus_height() { return {-1, 0}; }

struct OrderedExit {
    std::array<ExitStep, 7> order{};
    ExitTarget target{};
    ExitTarget hardTarget{};
    double xscale = 1;
    double moveDx = 0;
    double moveDy = 0;
    double entryX = 0;
    HeightOffset entryY{};
    // The stretch loop's probe (its axis names the scale that grows).
    double probeX = 0;
    double probeY = 0;
};

double height_offset_value(const HeightOffset& offset);
// The steps of the row, in its order.
void run_ordered_exit(GMLInstance* self, GMLInstance* other, const OrderedExit& row);

template <OrderedExit Row>
void ordered_exit_body(GMLInstance* self, GMLInstance* other)
{
    run_ordered_exit(self, other, Row);
}

}  // namespace qwv2::creation_code
