// The first and second groups of instance creation code in the keyed
// rooms, entered as the game enters them in each difficulty mode (0, 1 and
// the unknown 2): each key shows what its body does (a row per body);
// exits chosen by the mode stay unset in mode 2; the exits that stretch to
// the wall above or to the right stop at their wall, keep their scale when
// a wall already touches the probe, and finish the room change without a
// wall or a shape; the id handed to the pursuer is written only where a
// pursuer exists; an exit's distance to the room's bottom follows the
// room's height; neighbour exits at the ends of the room order and in a
// run-time copy.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/FirstGroupBodies.h"
#include "Software/Code/level/creation_code/SecondGroupBodies.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

// The sprite global #54 holds while the rooms are entered (its ammunition
// is 15 rounds).
constexpr double kGroupsCallerSprite = 201;
// A stretching exit probing 8 pixels above: its box's far edge lies at
// -8 + 0.5 + 7 x scale below the instance and reaches the wall 20 pixels
// down at 27.5 / 7, the step 4.
constexpr double kProbeYMinus8 = 4;

// Where a target room is, as the mode-dependent exits name it.
struct GroupsTarget {
    // The default member values name a fixed room 0, which is what an Extra of another kind
    // carries in its unused normal and hard targets; check_extras reads those two only for
    // ModeTarget.
    enum class Kind { Next, Previous, Fixed } kind = Kind::Fixed;
    // Read only for Fixed. For Next and Previous the room depends on where the body runs, so
    // groups_target_room works it out from the current room and ignores this field.
    RoomId room = RoomId(0);
};
// The room is left at its default here, because a neighbour is known only once the key's room is
// given. That lets one row serve a body whichever room it is entered in.
GroupsTarget groups_next() { return {GroupsTarget::Kind::Next}; }
GroupsTarget groups_previous() { return {GroupsTarget::Kind::Previous}; }
GroupsTarget groups_fixed(RoomId room) { return {GroupsTarget::Kind::Fixed, room}; }

// What the shared rows cannot say.
struct Extra {
    // The kind decides which of the fields below are read; the others keep their defaults and mean
    // nothing. A new kind needs a branch in the switch of check_extras, otherwise rows that use it
    // pass without being tested.
    enum class Kind {
        FacesPoint,    // image_angle towards (a, b)
        FromBottom,    // the variable holds room_height - y
        ModeTarget,    // target_room: normal in mode 0, hard in mode 1, unset otherwise
        Elements,      // the variable is an array of exactly these numbers
        Plain,         // the variable holds a number, not an array
        PlacedXPlus,   // x is the placed x + a
        PursuerHolds,  // the first pursuer's variable #824 holds a; self's stays unset
        SlotOrder,     // the variables written took their slots in this order (the body's statement order)
    } kind;
    // Holds the point's x for FacesPoint, the offset for PlacedXPlus and the expected id for
    // PursuerHolds.
    double a = 0;
    // The point's y, read by FacesPoint alone.
    double b = 0;
    // The variable under test for FromBottom, Elements and Plain. ModeTarget looks at target_room
    // itself and SlotOrder uses the list in order instead.
    V variable = V(0);
    // The expected array for Elements, in index order. Its length is part of the expectation, so a
    // table with one entry too many fails as well.
    std::vector<double> elements{};
    // Expected target in mode 0; hard below is the one for mode 1. Mode 2 needs no field, since
    // the variable is then expected to stay unset.
    GroupsTarget normal{};
    GroupsTarget hard{};
    // Variables from first written to last. Those the body leaves unset are dropped before the
    // comparison, so one list fits each mode.
    std::vector<V> order{};
};
// Fills the struct by position: kind, a, b. The members not named take their default values.
Extra faces_point(double x, double y) { return {Extra::Kind::FacesPoint, x, y}; }
// The two zeros stand in for a and b so that the variable lands in the fourth member. Reordering
// the fields of Extra would break this helper and plain() below.
Extra from_bottom(V variable) { return {Extra::Kind::FromBottom, 0, 0, variable}; }
Extra mode_target(GroupsTarget normal, GroupsTarget hard)
{
    // Designated initializers let the helper skip a, b, variable and elements, but C++20 requires
    // them in the order of declaration, so normal has to come before hard here as it does in the
    // struct.
    return {.kind = Extra::Kind::ModeTarget, .normal = normal, .hard = hard};
}
Extra elements(V variable, std::vector<double> values)
{
    return {.kind = Extra::Kind::Elements, .variable = variable, .elements = std::move(values)};
}
Extra plain(V variable) { return {Extra::Kind::Plain, 0, 0, variable}; }
// The offset is relative to the x where the level data places the instance, not to x after the
// body has run: 64 means the body moved it 64 pixels to the right, -1 one pixel to the left.
Extra placed_x_plus(double offset) { return {Extra::Kind::PlacedXPlus, offset}; }
Extra pursuer_holds(double id) { return {Extra::Kind::PursuerHolds, id}; }
Extra slots(std::vector<V> order) { return {.kind = Extra::Kind::SlotOrder, .order = std::move(order)}; }

// The orders in which the exits write their variables.
const std::vector<V> kTargetShift = {V::target_room, V::entry_offset_x, V::entry_offset_y};
// Same three variables as kTargetShift, with the target last. The values checked by a row would be
// equal for both, so only the slot order tells the two kinds of body apart.
const std::vector<V> kShiftTarget = {V::entry_offset_x, V::entry_offset_y, V::target_room};
const std::vector<V> kTargetStepShift = {V::target_room, V::move_dx, V::move_dy, V::entry_offset_x, V::entry_offset_y};
const std::vector<V> kTargetShiftStep = {V::target_room, V::entry_offset_x, V::entry_offset_y, V::move_dx, V::move_dy};
// For a body with this order, move_dx must sit in the lowest slot and target_room in the highest.
// The stretching exits of the second group use it, while those of the first group use
// kStepTargetShift, where entry_offset_y comes last.
const std::vector<V> kStepShiftTarget = {V::move_dx, V::move_dy, V::entry_offset_x, V::entry_offset_y, V::target_room};
const std::vector<V> kShiftStepTarget = {V::entry_offset_x, V::entry_offset_y, V::move_dx, V::move_dy, V::target_room};
const std::vector<V> kStepTargetShift = {V::move_dx, V::move_dy, V::target_room, V::entry_offset_x, V::entry_offset_y};

