/*
 * Sets up placed instances as a room makes them, each body passing its own constants to a shared
 * template that does the writing. The simple bodies set sprite, angle, frame or position on the
 * instance; the exits store a target room, a shift for the arriving player and often a walk step.
 * Where the order of an exit's writes matters to its body, it is spelled out as a list of steps,
 * and the local helpers hold the orders that several exits share. Nothing is returned: the results
 * stay on the instance for later code to read.
 */
#include "Software/Code/level/creation_code/FirstGroupBodies.h"

#include "Software/Code/level/creation_code/OrderedExits.h"
#include "Software/Code/level/creation_code/OrderedShapes.h"
#include "Software/Code/level/creation_code/SpawnRectangles.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;
using Step = qwv2::creation_code::ExitStep;
using B = gml::script::Builtin;

namespace {

// An exit that hands over a shift: target_room, then entry_offset_x and _y.
template <ExitTarget To, auto DX, auto DY>
void first_group_exit(GMLInstance* self, GMLInstance* other)
{
    // With setsMove off the row asks for no walk step, unlike the scaled and stretch exits below,
    // which list move_dx and move_dy among their steps.
    exit_body<ExitRow{.target = To, .entryX = fixed(DX), .entryY = DY, .setsMove = false}>(self, other);
}

// The same with the target written last, after a sprite when one is given.
template <ExitTarget To, auto DX, auto DY>
void first_group_exit_target_last(GMLInstance* self, GMLInstance* other)
{
    // The steps listed are the ones this exit asks for: move_dx and move_dy are absent, so a walk
    // step given here would have no step to write it. The vertical shift goes through shift(),
    // while the horizontal one is passed as a plain number.
    ordered_exit_body<OrderedExit{
        .order = {Step::entry_x, Step::entry_y, Step::target}, .target = To, .entryX = DX, .entryY = shift(DY)}>(self,
                                                                                                                 other);
}
template <ExitTarget To, auto DY>
void first_group_sprite_exit(GMLInstance* self, GMLInstance* other)
{
    // The sprite comes first so that the target stays the last write. The horizontal shift is
    // fixed at 0, which leaves DY as the only offset a caller chooses.
    set_sprite(self, sprite_1512);
    first_group_exit_target_last<To, 0, DY>(self, other);
}

// A scaled exit: the scale, the walk step and shift, then the target.
constexpr OrderedExit first_group_scaled_order(OrderedExit exit)
{
    // Replaces whatever order the caller's exit holds, so callers give only target, step and
    // shift. The exit is taken by value and the function is constexpr, so the result can serve as
    // a template argument.
    exit.order = {Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y, Step::target};
    return exit;
}
template <BuiltinSet Scale, OrderedExit Exit>
void first_group_scaled_exit(GMLInstance* self, GMLInstance* other)
{
    // The scale is applied before any exit step. An exit that needs its scale written afterwards,
    // as icc_229_135339 does, has to spell out its own sequence.
    apply_builtin(self, Scale);
    ordered_exit_body<first_group_scaled_order(Exit)>(self, other);
}

// An exit that stretches up to the wall above: the walk step (move_dy 0),
// the target, the stretch loop probing 8 pixels above, then the shift.
template <ExitTarget To, auto Step, auto DX, auto DY>
void first_group_stretch_exit(GMLInstance* self, GMLInstance* other)
{
    // Two meanings of Step meet here: before :: the compiler looks only for types and namespaces,
    // so Step::move_dx names the ExitStep alias, while the bare Step given to moveDx is the
    // template parameter. The stretch step stands before the entry shift, and probeY is negative
    // because y grows downward, so -8 looks above the instance.
    ordered_exit_body<OrderedExit{
        .order = {Step::move_dx, Step::move_dy, Step::target, Step::stretch, Step::entry_x, Step::entry_y},
        .target = To,
        .moveDx = Step,
        .entryX = DX,
        .entryY = shift(DY),
        .probeY = -8}>(self, other);
}

}  // namespace

// --- sprites, angles and frames -------------------------------------------------------

