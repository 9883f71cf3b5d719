/*
 * Fills in the per-instance settings that are run as an instance's creation code: route turns,
 * frames, angles, sprites, counters, rectangles and level exits. The templates in the unnamed
 * namespace hold the shapes that repeat, and each icc_ function picks a shape or a shared body and
 * supplies its constants as template arguments, so the numbers are fixed at compile time. Data
 * flows one way, from those constants into the instance's built-ins and variables, and in one case
 * into another object's variable. Where a body makes several writes, their order is spelled out in
 * the template arguments or in an exit's order list.
 */
#include "Software/Code/level/creation_code/SecondGroupBodies.h"

#include "Software/Code/level/creation_code/OrderedExits.h"
#include "Software/Code/level/creation_code/OrderedShapes.h"
#include "Software/Code/level/creation_code/SpawnRectangles.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;
using Step = qwv2::creation_code::ExitStep;
using B = gml::script::Builtin;

namespace {

// A route marker's turn: the direction a walker takes at it, and the state
// (0, 1 or 2) that chooses the walker's sprite.
template <auto Turn, auto Mode>
void second_group_route(GMLInstance* self, GMLInstance* other)
{
    // Both variables are written together, so a marker never depends on a value left from
    // elsewhere. With <270, 1> a marker gets aim_direction 270 and marker_mode 1.
    variables_body<VariableSet{VariableId::aim_direction, Turn}, VariableSet{VariableId::marker_mode, Mode}>(self,
                                                                                                             other);
}

// image_angle = Low + random(10): a turn from Low up to just below Low + 10.
template <auto Low>
void second_group_random_turn(GMLInstance* self, GMLInstance*)
{
    // The angle differs from run to run. With Low = 265 a draw of 0 gives 265 and a draw of 9.5
    // gives 274.5, so the prop leans up to about five degrees to either side of 270.
    set_builtin(self, B::image_angle, random(10) + Low);
}

// Exits that write the walk step first, or the shift first, and the target
// last.
template <ExitTarget To, auto MX, auto MY, auto DX, auto DY>
void second_group_step_first(GMLInstance* self, GMLInstance* other)
{
    // The order list decides the sequence of the writes; the designated fields below it only carry
    // the values. Moving a field does not move its write, and C++ requires the designators to
    // follow the declaration order of OrderedExit anyway.
    ordered_exit_body<OrderedExit{.order = {Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y, Step::target},
                                  .target = To,
                                  .moveDx = MX,
                                  .moveDy = MY,
                                  .entryX = DX,
                                  .entryY = shift(DY)}>(self, other);
}
// The arguments come in another order than in second_group_step_first: here the shift precedes the
// walk step. Both templates take four plain numbers, so a call moved from one to the other still
// compiles but swaps shift and step.
template <ExitTarget To, auto DX, auto DY, auto MX, auto MY>
void second_group_shift_first(GMLInstance* self, GMLInstance* other)
{
    // The fields match those of the step-first form and only the order list differs. The y shift
    // goes through shift() while the x shift is given as a bare number, so the two are not
    // interchangeable.
    ordered_exit_body<OrderedExit{.order = {Step::entry_x, Step::entry_y, Step::move_dx, Step::move_dy, Step::target},
                                  .target = To,
                                  .moveDx = MX,
                                  .moveDy = MY,
                                  .entryX = DX,
                                  .entryY = shift(DY)}>(self, other);
}

// An exit turned to -90 that hands over no shift, to a neighbouring room.
template <ExitTarget To>
void second_group_turned_exit(GMLInstance* self, GMLInstance* other)
{
    // The turn is a separate body run before the exit's own steps. The order list has no move
    // steps, and neither shift is given a value here, so both keep the defaults of OrderedExit.
    in_order<builtins_body<assign(B::image_angle, -90)>,
             ordered_exit_body<OrderedExit{.order = {Step::entry_x, Step::entry_y, Step::target}, .target = To}>>(
        self, other);
}

// An exit that stretches to the wall on its right (the probe 2 pixels to the
// right), then walks along y by Step into a neighbouring room.
template <ExitTarget To, auto Step>
void second_group_stretch_exit(GMLInstance* self, GMLInstance* other)
{
    // Step has two meanings here. Before :: the compiler looks only for types and namespaces, so
    // Step::stretch means the ExitStep alias, while the bare Step given to moveDy is the template
    // argument. Renaming one must not disturb the other. The stretch is listed first, ahead of the
    // walk and the target.
    ordered_exit_body<OrderedExit{
        .order = {Step::stretch, Step::move_dx, Step::move_dy, Step::entry_x, Step::entry_y, Step::target},
        .target = To,
        .moveDy = Step,
        .probeX = 2}>(self, other);
}

}  // namespace