// Joins the two halves of an expectation. Because extras defaults to an empty list, a row that
// needs only the shared effects is written with one inner brace pair and nothing after it.
struct GroupRow {
    // The body's name and its expected effects, tested by check_key; the name is also the key that
    // group_row searches by.
    BodyEffects row;
    // Expectations that depend on the mode, the room, another instance or the order of writing,
    // tested by check_extras.
    std::vector<Extra> extras{};
};

// Gives the two offsets as fixed numbers. An exit whose offset depends on the room height, such as
// icc_198_130857, cannot use it for y and lists entry_offset_x alone, leaving entry_offset_y to
// from_bottom.
std::vector<Effect> shift(double ox, double oy) { return {is(V::entry_offset_x, ox), is(V::entry_offset_y, oy)}; }
std::vector<Effect> panel(double right, double bottom)
{
    // Left and top follow the instance's own position while right and bottom are room coordinates,
    // so panel(128, 456) describes a rectangle from the instance to the point (128, 456). Only the
    // last two differ between the rows.
    return {own_x(V::rect_left), is(V::rect_top, kKeyedRow), is(V::rect_right, right), is(V::rect_bottom, bottom)};
}
// The turn is given first and the mode second, as the bodies write them: route(90, 2) expects
// aim_direction 90 and marker_mode 2.
std::vector<Effect> route(double turn, double mode) { return {is(V::aim_direction, turn), is(V::marker_mode, mode)}; }
// The rectangle tables write the count, then each entry's left, top, right and bottom.
const std::vector<V> kRectangleOrder = {V::spawn_block_count, V::spawn_block_left, V::spawn_block_top,
                                        V::spawn_block_right, V::spawn_block_bottom};
std::vector<Effect> frame_angle(double frame, double angle)
{
    // The frame comes first in the argument list: frame_angle(3, 180) expects image_index 3 and
    // image_angle 180. Swapping the arguments still compiles, since both are plain numbers.
    return {is(B::image_index, frame), is(B::image_angle, angle)};
}

// -random(40): from just above -40 up to 0 itself.
const double kGroupsAboveZero = std::nextafter(0.0, 1.0);