void icc_58_106021(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_201)>(s, o); }
void icc_79_108955(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_1550)>(s, o); }
void icc_58_105981(GMLInstance* s, GMLInstance* o) { angle_body<0>(s, o); }
void icc_20_102200(GMLInstance* s, GMLInstance* o) { angle_body<-15>(s, o); }
void icc_62_106289(GMLInstance* s, GMLInstance* o) { angle_body<80>(s, o); }
void icc_195_130471(GMLInstance* s, GMLInstance* o) { angle_body<268>(s, o); }
void icc_197_130656(GMLInstance* s, GMLInstance* o) { angle_body<295>(s, o); }
void icc_79_108966(GMLInstance* s, GMLInstance* o) { angle_body<-180>(s, o); }
void icc_79_108967(GMLInstance* s, GMLInstance* o)
{
    // image_angle turns the drawn sprite in degrees, counterclockwise, so 270 is a quarter turn
    // clockwise. The angle is listed before the sprite here.
    builtins_body<assign(B::image_angle, 270), sprite(sprite_1550)>(s, o);
}
void icc_79_108968(GMLInstance* s, GMLInstance* o)
{
    builtins_body<assign(B::image_angle, 90), sprite(sprite_1687)>(s, o);
}
void icc_315_140446(GMLInstance* s, GMLInstance* o)
{
    // Sets direction, the heading of movement, and not image_angle, so the sprite is not drawn
    // turned by this line; 270 points down the room.
    builtins_body<sprite(sprite_75), assign(B::direction, 270)>(s, o);
}
void icc_71_107541(GMLInstance* s, GMLInstance* o)
{
    builtins_body<sprite(sprite_1500), assign(B::direction, 180)>(s, o);
}
// The frame comes first and the angle second, the reverse of angle_frame_body. Both take plain
// numbers, so changing the helper without swapping the arguments still compiles and would ask for
// frame 180 at an angle of 3.
void icc_74_108631(GMLInstance* s, GMLInstance* o) { frame_angle_body<3, 180>(s, o); }
void icc_74_108648(GMLInstance* s, GMLInstance* o) { frame_angle_body<3, -90>(s, o); }
void icc_74_108632(GMLInstance* s, GMLInstance* o) { frame_angle_body<4, 180>(s, o); }
void icc_74_108633(GMLInstance* s, GMLInstance* o) { frame_angle_body<5, 180>(s, o); }
void icc_197_130657(GMLInstance* s, GMLInstance* o) { angle_frame_body<5, 1>(s, o); }
void icc_75_108755(GMLInstance* s, GMLInstance* o) { angle_frame_body<180, 4>(s, o); }
void icc_75_108756(GMLInstance* s, GMLInstance* o) { angle_frame_body<180, 5>(s, o); }
void icc_75_108758(GMLInstance* s, GMLInstance* o) { angle_frame_body<180, 1>(s, o); }
void icc_203_130958(GMLInstance* s, GMLInstance* o)
{
    // Frames count from 0, so index 1 is the second one. A horizontal scale of -1 mirrors the
    // sprite about its origin without changing its size.
    builtins_body<assign(B::image_index, 1), assign(B::image_xscale, -1)>(s, o);
}
// The move is relative to where the room places the instance: a placed y of 200 becomes 199, one
// pixel higher. Running the body twice on one instance would move it twice.
void icc_231_135688(GMLInstance* s, GMLInstance* o) { builtins_body<assign(B::image_angle, 180), add(B::y, -1)>(s, o); }
void icc_96_124051(GMLInstance* s, GMLInstance* o) { builtins_body<add(B::y, -8)>(s, o); }

// --- markers that face an object or a point ----------------------------------------

void icc_229_135347(GMLInstance* s, GMLInstance* o) { marker_body<objMarkedSceneTalker>(s, o); }
void icc_201_130893(GMLInstance* s, GMLInstance* o) { marker_body<objPropUseScene>(s, o); }
// Takes room coordinates, x 328 and y 164, where the two bodies above name an object to face.
void icc_229_135350(GMLInstance* s, GMLInstance* o) { face_point_body<328, 164>(s, o); }

// --- an enemy's sprite, and the ammunition it carries ------------------------------

void icc_19_105811(GMLInstance* s, GMLInstance*)
{
    // The sprite must be in place before the ammunition is chosen, because that choice goes by the
    // sprite. It is read from a global, so caller_sprite has to hold the wanted sprite when this
    // body runs.
    set_builtin(s, B::sprite_index, global_number(GlobalSlot::caller_sprite));
    enemy_ammo_by_sprite(s);
}

// --- panels and rectangle tables -------------------------------------------------------