// --- route markers -------------------------------------------------------------------

void icc_75_139890(GMLInstance* s, GMLInstance* o) { second_group_route<90, 2>(s, o); }
void icc_75_139892(GMLInstance* s, GMLInstance* o) { second_group_route<270, 1>(s, o); }
void icc_75_139889(GMLInstance* s, GMLInstance* o) { second_group_route<90, 0>(s, o); }
void icc_75_139885(GMLInstance* s, GMLInstance* o) { second_group_route<90, 1>(s, o); }
void icc_75_139887(GMLInstance* s, GMLInstance* o) { second_group_route<270, 2>(s, o); }
void icc_75_139886(GMLInstance* s, GMLInstance* o) { second_group_route<180, 0>(s, o); }
void icc_75_139893(GMLInstance* s, GMLInstance* o) { second_group_route<0, 0>(s, o); }

// --- frames, angles, directions and sprites --------------------------------------------

void icc_75_108773(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, -90>(s, o); }
// The frame comes first and the angle second, so <2, 4> means frame 2 turned by 4 degrees.
void icc_293_139580(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 4>(s, o); }
void icc_58_105792(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, 180>(s, o); }
void icc_295_139067(GMLInstance* s, GMLInstance* o) { frame_angle_body<5, 90>(s, o); }
void icc_295_139071(GMLInstance* s, GMLInstance* o) { frame_angle_body<4, 300>(s, o); }
void icc_295_139072(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 350>(s, o); }
void icc_295_139073(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, 5>(s, o); }
void icc_295_139063(GMLInstance* s, GMLInstance* o) { frame_angle_body<3, 45>(s, o); }
void icc_295_139064(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 5>(s, o); }
void icc_295_139065(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 93>(s, o); }
void icc_247_136761(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, 270>(s, o); }
// Here the angle comes first and the frame second, the reverse of frame_angle_body. Both arguments
// are plain integers, so a swapped pair would compile and give frame 225 at 3 degrees.
void icc_293_139581(GMLInstance* s, GMLInstance* o) { angle_frame_body<225, 3>(s, o); }
void icc_295_139437(GMLInstance* s, GMLInstance* o) { angle_frame_body<185, 1>(s, o); }
void icc_296_139558(GMLInstance* s, GMLInstance* o) { angle_frame_body<15, 1>(s, o); }
void icc_295_139436(GMLInstance* s, GMLInstance* o) { angle_body<-2>(s, o); }
void icc_128_123218(GMLInstance* s, GMLInstance* o) { angle_body<-40>(s, o); }
void icc_296_139561(GMLInstance* s, GMLInstance* o) { builtin_body<B::direction, 45>(s, o); }
void icc_128_123229(GMLInstance* s, GMLInstance* o) { builtin_body<B::direction, -45>(s, o); }
void icc_75_140032(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_1551)>(s, o); }
void icc_296_139575(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_3679)>(s, o); }
void icc_95_141142(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_99)>(s, o); }
void icc_88_109837(GMLInstance* s, GMLInstance* o) { builtins_body<sprite(sprite_75)>(s, o); }
void icc_295_139547(GMLInstance* s, GMLInstance* o)
{
    // The sprite does not follow from the direction: 90 goes with sprite_3679 here and with
    // sprite_3678 in icc_296_139564, so neither can be derived from the other.
    builtins_body<sprite(sprite_3679), assign(B::direction, 90)>(s, o);
}
void icc_295_139546(GMLInstance* s, GMLInstance* o)
{
    builtins_body<assign(B::direction, 270), sprite(sprite_3678)>(s, o);
}
void icc_296_139564(GMLInstance* s, GMLInstance* o)
{
    builtins_body<assign(B::direction, 90), sprite(sprite_3678)>(s, o);
}
void icc_130_124085(GMLInstance* s, GMLInstance* o)
{
    builtins_body<assign(B::image_angle, 270), sprite(sprite_68)>(s, o);
}
void icc_75_108808(GMLInstance* s, GMLInstance* o)
{
    // The angle is a tilt of a single degree, not a flag, although it stands beside solid, which
    // is one.
    builtins_body<assign(B::solid, 0), assign(B::image_angle, 1)>(s, o);
}
// x is changed relative to where the room placed the instance, so 100 becomes 99. Unlike the plain
// assignments around it, a second run would move the instance again.
void icc_75_108762(GMLInstance* s, GMLInstance* o) { builtins_body<add(B::x, -1), assign(B::image_angle, 90)>(s, o); }