// GCC 12 at -O3 takes the temporaries of this long list of rows for
// possibly uninitialized when it destroys them (a known false warning of
// its optimiser on large initializer lists of vectors).
// Clang has no such warning and no such false report.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Returns a reference to one table that lives until the program ends, so the row pointers handed
// out by group_row stay valid for as long as a test needs them.
const std::vector<GroupRow>& group_rows()
{
    // Built on the first call instead of at program start, so the order lists it copies already
    // exist by then. Rows are found by body name, not by position, and one row covers each key
    // that shares the body. For a stretch upwards, scale 3 puts the far edge at -8 + 0.5 + 21 =
    // 13.5, short of the wall at 20, and scale 4 puts it at 20.5; that is why those rows expect 4.
    static const std::vector<GroupRow> rows = {
        // --- the first group ---
        // sprites, angles and frames
        {{"icc_58_106021", {is(B::sprite_index, 201)}}},
        {{"icc_79_108955", {is(B::sprite_index, 1550)}}},
        {{"icc_58_105981", {is(B::image_angle, 0)}}},
        {{"icc_20_102200", {is(B::image_angle, -15)}}},
        {{"icc_62_106289", {is(B::image_angle, 80)}}},
        {{"icc_195_130471", {is(B::image_angle, 268)}}},
        {{"icc_197_130656", {is(B::image_angle, 295)}}},
        {{"icc_79_108966", {is(B::image_angle, -180)}}},
        {{"icc_79_108967", {is(B::image_angle, 270), is(B::sprite_index, 1550)}}},
        {{"icc_79_108968", {is(B::image_angle, 90), is(B::sprite_index, 1687)}}},
        {{"icc_315_140446", {is(B::sprite_index, 75), is(B::direction, 270)}}},
        {{"icc_71_107541", {is(B::sprite_index, 1500), is(B::direction, 180)}}},
        {{"icc_74_108631", frame_angle(3, 180)}},
        {{"icc_74_108648", frame_angle(3, -90)}},
        {{"icc_74_108632", frame_angle(4, 180)}},
        {{"icc_74_108633", frame_angle(5, 180)}},
        {{"icc_197_130657", {is(B::image_angle, 5), is(B::image_index, 1)}}},
        {{"icc_75_108755", {is(B::image_angle, 180), is(B::image_index, 4)}}},
        {{"icc_75_108756", {is(B::image_angle, 180), is(B::image_index, 5)}}},
        {{"icc_75_108758", {is(B::image_angle, 180), is(B::image_index, 1)}}},
        {{"icc_203_130958", {is(B::image_index, 1), is(B::image_xscale, -1)}}},
        {{"icc_231_135688", {is(B::image_angle, 180), is(B::y, kKeyedRow - 1)}}},
        {{"icc_96_124051", {is(B::y, kKeyedRow - 8)}}},
        // markers
        {{"icc_229_135347", {faces(ObjectId::objMarkedSceneTalker)}}},
        {{"icc_201_130893", {faces(ObjectId::objPropUseScene)}}},
        {{"icc_229_135350", {}}, {faces_point(328, 164)}},
        // the enemy's sprite from global #54, and its ammunition
        {{"icc_19_105811", {is(B::sprite_index, kGroupsCallerSprite), is(V::ammo, 15)}}},
        // panels and rectangle tables
        {{"icc_225_135229", panel(128, 456)}, {slots({V::rect_left, V::rect_top, V::rect_right, V::rect_bottom})}},
        {{"icc_225_135230", panel(520, 456)}},
        {{"icc_225_135231", panel(584, 456)}},
        {{"icc_80_109123", {is(V::spawn_block_count, 2)}},
         {slots(kRectangleOrder), elements(V::spawn_block_left, {32, 160}), elements(V::spawn_block_top, {192, 96}),
          elements(V::spawn_block_right, {168, 456}), elements(V::spawn_block_bottom, {392, 520})}},
        {{"icc_74_108818", {is(V::spawn_block_count, 2)}},
         {slots(kRectangleOrder), elements(V::spawn_block_left, {32, 192}), elements(V::spawn_block_top, {64, 32}),
          elements(V::spawn_block_right, {192, 1000}), elements(V::spawn_block_bottom, {448, 480})}},
        {{"icc_75_108819",
          {is(V::spawn_block_count, 1), is(V::spawn_block_left, 32), is(V::spawn_block_right, 1000),
           is(V::spawn_block_top, 32), is(V::spawn_block_bottom, 480)}},
         {slots(kRectangleOrder), plain(V::spawn_block_left), plain(V::spawn_block_right), plain(V::spawn_block_top),
          plain(V::spawn_block_bottom)}},
        // exits to a fixed or neighbouring room
        {{"icc_313_106284", join({target(RoomId::room_314)}, shift(0, 0))}, {slots(kTargetShift)}},
        {{"icc_58_106284", join({target(RoomId::room_62)}, shift(0, 0))}, {slots(kTargetShift)}},
        {{"icc_314_106285", join({target(RoomId::room_313)}, shift(0, 0))}, {slots(kTargetShift)}},
        {{"icc_62_106285", join({target(RoomId::room_58)}, shift(0, 0))}, {slots(kTargetShift)}},
        {{"icc_315_106881", join({target(RoomId::room_316)}, shift(0, 460))}, {slots(kShiftTarget)}},
        {{"icc_69_106881", join({target(RoomId::room_70)}, shift(0, 460))}, {slots(kShiftTarget)}},
        {{"icc_197_130635", join({target(RoomId::room_198)}, shift(-32, 560))}, {slots(kShiftTarget)}},
        {{"icc_316_107596", join({is(B::sprite_index, 1512), target(RoomId::room_317)}, shift(0, 160))},
         {slots(kShiftTarget)}},
        {{"icc_70_107596", join({is(B::sprite_index, 1512), target(RoomId::room_71)}, shift(0, 160))},
         {slots(kShiftTarget)}},
        {{"icc_317_107593", join({is(B::sprite_index, 1512), target(RoomId::room_315)}, shift(0, -604))},
         {slots(kShiftTarget)}},
        {{"icc_71_107593", join({is(B::sprite_index, 1512), target(RoomId::room_69)}, shift(0, -604))},
         {slots(kShiftTarget)}},
        {{"icc_226_134654", join({next_room()}, shift(384, 0))}, {slots(kTargetShift)}},
        {{"icc_194_129602", join({next_room()}, shift(0, 0))}, {slots(kTargetShift)}},
        {{"icc_363_129602", join({previous_room()}, walk(0, 0, 0, 0))}, {slots(kTargetStepShift)}},
        {{"icc_195_130663", join({next_room()}, walk(-2, 0, 640, -96))}, {slots(kTargetShiftStep)}},
        // scaled exits
        {{"icc_227_135223", join({is(B::image_yscale, 4), next_room()}, walk(1, 0, -800, 0))},
         {slots(kStepShiftTarget)}},
        {{"icc_230_135223", join({is(B::image_yscale, 4), previous_room()}, walk(-1, 0, 800, 0))},
         {slots(kStepShiftTarget)}},
        {{"icc_383_135606", join({is(B::image_xscale, 4), target(RoomId::room_231)}, walk(0, -1, -476, 410))},
         {slots(kStepShiftTarget)}},
        {{"icc_230_135606", join({is(B::image_xscale, 4), next_room()}, walk(0, -1, -476, 410))},
         {slots(kStepShiftTarget)}},
        {{"icc_198_130857",
          {is(B::image_xscale, 2), next_room(), is(V::move_dx, 0), is(V::move_dy, -2), is(V::entry_offset_x, 0)}},
         {from_bottom(V::entry_offset_y), slots(kStepShiftTarget)}},
        {{"icc_298_139836", join({is(B::image_yscale, 1), target(RoomId::room_190)}, walk(-1, 0, 0, 0))},
         {slots(kStepShiftTarget)}},
        // exits that stretch up to the wall
        {{"icc_76_108812", join({is(B::image_yscale, kProbeYMinus8), next_room()}, walk(-2, 0, -16, -96))},
         {slots(kStepTargetShift)}},
        {{"icc_74_108813", join({is(B::image_yscale, kProbeYMinus8), previous_room()}, walk(2, 0, 16, 96))},
         {slots(kStepTargetShift)}},
        {{"icc_74_108815", join({is(B::image_yscale, kProbeYMinus8), next_room()}, walk(2, 0, -936, 0))},
         {slots(kStepTargetShift)}},
        // exits chosen by the mode, and one that moves its instance
        {{"icc_231_135741", join({is(B::image_xscale, 3)}, walk(0, 1, 476, -410))},
         {slots({V::move_dy, V::move_dx, V::entry_offset_x, V::entry_offset_y, V::target_room}),
          mode_target(groups_previous(), groups_fixed(RoomId::room_383))}},
        {{"icc_229_135339", join({is(B::image_yscale, 3)}, walk(1, 0, -600, 96))},
         {slots({V::target_room, V::entry_offset_x, V::entry_offset_y, V::move_dx, V::move_dy}),
          mode_target(groups_next(), groups_fixed(RoomId::room_382))}},
        {{"icc_198_130811",
          join({is(B::y, kKeyedRow + 72), is(B::image_angle, 180), previous_room()}, shift(32, -560))},
         {placed_x_plus(64), slots(kTargetShift)}},

        // --- the second group ---
        // route markers
        {{"icc_75_139890", route(90, 2)}, {slots({V::aim_direction, V::marker_mode})}},
        {{"icc_75_139892", route(270, 1)}},
        {{"icc_75_139889", route(90, 0)}},
        {{"icc_75_139885", route(90, 1)}},
        {{"icc_75_139887", route(270, 2)}},
        {{"icc_75_139886", route(180, 0)}},
        {{"icc_75_139893", route(0, 0)}},
        // frames, angles, directions and sprites
        {{"icc_75_108773", frame_angle(1, -90)}},
        {{"icc_293_139580", frame_angle(2, 4)}},
        {{"icc_58_105792", frame_angle(1, 180)}},
        {{"icc_295_139067", frame_angle(5, 90)}},
        {{"icc_295_139071", frame_angle(4, 300)}},
        {{"icc_295_139072", frame_angle(2, 350)}},
        {{"icc_295_139073", frame_angle(1, 5)}},
        {{"icc_295_139063", frame_angle(3, 45)}},
        {{"icc_295_139064", frame_angle(2, 5)}},
        {{"icc_295_139065", frame_angle(2, 93)}},
        {{"icc_247_136761", frame_angle(1, 270)}},
        {{"icc_293_139581", {is(B::image_angle, 225), is(B::image_index, 3)}}},
        {{"icc_295_139437", {is(B::image_angle, 185), is(B::image_index, 1)}}},
        {{"icc_296_139558", {is(B::image_angle, 15), is(B::image_index, 1)}}},
        {{"icc_295_139436", {is(B::image_angle, -2)}}},
        {{"icc_128_123218", {is(B::image_angle, -40)}}},
        {{"icc_296_139561", {is(B::direction, 45)}}},
        {{"icc_128_123229", {is(B::direction, 315)}}},
        {{"icc_75_140032", {is(B::sprite_index, 1551)}}},
        {{"icc_296_139575", {is(B::sprite_index, 3679)}}},
        {{"icc_95_141142", {is(B::sprite_index, 99)}}},
        {{"icc_88_109837", {is(B::sprite_index, 75)}}},
        {{"icc_295_139547", {is(B::sprite_index, 3679), is(B::direction, 90)}}},
        {{"icc_295_139546", {is(B::direction, 270), is(B::sprite_index, 3678)}}},
        {{"icc_296_139564", {is(B::direction, 90), is(B::sprite_index, 3678)}}},
        {{"icc_130_124085", {is(B::image_angle, 270), is(B::sprite_index, 68)}}},
        {{"icc_75_108808", {is(B::solid, 0), is(B::image_angle, 1)}}},
        {{"icc_75_108762", {is(B::image_angle, 90)}}, {placed_x_plus(-1)}},
        // random tilts and turns, a prop facing a point
        {{"icc_295_139041", {within(B::image_angle, -40, kGroupsAboveZero)}}},
        {{"icc_296_139352", {is(B::image_index, 1), within(B::image_angle, 265, 275)}}},
        {{"icc_194_130121", {within(B::image_angle, 265, 275)}}},
        {{"icc_297_139640", {}}, {faces_point(320, 0)}},
        // dialogue counts, barriers, the id handed to the pursuer
        {{"icc_251_137100", {is(V::talk_count, 8)}}},
        {{"icc_255_137105", {is(V::talk_count, 4)}}},
        {{"icc_14_102040", {is(V::one_way, 1)}}},
        {{"icc_289_137625", {}}, {pursuer_holds(137625)}},
        // panels and the thirteen rectangles
        {{"icc_251_137093", panel(192, 256)}},
        {{"icc_134_123949", panel(680, 328)}},
        {{"icc_134_123950", panel(424, 160)}},
        {{"icc_134_123951", panel(424, 424)}},
        {{"icc_135_123947", panel(520, 488)}},
        {{"icc_112_114472", {is(V::spawn_block_count, 13)}},
         {slots(kRectangleOrder),
          elements(V::spawn_block_left, {0, 72, 296, 448, 768, 160, 416, 608, 416, 160, 256, 160, 448}),
          elements(V::spawn_block_top, {0, 576, 768, 704, 0, 0, 72, 72, 352, 160, 264, 352, 576}),
          elements(V::spawn_block_right, {72, 296, 448, 776, 800, 672, 520, 680, 520, 328, 328, 328, 680}),
          elements(V::spawn_block_bottom, {800, 800, 800, 800, 800, 72, 264, 488, 488, 264, 352, 488, 616})}},
        // exits to a fixed room, the walk step first
        {{"icc_289_138228", join({target(RoomId::room_292)}, walk(1, 0, -544, 144))}, {slots(kStepShiftTarget)}},
        {{"icc_291_138226", join({target(RoomId::room_289)}, walk(-1, 0, 540, -148))}, {slots(kStepShiftTarget)}},
        {{"icc_292_139609", join({target(RoomId::room_297)}, walk(0, 1, 0, -640))}, {slots(kStepShiftTarget)}},
        // exits to a fixed room, the shift first: the two sets of the level
        {{"icc_368_139397", join({target(RoomId::room_369)}, walk(1, 0, -644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_368_139399", join({target(RoomId::room_371)}, walk(0, 1, 0, -484))}, {slots(kShiftStepTarget)}},
        {{"icc_293_139407", join({target(RoomId::room_292)}, walk(-1, 0, 644, 80))}, {slots(kShiftStepTarget)}},
        {{"icc_293_139397", join({target(RoomId::room_294)}, walk(1, 0, -644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_293_139399", join({target(RoomId::room_296)}, walk(0, 1, 0, -484))}, {slots(kShiftStepTarget)}},
        {{"icc_369_139401", join({target(RoomId::room_370)}, walk(0, 1, 0, -494))}, {slots(kShiftStepTarget)}},
        {{"icc_369_139402", join({target(RoomId::room_368)}, walk(-1, 0, 644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_294_139401", join({target(RoomId::room_295)}, walk(0, 1, 0, -494))}, {slots(kShiftStepTarget)}},
        {{"icc_294_139402", join({target(RoomId::room_293)}, walk(-1, 0, 644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_370_139403", join({target(RoomId::room_371)}, walk(-1, 0, 644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_370_139404", join({target(RoomId::room_369)}, walk(0, -1, 0, 496))}, {slots(kShiftStepTarget)}},
        {{"icc_295_139403", join({target(RoomId::room_296)}, walk(-1, 0, 644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_295_139404", join({target(RoomId::room_294)}, walk(0, -1, 0, 496))}, {slots(kShiftStepTarget)}},
        {{"icc_371_139398", join({target(RoomId::room_370)}, walk(1, 0, -644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_371_139405", join({target(RoomId::room_368)}, walk(0, -1, 0, 484))}, {slots(kShiftStepTarget)}},
        {{"icc_296_139398", join({target(RoomId::room_295)}, walk(1, 0, -644, 0))}, {slots(kShiftStepTarget)}},
        {{"icc_296_139405", join({target(RoomId::room_293)}, walk(0, -1, 0, 484))}, {slots(kShiftStepTarget)}},
        // room 292 leads into one set or the other by the mode
        {{"icc_292_139396", walk(1, 0, -644, -80)},
         {slots(kShiftStepTarget), mode_target(groups_fixed(RoomId::room_293), groups_fixed(RoomId::room_368))}},
        // exits to a neighbouring room
        {{"icc_134_122538", join({is(B::image_angle, -90), next_room()}, shift(0, 0))}, {slots(kShiftTarget)}},
        {{"icc_135_123879", join({is(B::image_angle, -90), previous_room()}, shift(0, 0))}, {slots(kShiftTarget)}},
        {{"icc_251_137074", join({previous_room()}, walk(1, 0, 0, 0))}, {slots(kStepShiftTarget)}},
        // exits that stretch to the right
        {{"icc_127_122536", join({is(B::image_xscale, kProbeX2), next_room()}, walk(0, -2, 0, 0))},
         {slots(kStepShiftTarget)}},
        {{"icc_128_122537", join({is(B::image_xscale, kProbeX2), previous_room()}, walk(0, 2, 0, 0))},
         {slots(kStepShiftTarget)}},
        {{"icc_88_122539", join({is(B::image_xscale, kProbeX2), next_room()}, walk(0, 2, 0, 0))},
         {slots(kStepShiftTarget)}},
        {{"icc_130_122540", join({is(B::image_xscale, kProbeX2), previous_room()}, walk(0, -2, 0, 0))},
         {slots(kStepShiftTarget)}},
    };
    return rows;
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Doubles as the test for belonging to these groups: a null result means that the body has its
// expectations elsewhere, and the callers use it to skip such keys.
const GroupRow* group_row(const std::string& body)
{
    // A linear search that stops at the first match, so a second row for the same body would never
    // be used. The count of rows in the table test guards against that.
    for (const GroupRow& row : group_rows())
        if (body == row.row.body) return &row;
    return nullptr;
}

// Turns an expected target into a room number, seen from the room in which the body ran. The
// result is a double because it is compared with the number held in a script variable.
double groups_target_room(const GroupsTarget& target, int32_t room)
{
    switch (target.kind) {
    case GroupsTarget::Kind::Next:
        return neighbour(room, 1);
    case GroupsTarget::Kind::Previous:
        return neighbour(room, -1);
    case GroupsTarget::Kind::Fixed:
        break;
    }
    // Reached for Fixed, which leaves the switch by its break. For room 292 in mode 0 the row
    // gives room_293, and the index of that room is returned whatever room is current.
    return ToIndex(target.room);
}

// Checks what the shared rows cannot say.
void check_extras(int32_t room, int32_t id, const GroupRow& row, double mode)
{
    // Hundreds of keys pass through this one function in three modes, so the text added to each
    // failure has to name the body, room, instance and mode; the failing source line alone would
    // not say which key was meant.
    const std::string where = std::string(row.row.body) + " at room " + std::to_string(room) + ", instance " +
                              std::to_string(id) + ", mode " + std::to_string(mode);
    GMLInstance* self = placed_instance(id);
    // A failed ASSERT returns from this helper only. The caller goes on to the next key, while the
    // remaining extras of this row are left out.
    ASSERT_NE(self, nullptr) << where;
    // The position is read after the room was entered, so it already includes any move made by the
    // body. FacesPoint and FromBottom are measured from there, and PlacedXPlus compares this x
    // with the placed one.
    const double x = gml::script::get(self, B::x);
    const double y = gml::script::get(self, B::y);
    for (const Extra& extra : row.extras) {
        // Gives the address of the variable's slot in this instance, not a copy of its value.
        // SlotOrder depends on that, because it compares the addresses themselves.
        auto slot_of = [self](V variable) { return gml::instance_user_slot(self, ToIndex(variable)); };
        switch (extra.kind) {
        case Extra::Kind::FacesPoint:
            // Exact equality is fitting here, since the expected angle comes from the engine's own
            // point_direction with the same start and end point, leaving no rounding difference to
            // allow for.
            EXPECT_EQ(gml::script::get(self, B::image_angle), gml::point_direction(x, y, extra.a, extra.b)) << where;
            break;
        case Extra::Kind::FromBottom:
            // The height is taken from the engine's room_height global at the time of the test, so
            // the expectation follows the room that is current. GroupsTallRoom tests the same rule
            // with known numbers.
            EXPECT_EQ(gml::value_number(slot_of(extra.variable)), gml::value_number(&gml::room_height_global()) - y)
                << where;
            break;
        case Extra::Kind::ModeTarget: {
            // For icc_292_139396 this expects room 293 in mode 0 and room 368 in mode 1. In mode 2
            // the tag has to be Undefined: reading the slot as a number could not tell an unset
            // variable from one that holds a number.
            gml::GMLValue* target = slot_of(V::target_room);
            if (mode == 0 || mode == 1)
                EXPECT_EQ(gml::value_number(target), groups_target_room(mode == 0 ? extra.normal : extra.hard, room))
                    << where;
            else EXPECT_EQ(gml::value_tag(target), gml::ValueTag::Undefined) << where << ": left unset";
            break;
        }
        case Extra::Kind::Elements: {
            gml::GMLValue* slot = slot_of(extra.variable);
            // The tag has to be tested before the payload is followed, because the node and array
            // pointers have a meaning only for an array value.
            ASSERT_EQ(gml::value_tag(slot), gml::ValueTag::Array) << where;
            // Equal sizes are required before the loop, so that value_element is not asked for an
            // index past the end and a table with surplus entries cannot pass on its first ones.
            ASSERT_EQ(slot->payload.node->payload.array->Size(), extra.elements.size()) << where;
            for (uint32_t i = 0; i < extra.elements.size(); ++i)
                EXPECT_EQ(gml::value_number(gml::value_element(slot, i)), extra.elements[i])
                    << where << ", variable " << ToIndex(extra.variable) << "[" << i << "]";
            break;
        }
        case Extra::Kind::Plain:
            // Tells a body that writes a plain number from one that writes an array with a single
            // element. The row of icc_75_108819 has a count of 1 and expects its four edges to be
            // plain numbers; their values are listed among its shared effects.
            EXPECT_EQ(gml::value_tag(slot_of(extra.variable)), gml::ValueTag::Real)
                << where << ", variable " << ToIndex(extra.variable);
            break;
        case Extra::Kind::PlacedXPlus:
            // keyed_x gives the x at which this key was placed in this room. For icc_198_130811
            // the instance must stand 64 pixels to the right of it, for icc_75_108762 one pixel to
            // the left.
            EXPECT_EQ(x, keyed_x(room, id) + extra.a) << where;
            break;
        case Extra::Kind::SlotOrder: {
            // A variable the body left unset (a mode-dependent target in mode 2) has no place.
            std::vector<V> written;
            // With the order of icc_229_135339, target_room comes first; in mode 2 it is dropped
            // and the comparison starts at entry_offset_x, leaving four variables and three pairs.
            for (V variable : extra.order)
                if (gml::value_tag(slot_of(variable)) != gml::ValueTag::Undefined) written.push_back(variable);
            // Compares neighbours only, which is enough because the relation carries over from
            // pair to pair. Starting at 1 also means that a list with fewer than two written
            // variables has nothing to compare.
            for (size_t i = 1; i < written.size(); ++i)
                EXPECT_LT(slot_of(written[i - 1]), slot_of(written[i]))
                    << where << ": variable " << ToIndex(written[i - 1]) << " is written before "
                    << ToIndex(written[i]);
            break;
        }
        case Extra::Kind::PursuerHolds: {
            // Looks at the first pursuer in the room. The world must supply one for this row,
            // which is why its absence ends the check.
            GMLInstance* pursuer = gml::script::first_instance(ObjectId::objPursuer);
            ASSERT_NE(pursuer, nullptr) << where;
            EXPECT_EQ(gml::value_number(gml::instance_user_slot(pursuer, ToIndex(V::door_id))), extra.a) << where;
            // The second half matters as much as the first: a body that wrote to the running
            // instance instead of the pursuer, or to both, would be caught by this slot no longer
            // being Undefined.
            EXPECT_EQ(gml::value_tag(gml::instance_user_slot(self, ToIndex(V::door_id))), gml::ValueTag::Undefined)
                << where << ": not its own variable";
            break;
        }
        }
    }
}

TEST(KeyedRoomsGroupsTable, EveryBodyOfBothGroupsHasARowAndEveryKeyTheyList)
{
    // Pairs a group's registration table with the sizes it is expected to have. The numbers are
    // written out by hand, so a body or key dropped from a table cannot lower the expectation
    // along with it.
    struct Group {
        const char* name;
        // A span lets one loop walk both tables although they are arrays of different lengths.
        std::span<const qwv2::creation_code::BodyCode> bodies;
        int bodyCount;
        int keyCount;
    };
    // The same key counts, 127 and 246, return in the total at the end of the test that enters the
    // rooms, so a change to either group has to be made in both places.
    const Group groups[] = {{"first", qwv2::creation_code::kFirstGroupBodies, 60, 127},
                            {"second", qwv2::creation_code::kSecondGroupBodies, 77, 246}};
    for (const Group& group : groups) {
        int keys = 0;
        for (const qwv2::creation_code::BodyCode& entry : group.bodies) {
            const std::string body = body_name(entry.body);
            // EXPECT and not ASSERT, so that one run reports each body lacking a row instead of
            // stopping at the first.
            EXPECT_NE(group_row(body), nullptr) << body;
            // These groups come with all their keys: the level data gives no more.
            EXPECT_EQ(instance_keys_of(entry.body), kCreationCodeBodies[static_cast<int>(entry.body)].keyCount) << body;
            // Sums keys over bodies, because one body may serve many instances. That is how 60
            // bodies come to 127 keys and 77 bodies to 246.
            keys += instance_keys_of(entry.body);
        }
        EXPECT_EQ(static_cast<int>(group.bodies.size()), group.bodyCount) << group.name;
        EXPECT_EQ(keys, group.keyCount) << group.name;
    }
    // The loop above shows that each body has a row; the exact total of 137 adds that there is no
    // row left over, be it a duplicate or one for a body outside the two groups.
    EXPECT_EQ(group_rows().size(), 60u + 77u);
    // One body for twelve instances in four rooms.
    std::set<int32_t> rooms;
    int keys = 0;
    // Counts the instances and collects their rooms separately: the set keeps each room once, so
    // twelve keys shrink to the four rooms listed below.
    for (const InstanceCodeKey& key : kInstanceCodeKeys)
        if (body_name(key.body) == "icc_71_107541") {
            rooms.insert(ToIndex(key.room));
            ++keys;
        }
    EXPECT_EQ(keys, 12);
    EXPECT_EQ(rooms, (std::set<int32_t>{71, 175, 317, 346}));
}

class GroupsKeyedRooms : public KeyedRoomsWorld {
protected:
    // Enters the room as the game does, global #54 holding the enemy sprite.
    static bool EnterGroupsRoom(int32_t room)
    {
        // Has to happen before Enter, because icc_19_105811 reads the global while the room is
        // being entered. Setting it here each time also undoes what an earlier test step may have
        // left in it.
        SetGlobal(GlobalSlot::caller_sprite, kGroupsCallerSprite);
        return Enter(room);
    }
};

TEST_F(GroupsKeyedRooms, EveryKeyShowsItsBodysEffectInEveryMode)
{
    // Counts the keys that were really looked at. Without it, a lookup that found nothing would
    // skip the whole loop and the test would still pass.
    int checked = 0;
    for (double mode : {0.0, 1.0, 2.0}) {
        for (int32_t room : keyed_rooms()) {
            bool groups = false;
            // A first pass over the keys decides whether the room holds a body of these groups, so
            // that rooms without one are not entered at all.
            for (const InstanceCodeKey& key : kInstanceCodeKeys)
                groups = groups || (ToIndex(key.room) == room && group_row(body_name(key.body)));
            if (!groups) continue;
            // The mode has to be in place before the room is entered, since the exits choose their
            // target while their creation code runs. Changing it afterwards would have no effect
            // on the variables tested below.
            SetGlobal(GlobalSlot::hard_mode, mode);
            // Stops the whole test on failure, because the checks that follow would otherwise look
            // at instances of whatever room was left current.
            ASSERT_TRUE(EnterGroupsRoom(room)) << "room " << room << " finishes its change";
            ASSERT_EQ(gml::script::current_room(), room);
            for (const InstanceCodeKey& key : kInstanceCodeKeys) {
                if (ToIndex(key.room) != room) continue;
                const GroupRow* row = group_row(body_name(key.body));
                if (!row) continue;  // other blocks have tables of their own
                // The shared effects are tested first and the row's extras second. Both read the
                // state left by this one entry and neither runs the body again.
                check_key(room, key.instanceId, row->row, mode);
                check_extras(room, key.instanceId, *row, mode);
                ++checked;
            }
        }
    }
    // Three modes times 373 keys make 1119 checks. Fewer means that keys were skipped, for example
    // because a body name no longer matches its row.
    EXPECT_EQ(checked, 3 * (127 + 246));
}

TEST_F(GroupsKeyedRooms, TheRandomAnglesDifferPerInstance)
{
    SetGlobal(GlobalSlot::hard_mode, 0);
    ASSERT_TRUE(EnterGroupsRoom(ToIndex(RoomId::room_295)));
    std::set<double> angles;
    // The set merges equal angles, so its size is the number of different tilts among these four
    // instances.
    for (int32_t id : {139041, 139042, 139045, 139047}) angles.insert(gml::script::get(Placed(id), B::image_angle));
    // Asks for at least two different angles, not four, because independent draws may coincide now
    // and then. A tilt drawn once and shared by the instances would give a size of 1 and fail.
    EXPECT_GT(angles.size(), 1u) << "each instance draws its own tilt";
}

TEST_F(GroupsKeyedRooms, TheEnemySpriteCarriesItsRowsAmmunition)
{
    struct Case {
        double sprite;
        double ammo;  // -1: no row, the ammunition is left as it was (unset)
    };
    // Sprite 533 expects a written 0 and sprite 99 expects no write at all. The two cases together
    // keep "no ammunition" apart from "no row for this sprite".
    for (const Case c : {Case{201, 15}, Case{533, 0}, Case{1500, 24}, Case{99, -1}}) {
        SetGlobal(GlobalSlot::caller_sprite, c.sprite);
        // Calls Enter directly, because EnterGroupsRoom would put sprite 201 back into the global
        // and turn each case into the first one.
        ASSERT_TRUE(Enter(ToIndex(RoomId::room_19)));
        GMLInstance* enemy = Placed(105811);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(gml::script::get(enemy, B::sprite_index), c.sprite);
        gml::GMLValue* ammo = gml::instance_user_slot(enemy, ToIndex(V::ammo));
        // A negative ammo is the marker for the missing row, so the tag is tested instead of a
        // number.
        if (c.ammo < 0) EXPECT_EQ(gml::value_tag(ammo), gml::ValueTag::Undefined) << "sprite " << c.sprite;
        else EXPECT_EQ(gml::value_number(ammo), c.ammo) << "sprite " << c.sprite;
    }
}

// --- the stretch loops -------------------------------------------------------------

// The keys of the groups' stretching exits, with their room.
std::vector<InstanceCodeKey> groups_stretching_keys()
{
    // Collects keys and not bodies: a body used in a room and in its copy appears once for each,
    // and the tests enter both rooms.
    std::vector<InstanceCodeKey> keys;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) {
        const std::string body = body_name(key.body);
        // Both conditions are needed. exit_probe yields a probe only for bodies that stretch, and
        // group_row keeps out stretching bodies that belong to other groups.
        if (group_row(body) && exit_probe(body)) keys.push_back(key);
    }
    return keys;
}

TEST_F(GroupsKeyedRooms, AWallAlreadyAtTheProbeKeepsTheScale)
{
    // Every stretching exit run again with a wall moved onto its probe.
    int probed = 0;
    for (const InstanceCodeKey& key : groups_stretching_keys()) {
        const std::string body = body_name(key.body);
        // Each key starts from a newly entered room, so a wall created for an earlier exit cannot
        // touch the probe of the next one.
        ASSERT_TRUE(EnterGroupsRoom(ToIndex(key.room)));
        GMLInstance* exit = Placed(key.instanceId);
        ASSERT_NE(exit, nullptr);
        const ExitProbe* probe = exit_probe(body);
        // The probe's offset shows the direction of the stretch: a horizontal offset means that
        // the exit grows in width, otherwise it grows in height.
        const B scale = probe->dx != 0 ? B::image_xscale : B::image_yscale;
        // Entering the room has already run the body once and stretched the exit. The scale goes
        // back to 1 so that the second run below starts as a first one would.
        gml::script::set(exit, scale, 1);
        // The wall is placed at the exit's position plus the probe's offset, so the condition for
        // stopping holds before the first step. It must exist before the body is run again.
        Create(ObjectId::objWall, gml::script::get(exit, B::x) + probe->dx, gml::script::get(exit, B::y) + probe->dy);
        // Finds the body's function in whichever of the two tables lists it. The arrays have
        // different types, so both are turned into spans explicitly to give the braced list one
        // element type.
        for (const auto& table :
             {std::span<const qwv2::creation_code::BodyCode>(qwv2::creation_code::kFirstGroupBodies),
              std::span<const qwv2::creation_code::BodyCode>(qwv2::creation_code::kSecondGroupBodies)})
            for (const qwv2::creation_code::BodyCode& entry : table)
                if (entry.body == key.body) entry.code(exit, exit);
        // One step of the loop would already raise the scale above 1, so the exact value shows
        // that the wall is tested before growing and not after.
        EXPECT_EQ(gml::script::get(exit, scale), 1) << body << " at room " << ToIndex(key.room);
        // The sum is enough to show a step because the stretching exits walk along one axis only:
        // (-2, 0) gives -2 and (0, 2) gives 2, so the two parts cannot cancel out.
        EXPECT_NE(gml::value_number(gml::instance_user_slot(exit, ToIndex(V::move_dx))) +
                      gml::value_number(gml::instance_user_slot(exit, ToIndex(V::move_dy))),
                  0)
            << body << ": the rest of the body runs";
        ++probed;
    }
    // Three bodies of the first group and four of the second, each with two keys, make 14. The
    // count fails if the selection of keys becomes empty or loses a body.
    EXPECT_EQ(probed, 3 * 2 + 4 * 2) << "seven stretching bodies, each in a room and its copy";
}

// Worlds whose stretching exits meet no wall, or have no shape: each room
// still finishes its change, the exit keeps its placed scale and the rest of
// its body runs.
struct GroupsShapeCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and has to differ between the cases.
    const char* name;
    WorldShape shape;
};

// Runs the inherited fixture in a changed world. The parameter interface supplies GetParam, which
// SetUp reads to choose that world.
class GroupsKeyedRoomsShaped : public GroupsKeyedRooms, public ::testing::WithParamInterface<GroupsShapeCase> {
protected:
    void SetUp() override
    {
        // Assigned before the base SetUp, so that the world is set up with this shape. In the
        // reverse order the parameter would come too late for it.
        Shape() = GetParam().shape;
        GroupsKeyedRooms::SetUp();
    }
    void TearDown() override
    {
        GroupsKeyedRooms::TearDown();
        // Shape() refers to state that outlives the fixture object, so it is put back to its
        // defaults after the base has torn down its world. Left as it was, it would carry over
        // into later tests of the same process.
        Shape() = {};
    }
};

// The entry itself is the main check here: a stretch loop that waited for a wall it can never meet
// would not let the room change finish.
TEST_P(GroupsKeyedRoomsShaped, StretchingExitsKeepTheirPlacedScale)
{
    for (const InstanceCodeKey& key : groups_stretching_keys()) {
        ASSERT_TRUE(EnterGroupsRoom(ToIndex(key.room))) << "room " << ToIndex(key.room) << " finishes its change";
        GMLInstance* exit = Placed(key.instanceId);
        ASSERT_NE(exit, nullptr);
        // Both scales are tested for each exit, so no probe is needed to tell which axis the body
        // would have stretched.
        EXPECT_EQ(gml::script::get(exit, B::image_xscale), 1) << body_name(key.body);
        EXPECT_EQ(gml::script::get(exit, B::image_yscale), 1) << body_name(key.body);
        // These two cover the last statement of either order: entry_offset_y ends kStepTargetShift
        // in the first group and target_room ends kStepShiftTarget in the second. Finding both
        // written shows that the body ran to its end after the loop gave up.
        for (V written : {V::target_room, V::entry_offset_y})
            EXPECT_EQ(gml::value_tag(gml::instance_user_slot(exit, ToIndex(written))), gml::ValueTag::Real)
                << body_name(key.body) << ": variable " << ToIndex(written) << " is still written";
    }
}

// Each case takes away one of the two things a collision needs, the wall or the shape, and keeps
// the other, so a failure points to the condition that was not handled.
INSTANTIATE_TEST_SUITE_P(
    Stretch, GroupsKeyedRoomsShaped,
    ::testing::Values(GroupsShapeCase{"WithoutWalls", {.walls = false, .masks = true, .extraRooms = false}},
                      GroupsShapeCase{"WithoutMasks", {.walls = true, .masks = false, .extraRooms = false}}),
    [](const ::testing::TestParamInfo<GroupsShapeCase>& info) { return info.param.name; });

// --- another object's instance ------------------------------------------------------

TEST_F(GroupsKeyedRooms, WithoutAPursuerTheIdGoesNowhere)
{
    // Entering the room runs the body once with the world's pursuer present. That pursuer is
    // cleared below, and with it the value it was given.
    ASSERT_TRUE(EnterGroupsRoom(ToIndex(RoomId::room_289)));
    GMLInstance* self = Placed(137625);
    ASSERT_NE(self, nullptr);
    Clear(ObjectId::objPursuer);
    ASSERT_TRUE(Instances(ObjectId::objPursuer).empty());
    // Called directly, with the instance as both self and other, to repeat the body now that no
    // pursuer is left.
    icc_289_137625(self, self);
    EXPECT_EQ(gml::value_tag(gml::instance_user_slot(self, ToIndex(V::door_id))), gml::ValueTag::Undefined)
        << "nothing lands on the instance itself";
    // Made after the call on purpose. Its 0 shows that the id was not kept somewhere and handed
    // over later.
    GMLInstance* late = Create(ObjectId::objPursuer, 10, 10);
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(late, ToIndex(V::door_id))), 0)
        << "a pursuer made afterwards holds nothing";
    // The same call with a pursuer present does deliver the id, which shows that the missing
    // instance alone made the earlier call do nothing.
    icc_289_137625(self, self);
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(late, ToIndex(V::door_id))), 137625);
}

// --- room-dependent values -----------------------------------------------------------

// Room 198 taller than the others.
class GroupsTallRoom : public GroupsKeyedRooms {
protected:
    static constexpr int16_t kTallHeight = 720;

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = GroupsKeyedRooms::Options();
        // The previous callback is copied into the lambda before options.tables is overwritten.
        // The new callback can then run the old one first, and it holds no reference to the local
        // options object, which is gone by the time the tables are filled.
        options.tables = [base = options.tables](gml::ResourceDatabase& data) {
            base(data);
            // Works on a copy of the room records, so the changed height stays within this
            // fixture's world.
            std::vector<gml::RoomRecord> rooms = Rooms();
            for (gml::RoomRecord& room : rooms)
                if (room.roomIndex == ToIndex(RoomId::room_198)) room.height = kTallHeight;
            // Sets the room table again after the base has filled it, with the same room order as
            // before; only the height of room 198 differs.
            data.SetRoomTable(rooms, keyed_rooms());
        };
        return options;
    }
};

TEST_F(GroupsTallRoom, TheDistanceToTheBottomIsThisRoomsHeight)
{
    struct Case {
        RoomId room;
        double height;
    };
    // Two rooms of different heights tell a body that reads the current room's height from one
    // with a fixed number: 720 - kKeyedRow is expected in room 198 and kKeyedRoomHeight -
    // kKeyedRow in room 197.
    for (const Case c : {Case{RoomId::room_198, kTallHeight}, Case{RoomId::room_197, kKeyedRoomHeight}}) {
        ASSERT_TRUE(EnterGroupsRoom(ToIndex(c.room)));
        GMLInstance* exit = Placed(130857);
        if (c.room == RoomId::room_198) {
            ASSERT_NE(exit, nullptr);
            EXPECT_EQ(gml::value_number(gml::instance_user_slot(exit, ToIndex(V::entry_offset_y))),
                      c.height - kKeyedRow);
        } else {
            // Room 197 holds another keyed exit; run the same body there.
            GMLInstance* other = Placed(130635);
            ASSERT_NE(other, nullptr);
            // The exit's own body has already set entry_offset_y to 560 on entry. This call
            // overwrites it, so the value read next comes from icc_198_130857 running in room 197.
            icc_198_130857(other, other);
            EXPECT_EQ(gml::value_number(gml::instance_user_slot(other, ToIndex(V::entry_offset_y))),
                      c.height - kKeyedRow);
        }
    }
}

TEST_F(GroupsKeyedRooms, NeighbourExitsAtTheEndsOfTheOrderAndInACopy)
{
    const std::vector<int32_t> order = keyed_rooms();
    // The last room of the order leads to the first; the first leads back to 0.
    ASSERT_TRUE(EnterGroupsRoom(order.back()));
    // An exit is created by hand because the body is tested in a room that has no key for it; the
    // body needs only an instance to write its variables to.
    GMLInstance* probe = Create(ObjectId::objLevelExitTrigger, 500, 500);
    icc_226_134654(probe, probe);
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(probe, ToIndex(V::target_room))), order.front());
    ASSERT_TRUE(EnterGroupsRoom(order.front()));
    probe = Create(ObjectId::objLevelExitTrigger, 500, 500);
    // The two ends are not treated alike: the step forward from the last room wraps to the first,
    // while the step back from the first gives 0 and not the last room.
    icc_135_123879(probe, probe);
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(probe, ToIndex(V::target_room))), 0);

    // A run-time copy of room 127 runs room 127's bodies; it is in no order.
    Value source(ToIndex(RoomId::room_127)), copy;
    gml::room_duplicate(copy.out(), source);
    // The copy's number is known only at run time, so it is tested to be positive before it is
    // cast and entered.
    ASSERT_GT(copy.Number(), 0);
    ASSERT_TRUE(EnterGroupsRoom(static_cast<int32_t>(copy.Number())));
    // The copied instance is found under the id it has in room 127, so the key's id serves for
    // both rooms.
    GMLInstance* exit = Placed(122536);
    ASSERT_NE(exit, nullptr);
    // A neighbour is looked up in the room order, where the copy has no place, so the exit
    // receives -1 instead of the room that follows 127.
    EXPECT_EQ(gml::value_number(gml::instance_user_slot(exit, ToIndex(V::target_room))), -1);
    EXPECT_EQ(gml::script::get(exit, B::image_xscale), kProbeX2) << "its wall came with the copy";
}

}  // namespace
}  // namespace keyedrooms