void icc_225_135229(GMLInstance* s, GMLInstance* o) { rect_body<128, 456>(s, o); }
void icc_225_135230(GMLInstance* s, GMLInstance* o) { rect_body<520, 456>(s, o); }
void icc_225_135231(GMLInstance* s, GMLInstance* o) { rect_body<584, 456>(s, o); }
void icc_80_109123(GMLInstance* s, GMLInstance*)
{
    // The count is passed apart from the table and matches its rows, here 2 and 2; a rectangle
    // added to the table needs the count raised with it.
    set_spawn_rectangles(s, 2, EdgeOrder::LeftTopRightBottom, {{32, 168, 192, 392}, {160, 456, 96, 520}});
}
void icc_74_108818(GMLInstance* s, GMLInstance*)
{
    set_spawn_rectangles(s, 2, EdgeOrder::LeftTopRightBottom, {{32, 192, 64, 448}, {192, 1000, 32, 480}});
}
void icc_75_108819(GMLInstance* s, GMLInstance*)
{
    set_spawn_rectangles(s, 1, EdgeOrder::LeftTopRightBottom, {{32, 1000, 32, 480}});
}

// --- exits to a fixed or neighbouring room ---------------------------------------------

void icc_313_106284(GMLInstance* s, GMLInstance* o) { first_group_exit<fixed_target(room_314), 0, 0>(s, o); }
// Forms a pair with icc_62_106285: one leads to room 62, the other to room 58, with no shift
// either way. The number 106284 also occurs in icc_313_106284, which leads to room 314, so it does
// not identify a body by itself.
void icc_58_106284(GMLInstance* s, GMLInstance* o) { first_group_exit<fixed_target(room_62), 0, 0>(s, o); }
void icc_314_106285(GMLInstance* s, GMLInstance* o) { first_group_exit<fixed_target(room_313), 0, 0>(s, o); }
void icc_62_106285(GMLInstance* s, GMLInstance* o) { first_group_exit<fixed_target(room_58), 0, 0>(s, o); }
void icc_315_106881(GMLInstance* s, GMLInstance* o)
{
    first_group_exit_target_last<fixed_target(room_316), 0, 460>(s, o);
}
void icc_69_106881(GMLInstance* s, GMLInstance* o)
{
    first_group_exit_target_last<fixed_target(room_70), 0, 460>(s, o);
}
void icc_197_130635(GMLInstance* s, GMLInstance* o)
{
    // The way back is icc_198_130811, with the opposite shift. A player leaving at (300, 40)
    // arrives at (268, 600), and returning from there lands on (300, 40) again; change both
    // together.
    first_group_exit_target_last<fixed_target(room_198), -32, 560>(s, o);
}
void icc_316_107596(GMLInstance* s, GMLInstance* o) { first_group_sprite_exit<fixed_target(room_317), 160>(s, o); }
// Second link of a loop: room 69 leads to 70, 70 to 71 and 71 back to 69, shifting y by 460, 160
// and -604. Rooms 315 to 317 repeat the loop with the same shifts.
void icc_70_107596(GMLInstance* s, GMLInstance* o) { first_group_sprite_exit<fixed_target(room_71), 160>(s, o); }
void icc_317_107593(GMLInstance* s, GMLInstance* o) { first_group_sprite_exit<fixed_target(room_315), -604>(s, o); }
void icc_71_107593(GMLInstance* s, GMLInstance* o) { first_group_sprite_exit<fixed_target(room_69), -604>(s, o); }
void icc_226_134654(GMLInstance* s, GMLInstance* o) { first_group_exit<next_target(), 384, 0>(s, o); }
void icc_194_129602(GMLInstance* s, GMLInstance* o) { first_group_exit<next_target(), 0, 0>(s, o); }
void icc_363_129602(GMLInstance* s, GMLInstance* o)
{
    // The walk step and shift are listed without values, so the defaults of OrderedExit are
    // written. The similar icc_194_129602 goes to the next room and asks for no walk step.
    ordered_exit_body<OrderedExit{.order = {Step::target, Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y},
                                  .target = previous_target()}>(s, o);
}
void icc_195_130663(GMLInstance* s, GMLInstance* o)
{
    // Here the shift is written before the walk step. A player leaving at (10, 300) arrives at
    // (650, 204).
    ordered_exit_body<OrderedExit{.order = {Step::target, Step::entry_x, Step::entry_y, Step::move_dx, Step::move_dy},
                                  .target = next_target(),
                                  .moveDx = -2,
                                  .entryX = 640,
                                  .entryY = shift(-96)}>(s, o);
}

// --- scaled exits --------------------------------------------------------------------