// --- random tilts and turns, and a prop that faces a point ---------------------------

void icc_295_139041(GMLInstance* s, GMLInstance*) { set_builtin(s, B::image_angle, -random(40)); }
// in_order runs its bodies from left to right: frame 1 is set, then an angle from 265 to just
// below 275 is drawn.
void icc_296_139352(GMLInstance* s, GMLInstance* o) { in_order<frame_body<1>, second_group_random_turn<265>>(s, o); }
void icc_194_130121(GMLInstance* s, GMLInstance* o) { second_group_random_turn<265>(s, o); }
// The point is fixed at 320, 0, but the resulting angle depends on where the instance stands when
// this runs.
void icc_297_139640(GMLInstance* s, GMLInstance* o) { face_point_body<320, 0>(s, o); }

// --- dialogue counts, one-way barriers, an id handed over -----------------------------

void icc_251_137100(GMLInstance* s, GMLInstance* o) { variables_body<VariableSet{VariableId::talk_count, 8}>(s, o); }
void icc_255_137105(GMLInstance* s, GMLInstance* o) { variables_body<VariableSet{VariableId::talk_count, 4}>(s, o); }
void icc_14_102040(GMLInstance* s, GMLInstance* o) { variables_body<VariableSet{VariableId::one_way, 1}>(s, o); }
// The first pursuer takes this instance's id; without a pursuer nothing is
// written (the guarded write of another object's variable).
void icc_289_137625(GMLInstance* s, GMLInstance*)
{
    // The id is read from the instance that runs this code, while the write goes to the pursuer;
    // nothing on this instance changes.
    set_variable_of(objPursuer, VariableId::door_id, gml::script::get(s, B::id));
}

// --- panels and the table of thirteen rectangles ---------------------------------------

void icc_251_137093(GMLInstance* s, GMLInstance* o) { rect_body<192, 256>(s, o); }
void icc_134_123949(GMLInstance* s, GMLInstance* o) { rect_body<680, 328>(s, o); }
void icc_134_123950(GMLInstance* s, GMLInstance* o) { rect_body<424, 160>(s, o); }
void icc_134_123951(GMLInstance* s, GMLInstance* o) { rect_body<424, 424>(s, o); }
void icc_135_123947(GMLInstance* s, GMLInstance* o) { rect_body<520, 488>(s, o); }
void icc_112_114472(GMLInstance* s, GMLInstance*)
{
    // The count must agree with the rows, so adding or removing one means changing 13 as well. In
    // each row the first number is below the second and the third below the fourth; keep this when
    // editing, for example 72 < 296 and 576 < 800 in the second row.
    set_spawn_rectangles(s, 13, EdgeOrder::LeftTopRightBottom,
                         {{0, 72, 0, 800},
                          {72, 296, 576, 800},
                          {296, 448, 768, 800},
                          {448, 776, 704, 800},
                          {768, 800, 0, 800},
                          {160, 672, 0, 72},
                          {416, 520, 72, 264},
                          {608, 680, 72, 488},
                          {416, 520, 352, 488},
                          {160, 328, 160, 264},
                          {256, 328, 264, 352},
                          {160, 328, 352, 488},
                          {448, 680, 576, 616}});
}

// --- exits to a fixed room: the walk step first ----------------------------------------

void icc_289_138228(GMLInstance* s, GMLInstance* o)
{
    // The walk goes right by 1 while the shift is -544, and the same opposition of signs holds for
    // the other fixed-room exits: the shift runs against the walk.
    second_group_step_first<fixed_target(room_292), 1, 0, -544, 144>(s, o);
}
void icc_291_138226(GMLInstance* s, GMLInstance* o)
{
    second_group_step_first<fixed_target(room_289), -1, 0, 540, -148>(s, o);
}
void icc_292_139609(GMLInstance* s, GMLInstance* o)
{
    second_group_step_first<fixed_target(room_297), 0, 1, 0, -640>(s, o);
}

