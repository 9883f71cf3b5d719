// The rows of the per-room view limits, in table order, the same rows for
// both difficulty modes: per row the rooms it names in the "NORMAL" and in
// the "HARD" table and the steps it applies to view 0. Two rows are code:
// the leave-area marker's margins, which apply in any room, and the barred
// room, whose view's top edge follows the height of the controller's bars.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "Software/Code/state/tables/RoomList.h"

namespace qwv2::room_setup {

// What a step does to view 0: keep an edge on one side of a bound, set the
// angle, or keep the angle within a tilt of the mode's base angle.
enum class CameraStepKind : uint8_t {
    // For the left and top kinds the amount is compared with the view's own x or y, and a view
    // already on the right side of the bound is not moved.
    LeftAtLeast,
    TopAtLeast,
    LeftAtMost,
    TopAtMost,
    // The far edge is the view's position plus its size, so the step moves the view and never
    // resizes it. With a bound of 1192 and a view 800 wide, any x above 392 becomes 392.
    RightWithin,
    BottomWithin,
    AngleBase,
    // Differs from AngleBase only in the "HARD" table, where the base is 180: AngleBase turns the
    // view to 180 there, while this sets 0 in both modes.
    AngleZero,
    // Clamps the angle to base minus amount up to base plus amount. An amount of 1.25 allows -1.25
    // to 1.25 with base 0, and 178.75 to 181.25 with base 180.
    TiltWithin,
};

// Where a bound is measured from: room pixels, or the room's width or
// height plus the step's amount.
enum class CameraBoundFrom : uint8_t { Pixels, RoomWidth, RoomHeight };

// One limit or angle setting, held as plain data so that rows can be built at compile time. Which
// fields count depends on the kind: the two angle-setting kinds use neither from nor amount, and a
// tilt uses the amount as degrees around the base, not as a position.
struct CameraStep {
    CameraStepKind kind = CameraStepKind::AngleBase;
    CameraBoundFrom from = CameraBoundFrom::Pixels;
    // Signed. Measured from the room's width or height, a negative amount keeps the view's edge
    // inside the room and a positive one lets it pass: right_within_w(40) allows 40 pixels beyond
    // the right side.
    double amount = 0.0;
};

// These builders pair each kind with the origin its amount is measured from, so a row cannot mix
// them up. They run only at compile time, which means their arguments must be constants.
consteval CameraStep left_at_least(double a) { return {CameraStepKind::LeftAtLeast, CameraBoundFrom::Pixels, a}; }
consteval CameraStep top_at_least(double a) { return {CameraStepKind::TopAtLeast, CameraBoundFrom::Pixels, a}; }
consteval CameraStep left_at_most(double a) { return {CameraStepKind::LeftAtMost, CameraBoundFrom::Pixels, a}; }
consteval CameraStep top_at_most(double a) { return {CameraStepKind::TopAtMost, CameraBoundFrom::Pixels, a}; }
consteval CameraStep right_within(double b) { return {CameraStepKind::RightWithin, CameraBoundFrom::Pixels, b}; }
// The bound is worked out when the step is applied, from the width of the current room. In a room
// 1000 wide, right_within_w(-28) gives a bound of 972, so a view 800 wide gets an x of at most
// 172.
consteval CameraStep right_within_w(double d) { return {CameraStepKind::RightWithin, CameraBoundFrom::RoomWidth, d}; }
consteval CameraStep bottom_within(double b) { return {CameraStepKind::BottomWithin, CameraBoundFrom::Pixels, b}; }
consteval CameraStep bottom_within_h(double d)
{
    return {CameraStepKind::BottomWithin, CameraBoundFrom::RoomHeight, d};
}
consteval CameraStep angle_base() { return {CameraStepKind::AngleBase, CameraBoundFrom::Pixels, 0.0}; }
consteval CameraStep angle_zero() { return {CameraStepKind::AngleZero, CameraBoundFrom::Pixels, 0.0}; }
consteval CameraStep tilt_within(double c) { return {CameraStepKind::TiltWithin, CameraBoundFrom::Pixels, c}; }

// Any value but None makes camera_table run that case's own function and ignore the row's steps,
// so steps given to such a row would have no effect.
enum class CameraSpecial : uint8_t { None, LeaveAreaMarker, BarredRoom };

// A fixed-size list of steps that can be written as a braced list in a row and needs no
// allocation, so the whole table can be a constant.
struct CameraSteps {
    consteval CameraSteps() = default;
    consteval CameraSteps(std::initializer_list<CameraStep> list)
    {
        // In a consteval constructor a throw that is reached ends constant evaluation, so a row
        // with six steps fails to compile; no exception can occur at run time. A longer row needs
        // a larger array below, and the message changed with it.
        if (list.size() > steps.size()) throw "a row has at most five steps";
        // The written order is kept, and it matters because each step sees the view as the step
        // before left it.
        for (const CameraStep& step : list) steps[static_cast<size_t>(count++)] = step;
    }
    std::array<CameraStep, 5> steps{};
    // Loops must stop here and not at the array's size: the unused slots hold default steps, whose
    // kind is AngleBase, and applying them would reset the view's angle.
    int32_t count = 0;
};

// The steps are shared by both modes; only the room lists differ. The lists are plain sets, so the
// first normal room is not tied to the first hard room and their lengths may differ. A row with an
// empty list is never chosen by room in that mode, as row 8 in the "HARD" table.
struct CameraRow {
    RoomList normal{};
    RoomList hard{};
    CameraSteps steps{};
    CameraSpecial special = CameraSpecial::None;
};

// A row's position is its bit in the index, and camera_table takes the lowest bit first, so moving
// a row changes when it is applied. rmCreditsRoom is in rows 18 and 19: the view is limited first,
// then its angle is set to 0. The bits are held in 64-bit masks, so the table can grow to 64 rows
// at most. The array's size must be raised with each added row, or the initializer does not
// compile.
inline constexpr std::array<CameraRow, 50> kCameraRows = [] {
    using enum catalogue::RoomId;
    // When a view is larger than the space its bounds leave, the last step on that axis wins. For
    // a view 800 wide in a room 700 wide, row 6 first sets x to -100 by the right edge and then to
    // 0 by the left; row 10 has the two reversed and ends at -100. Equal lower and upper bounds,
    // as in row 47, pin the view to one point.
    return std::array<CameraRow, 50>{
        /*  1 */ CameraRow{
            .normal = {room_299, room_298},
            .hard = {room_299, room_298},
            .steps = {right_within_w(-1), bottom_within_h(-1), left_at_least(1), top_at_least(1), angle_base()}},
        /*  2 */ CameraRow{.normal = {room_166}, .hard = {room_166}, .steps = {top_at_least(35), tilt_within(1)}},
        /*  3 */ CameraRow{.normal = {room_169}, .hard = {room_169}, .steps = {right_within_w(-28)}},
        /*  4 */
        CameraRow{
            .normal = {room_291, room_292, room_293, room_294, room_295, room_296},
            .hard = {room_291, room_292, room_368, room_369, room_370, room_371},
            .steps = {right_within_w(-3), bottom_within_h(-5), left_at_least(3), top_at_least(5), tilt_within(1)}},
        /*  5 */
        CameraRow{.normal = {room_297},
                  .hard = {room_297},
                  .steps = {right_within_w(-3), left_at_least(3), top_at_least(5), tilt_within(1)}},
        /*  6 */
        CameraRow{.normal = {room_290},
                  .hard = {room_290},
                  .steps = {right_within_w(0), bottom_within_h(0), left_at_least(0), top_at_least(0), angle_base()}},
        /*  7 */
        CameraRow{
            .normal = {room_289},
            .hard = {room_289},
            .steps = {right_within_w(-3), bottom_within_h(-5), left_at_least(3), top_at_least(5), tilt_within(1)}},
        /*  8 */
        CameraRow{
            .normal = {room_197},
            .hard = {},
            .steps = {right_within_w(-3), bottom_within_h(-5), left_at_least(3), top_at_least(5), tilt_within(1)}},
        /*  9 */ CameraRow{.special = CameraSpecial::LeaveAreaMarker},
        /* 10 */
        CameraRow{.normal = {room_231},
                  .hard = {room_231},
                  .steps = {left_at_least(0), right_within_w(0), bottom_within_h(-4), tilt_within(1.25)}},
        /* 11 */
        CameraRow{
            .normal = {room_227, room_230},
            .hard = {room_382, room_383},
            .steps = {left_at_least(0), top_at_least(4), right_within_w(0), bottom_within_h(-4), tilt_within(1.25)}},
        /* 12 */ CameraRow{.normal = {room_229}, .hard = {room_229}, .steps = {right_within_w(0), tilt_within(1.25)}},
        /* 13 */
        CameraRow{.normal = {room_224},
                  .hard = {room_224},
                  .steps = {left_at_least(0), right_within_w(0), bottom_within_h(-4), tilt_within(1.25)}},
        /* 14 */
        CameraRow{
            .normal = {room_218, room_223},
            .hard = {room_379, room_380},
            .steps = {left_at_least(0), top_at_least(4), right_within_w(0), bottom_within_h(-4), tilt_within(1.25)}},
        /* 15 */
        CameraRow{.normal = {room_217},
                  .hard = {room_378},
                  .steps = {left_at_least(0), top_at_least(4), right_within_w(0), tilt_within(1.25)}},
        /* 16 */ CameraRow{.normal = {room_211}, .hard = {room_211}, .steps = {angle_zero()}},
        /* 17 */ CameraRow{.normal = {room_212}, .hard = {room_212}, .steps = {top_at_least(0)}},
        /* 18 */
        CameraRow{
            .normal = {rmCreditsRoom, room_213, room_215, room_211, room_214, room_93, room_206, room_56, room_216},
            .hard = {rmCreditsRoom, room_213, room_215, room_211, room_214, room_93, room_206, room_56, room_216},
            .steps = {left_at_least(0), right_within_w(40), top_at_least(0), bottom_within_h(2)}},
        /* 19 */ CameraRow{.normal = {rmCreditsRoom}, .hard = {rmCreditsRoom}, .steps = {angle_zero()}},
        /* 20 */
        CameraRow{.normal = {room_183, room_147, room_184},
                  .hard = {room_304, room_303, room_343},
                  .steps = {left_at_least(36), right_within_w(-30), tilt_within(1.25)}},
        /* 21 */
        CameraRow{.normal = {room_187, room_186},
                  .hard = {room_341, room_342},
                  .steps = {left_at_least(8), right_within_w(-8), bottom_within_h(-8)}},
        /* 22 */
        CameraRow{.normal = {room_185},
                  .hard = {room_344},
                  .steps = {left_at_least(8), right_within_w(-8), top_at_least(5), bottom_within_h(-8)}},
        /* 23 */ CameraRow{.normal = {room_179}, .hard = {room_351}, .steps = {left_at_least(12), top_at_least(12)}},
        /* 24 */ CameraRow{.normal = {room_157}, .hard = {room_157}, .special = CameraSpecial::BarredRoom},
        /* 25 */
        CameraRow{
            .normal = {rmFlashBackdrop}, .hard = {rmFlashBackdrop}, .steps = {left_at_least(36), tilt_within(1.25)}},
        /* 26 */
        CameraRow{.normal = {room_136},
                  .hard = {room_375},
                  .steps = {bottom_within(648), top_at_least(32), right_within(1192), tilt_within(1.25)}},
        /* 27 */
        CameraRow{.normal = {room_138},
                  .hard = {room_376},
                  .steps = {bottom_within(648), left_at_least(256), right_within(1032), tilt_within(1.25)}},
        /* 28 */
        CameraRow{
            .normal = {room_137},
            .hard = {room_377},
            .steps = {bottom_within(648), top_at_least(32), left_at_least(32), right_within(1096), tilt_within(1.25)}},
        /* 29 */
        CameraRow{
            .normal = {room_125}, .hard = {room_372}, .steps = {right_within(612), top_at_least(4), tilt_within(1.25)}},
        /* 30 */ CameraRow{.normal = {room_126}, .hard = {room_374}, .steps = {bottom_within(612), tilt_within(1.25)}},
        /* 31 */ CameraRow{.normal = {room_129}, .hard = {room_373}, .steps = {left_at_least(36), tilt_within(1.25)}},
        /* 32 */ CameraRow{.normal = {room_139}, .hard = {room_139}, .steps = {right_within(994)}},
        /* 33 */ CameraRow{.normal = {room_141}, .hard = {room_141}, .steps = {left_at_least(36), top_at_least(20)}},
        /* 34 */ CameraRow{.normal = {room_140}, .hard = {room_140}, .steps = {top_at_least(68), bottom_within(764)}},
        /* 35 */ CameraRow{.normal = {room_144}, .hard = {room_144}, .steps = {bottom_within(388)}},
        /* 36 */
        CameraRow{.normal = {room_124},
                  .hard = {room_354},
                  .steps = {left_at_least(136), right_within_w(-2), top_at_least(2), bottom_within_h(-2)}},
        /* 37 */
        CameraRow{.normal = {room_123},
                  .hard = {room_353},
                  .steps = {left_at_least(288), right_within_w(-2), top_at_least(2), bottom_within_h(-2)}},
        /* 38 */
        CameraRow{.normal = {room_122},
                  .hard = {room_352},
                  .steps = {left_at_least(2), right_within_w(-2), top_at_least(2), bottom_within_h(-2)}},
        /* 39 */ CameraRow{.normal = {room_74}, .hard = {room_319}, .steps = {right_within(990)}},
        /* 40 */ CameraRow{.normal = {room_75}, .hard = {room_320}, .steps = {left_at_least(34)}},
        /* 41 */ CameraRow{.normal = {room_84}, .hard = {room_84}, .steps = {left_at_least(2), tilt_within(1.25)}},
        /* 42 */ CameraRow{.normal = {room_86}, .hard = {room_86}, .steps = {right_within(702), top_at_least(16)}},
        /* 43 */ CameraRow{.normal = {room_78}, .hard = {room_78}, .steps = {left_at_least(2), right_within_w(-2)}},
        /* 44 */ CameraRow{.normal = {room_92}, .hard = {room_326}, .steps = {left_at_least(34), right_within(774)}},
        /* 45 */ CameraRow{.normal = {room_94}, .hard = {room_327}, .steps = {right_within(774)}},
        /* 46 */ CameraRow{.normal = {room_95}, .hard = {room_328}, .steps = {left_at_least(34)}},
        /* 47 */
        CameraRow{.normal = {room_98},
                  .hard = {room_98},
                  .steps = {left_at_least(0), top_at_least(0), left_at_most(0), top_at_most(0), angle_base()}},
        /* 48 */
        CameraRow{
            .normal = {room_112, room_114},
            .hard = {room_339, room_340},
            .steps = {left_at_least(8), top_at_least(8), right_within(792), bottom_within(792), tilt_within(1.25)}},
        /* 49 */ CameraRow{.normal = {room_198}, .hard = {room_198}, .steps = {bottom_within_h(-4), top_at_least(4)}},
        /* 50 */ CameraRow{.normal = {room_199}, .hard = {room_199}, .steps = {bottom_within_h(-4), top_at_least(4)}},
    };
}();

// A table's index: per room, the rows (bit r for row r + 1) that name it.
using CameraIndex = std::array<uint64_t, kRoomIndexCapacity>;

// Turns the rows' room lists around at compile time, so that finding a room's rows takes one array
// read instead of a search through 50 rows.
consteval CameraIndex camera_index(bool hard)
{
    // Starts at zero, so a room that no row names gets only the rows for any room.
    CameraIndex index{};
    for (size_t r = 0; r < kCameraRows.size(); ++r) {
        const RoomList& rooms = hard ? kCameraRows[r].hard : kCameraRows[r].normal;
        // The bits are joined with OR, so a room in several rows keeps them all and a room listed
        // twice in one row counts once. rmCreditsRoom, in rows 18 and 19, gets bits 17 and 18,
        // which is 393216. The 64-bit one is needed because the shift goes up to 49, beyond an
        // int. A room number past the array's end stops the build.
        for (int32_t i = 0; i < rooms.Size(); ++i) index[static_cast<size_t>(rooms[i])] |= uint64_t{1} << r;
    }
    return index;
}

// The rows that apply in any room.
consteval uint64_t camera_any_room_rows()
{
    uint64_t rows = 0;
    // Rows are picked by their special case and not by an empty room list: row 8 has no "HARD"
    // rooms and must not run everywhere for that. Only row 9 matches, so the result is bit 8, or
    // 256. The barred room's row is left out because it is found through the room it names.
    for (size_t r = 0; r < kCameraRows.size(); ++r)
        if (kCameraRows[r].special == CameraSpecial::LeaveAreaMarker) rows |= uint64_t{1} << r;
    return rows;
}

// Used with base angle 0; the "HARD" index below goes with base 180. Both point into the same
// kCameraRows, so a change to a row's steps reaches both modes.
inline constexpr CameraIndex kNormalCameraIndex = camera_index(false);
inline constexpr CameraIndex kHardCameraIndex = camera_index(true);
// camera_table starts from this mask and adds the room's own bits, so these rows also run for a
// room number outside the index. Since bits are taken in order, row 9 comes after rows 1 to 8 and
// before the rest, whose steps then work on the view it has already moved.
inline constexpr uint64_t kCameraAnyRoomRows = camera_any_room_rows();

}  // namespace qwv2::room_setup