void icc_227_135223(GMLInstance* s, GMLInstance* o)
{
    first_group_scaled_exit<assign(B::image_yscale, 4),
                            OrderedExit{.target = next_target(), .moveDx = 1, .entryX = -800}>(s, o);
}
void icc_230_135223(GMLInstance* s, GMLInstance* o)
{
    // Mirror of icc_227_135223: the shifts of -800 and 800 cancel, so a player who leaves at x 810
    // and arrives at 10 comes back at 810. The walk step changes sign with them.
    first_group_scaled_exit<assign(B::image_yscale, 4),
                            OrderedExit{.target = previous_target(), .moveDx = -1, .entryX = 800}>(s, o);
}
void icc_383_135606(GMLInstance* s, GMLInstance* o)
{
    // Names room 231 outright, where icc_230_135606 takes the next room with the same step and
    // shift. The return through icc_231_135741 undoes it: (500, 20) arrives at (24, 430) and goes
    // back to (500, 20).
    first_group_scaled_exit<assign(B::image_xscale, 4),
                            OrderedExit{
                                .target = fixed_target(room_231), .moveDy = -1, .entryX = -476, .entryY = shift(410)}>(
        s, o);
}
void icc_230_135606(GMLInstance* s, GMLInstance* o)
{
    first_group_scaled_exit<assign(B::image_xscale, 4),
                            OrderedExit{.target = next_target(), .moveDy = -1, .entryX = -476, .entryY = shift(410)}>(
        s, o);
}
void icc_198_130857(GMLInstance* s, GMLInstance* o)
{
    // Uses entry_y_to_bottom in place of a given vertical shift, so no entryY is set.
    // first_group_scaled_exit would not do, since it overwrites the order with the plain entry_y
    // step.
    in_order<builtins_body<assign(B::image_xscale, 2)>,
             ordered_exit_body<OrderedExit{
                 .order = {Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y_to_bottom, Step::target},
                 .target = next_target(),
                 .moveDy = -2}>>(s, o);
}
void icc_298_139836(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<OrderedExit{.order = {Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y, Step::target},
                                  .target = fixed_target(room_190),
                                  .moveDx = -1}>(s, o);
}

// --- exits that stretch up to the wall -------------------------------------------------

void icc_76_108812(GMLInstance* s, GMLInstance* o) { first_group_stretch_exit<next_target(), -2, -16, -96>(s, o); }
// Undoes the step and shift of icc_76_108812, sign for sign.
void icc_74_108813(GMLInstance* s, GMLInstance* o) { first_group_stretch_exit<previous_target(), 2, 16, 96>(s, o); }
void icc_74_108815(GMLInstance* s, GMLInstance* o) { first_group_stretch_exit<next_target(), 2, -936, 0>(s, o); }

// --- exits chosen by the difficulty mode, and one that moves its instance -----------

void icc_231_135741(GMLInstance* s, GMLInstance* o)
{
    // mode_target chooses between two rooms: room 383 in the hard mode, otherwise the previous
    // room. Both share one walk step and shift, so the two rooms need matching arrival places.
    in_order<builtins_body<assign(B::image_xscale, 3)>,
             ordered_exit_body<OrderedExit{
                 .order = {Step::move_dy, Step::move_dx, Step::entry_x, Step::entry_y, Step::mode_target},
                 .target = previous_target(),
                 .hardTarget = fixed_target(room_383),
                 .moveDy = 1,
                 .entryX = 476,
                 .entryY = shift(-410)}>>(s, o);
}
void icc_229_135339(GMLInstance* s, GMLInstance* o)
{
    // The target is chosen first and the scale comes last, after the whole exit. A player leaving
    // at (610, 100) arrives at (10, 196) in either mode.
    in_order<ordered_exit_body<OrderedExit{
                 .order = {Step::mode_target, Step::entry_x, Step::entry_y, Step::move_dx, Step::move_dy},
                 .target = next_target(),
                 .hardTarget = fixed_target(room_382),
                 .moveDx = 1,
                 .entryX = -600,
                 .entryY = shift(96)}>,
             builtins_body<assign(B::image_yscale, 3)>>(s, o);
}
void icc_198_130811(GMLInstance* s, GMLInstance* o)
{
    // The exit itself is moved and turned before its target is set: placed at (100, 100), it ends
    // at (164, 172). The additions are relative, so moving the placement in the room moves the
    // final spot by the same amount.
    in_order<builtins_body<add(B::x, 64), add(B::y, 72), assign(B::image_angle, 180)>,
             ordered_exit_body<OrderedExit{.order = {Step::target, Step::entry_x, Step::entry_y},
                                           .target = previous_target(),
                                           .entryX = 32,
                                           .entryY = shift(-560)}>>(s, o);
}