// --- exits to a fixed room: the shift first (the two sets 293-296 and 368-371) --------

void icc_368_139397(GMLInstance* s, GMLInstance* o)
{
    // Traced through the template: DX = -644 and DY = 0 become the shift, then MX = 1 and MY = 0
    // the walk step, and room_369 is written last.
    second_group_shift_first<fixed_target(room_369), -644, 0, 1, 0>(s, o);
}
void icc_368_139399(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_371), 0, -484, 0, 1>(s, o);
}
void icc_293_139407(GMLInstance* s, GMLInstance* o)
{
    // This undoes the exit of room 292 below, which uses a shift of -644, -80 and a step of 1.
    // Change the two together, or walking there and back will not cancel out.
    second_group_shift_first<fixed_target(room_292), 644, 80, -1, 0>(s, o);
}
void icc_293_139397(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_294), -644, 0, 1, 0>(s, o);
}
void icc_293_139399(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_296), 0, -484, 0, 1>(s, o);
}
void icc_369_139401(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_370), 0, -494, 0, 1>(s, o);
}
void icc_369_139402(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_368), 644, 0, -1, 0>(s, o);
}
void icc_294_139401(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_295), 0, -494, 0, 1>(s, o);
}
void icc_294_139402(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_293), 644, 0, -1, 0>(s, o);
}
void icc_370_139403(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_371), 644, 0, -1, 0>(s, o);
}
void icc_370_139404(GMLInstance* s, GMLInstance* o)
{
    // The way back is not an exact mirror: going from 369 to 370 shifts y by -494, and this exit
    // shifts it by 496, a difference of 2.
    second_group_shift_first<fixed_target(room_369), 0, 496, 0, -1>(s, o);
}
void icc_295_139403(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_296), 644, 0, -1, 0>(s, o);
}
void icc_295_139404(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_294), 0, 496, 0, -1>(s, o);
}
void icc_371_139398(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_370), -644, 0, 1, 0>(s, o);
}
void icc_371_139405(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_368), 0, 484, 0, -1>(s, o);
}
void icc_296_139398(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_295), -644, 0, 1, 0>(s, o);
}
void icc_296_139405(GMLInstance* s, GMLInstance* o)
{
    second_group_shift_first<fixed_target(room_293), 0, 484, 0, -1>(s, o);
}

// --- the exit of room 292 into one set or the other by the difficulty mode ------------

void icc_292_139396(GMLInstance* s, GMLInstance* o)
{
    // The target is chosen at the end by the mode_target step, between target and hardTarget.
    // Shift and walk step are shared by both, so rooms 293 and 368 have to accept the same entry
    // position. moveDy is left at its default although its step is in the list.
    ordered_exit_body<OrderedExit{
        .order = {Step::entry_x, Step::entry_y, Step::move_dx, Step::move_dy, Step::mode_target},
        .target = fixed_target(room_293),
        .hardTarget = fixed_target(room_368),
        .moveDx = 1,
        .entryX = -644,
        .entryY = shift(-80)}>(s, o);
}

// --- exits to a neighbouring room --------------------------------------------------------

void icc_134_122538(GMLInstance* s, GMLInstance* o) { second_group_turned_exit<next_target()>(s, o); }
void icc_135_123879(GMLInstance* s, GMLInstance* o) { second_group_turned_exit<previous_target()>(s, o); }
// The zero shift is still passed through the full list of five steps, so this exit differs from
// the turned ones, which leave out the walk steps and set an angle.
void icc_251_137074(GMLInstance* s, GMLInstance* o) { second_group_step_first<previous_target(), 1, 0, 0, 0>(s, o); }

// --- exits that stretch to the right ----------------------------------------------------

void icc_127_122536(GMLInstance* s, GMLInstance* o) { second_group_stretch_exit<next_target(), -2>(s, o); }
// The sign gives the way along y, which grows downwards in GameMaker: 2 walks down and -2 walks
// up.
void icc_128_122537(GMLInstance* s, GMLInstance* o) { second_group_stretch_exit<previous_target(), 2>(s, o); }
void icc_88_122539(GMLInstance* s, GMLInstance* o) { second_group_stretch_exit<next_target(), 2>(s, o); }
void icc_130_122540(GMLInstance* s, GMLInstance* o) { second_group_stretch_exit<previous_target(), -2>(s, o); }
