/*
 * Sets up single instances of a room: each body writes built-in and user variables on the instance
 * it is given. Most exits are compile-time rows: a step order, a target and the numbers are packed
 * into an OrderedExit, which is passed as a template argument and written out step by step by
 * run_ordered_exit. The other bodies write directly, through small templates or statement by
 * statement. The order of the writes is part of the result, since it fixes the slots of the user
 * variables, and the random bodies draw their numbers while they run.
 */
#include "Software/Code/level/creation_code/FourthGroupBodies.h"

#include "Software/Code/level/creation_code/OrderedExits.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;
using S = ExitStep;

namespace {

// Both are compile-time constants, so they can only say which kind of target is meant; the room
// itself has to be found when the target step runs.
constexpr ExitTarget kFourthGroupNext = next_target();
constexpr ExitTarget kFourthGroupPrevious = previous_target();

// The orders the exits write their statements in.
constexpr std::array<ExitStep, 7> kFourthGroupOrderA = {S::xscale,  S::move_dy, S::move_dx,
                                                        S::entry_x, S::entry_y, S::target};
// Five steps in an array of seven: the two places left over become ExitStep::none, which stops the
// run. There is no xscale step, so an xscale passed along with this order would not be written.
constexpr std::array<ExitStep, 7> kFourthGroupOrderB = {S::move_dx, S::move_dy, S::entry_x, S::entry_y, S::target};
// Differs from order A only in writing move_dx before move_dy, which swaps the slots those two
// variables get.
constexpr std::array<ExitStep, 7> kFourthGroupOrderC = {S::xscale,  S::move_dx, S::move_dy,
                                                        S::entry_x, S::entry_y, S::target};
constexpr std::array<ExitStep, 7> kFourthGroupOrderD = {S::entry_x, S::entry_y, S::move_dx, S::move_dy, S::target};
constexpr std::array<ExitStep, 7> kFourthGroupOrderE = {S::target, S::entry_x, S::entry_y, S::move_dx, S::move_dy};
// The stretching exits: the loop, then the target first.
constexpr std::array<ExitStep, 7> kFourthGroupStretchWalkFirst = {S::stretch, S::target,  S::move_dx,
                                                                  S::move_dy, S::entry_x, S::entry_y};
constexpr std::array<ExitStep, 7> kFourthGroupStretchShiftFirst = {S::stretch, S::target,  S::entry_x,
                                                                   S::entry_y, S::move_dx, S::move_dy};

// hardTarget keeps its default and is not read, since no order above holds a mode_target step. The
// xscale argument has an effect only with orders A and C, the two that hold an xscale step.
constexpr OrderedExit fourth_group_exit(std::array<ExitStep, 7> order, ExitTarget target, double moveDx, double moveDy,
                                        double entryX, HeightOffset entryY, double xscale = 1)
{
    return {.order = order,
            .target = target,
            .xscale = xscale,
            .moveDx = moveDx,
            .moveDy = moveDy,
            .entryX = entryX,
            .entryY = entryY};
}

// Takes entryY as a plain number and wraps it with shift, so a stretching exit cannot be shifted
// by the room's height. xscale stays 1 and unread, because neither stretch order has a step for
// it.
constexpr OrderedExit fourth_group_stretch(std::array<ExitStep, 7> order, ExitTarget target, double probeX,
                                           double probeY, double moveDx, double moveDy, double entryX, double entryY)
{
    return {.order = order,
            .target = target,
            .moveDx = moveDx,
            .moveDy = moveDy,
            .entryX = entryX,
            .entryY = shift(entryY),
            .probeX = probeX,
            .probeY = probeY};
}

// A point and a facing with a random spread of 4 degrees from Low.
template <int X, int Y, int Low>
void fourth_group_aim(GMLInstance* self, GMLInstance*)
{
    set_variable(self, VariableId::goal_x, X);
    set_variable(self, VariableId::goal_y, Y);
    // random(4) gives a real number from 0 to 4, so Low is the lower end of the spread and Low + 2
    // its middle: with Low 178 a draw of 3 gives 181.
    set_variable(self, VariableId::aim_dir, random(4) + Low);
}

template <SpriteId Sprite>
void fourth_group_sprite(GMLInstance* self, GMLInstance*)
{
    set_sprite(self, Sprite);
}

// One of four sprites, each with equal chance.
double fourth_group_choose_sprite(SpriteId a, SpriteId b, SpriteId c, SpriteId d)
{
    gml::script::Value va(sprite_constant(a)), vb(sprite_constant(b)), vc(sprite_constant(c)), vd(sprite_constant(d)),
        chosen;
    // choose_4 works on script values, so the four constants are wrapped first; the pick comes
    // back through chosen and leaves as a number that set_builtin can take.
    gml::choose_4(chosen.out(), va.get(), vb.get(), vc.get(), vd.get());
    return chosen.Number();
}

}  // namespace

// --- exits ---------------------------------------------------------------------------

void icc_379_133448(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderB, kFourthGroupNext, 0, -1, 0, height_plus(8))>(s, o);
}
void icc_218_133448(GMLInstance* s, GMLInstance* o)
{
    // The height is read when the exit runs: a room 480 high gives 480 - 8 = 472, which is 16 less
    // than icc_379_133448 would give there.
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderB, kFourthGroupNext, 0, -1, 0, height_plus(-8))>(s, o);
}
void icc_380_134294(GMLInstance* s, GMLInstance* o)
{
    // A fixed target in place of the next room. It pairs with icc_224_134296, which leads from
    // room 224 to room 380 in mode 1, so the two have to be changed together.
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderA, fixed_target(room_224), 0, -1, 0, shift(0), 4.5)>(s, o);
}
void icc_223_134294(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderA, kFourthGroupNext, 0, -1, 0, shift(0), 4.5)>(s, o);
}
void icc_223_134298(GMLInstance* s, GMLInstance* o)
{
    // The shift is the whole height upward, -480 in a room 480 high, while the move of 1 goes
    // down, as y grows downward in GameMaker.
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderC, kFourthGroupPrevious, 0, 1, 0, minus_height(), 2)>(s, o);
}
void icc_206_131404(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderA, kFourthGroupNext, 0, -1, 0, shift(784), 15)>(s, o);
}
void icc_2_100429(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderD, kFourthGroupNext, 0, 3, 0, shift(0))>(s, o);
}
void icc_93_132232(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderB, kFourthGroupNext, -1, 0, 608, shift(384))>(s, o);
}
void icc_250_137073(GMLInstance* s, GMLInstance* o)
{
    // The zero shifts are written all the same, since a GML variable has no value until something
    // assigns it.
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderB, kFourthGroupNext, -1, 0, 0, shift(0))>(s, o);
}
void icc_214_132023(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_exit(kFourthGroupOrderE, kFourthGroupNext, 1, 0, -576, shift(384))>(s, o);
}

// The exit of room 224 leads back in the normal mode and to room 380 in the
// hard one; any other mode leaves its target unwritten.
void icc_224_134296(GMLInstance* s, GMLInstance*)
{
    // The sequence is that of order A, with its last step, the target, split into the two mode
    // tests.
    set_builtin(s, Builtin::image_xscale, 4.5);
    set_variable(s, VariableId::move_dy, 1);
    set_variable(s, VariableId::move_dx, 0);
    set_variable(s, VariableId::entry_offset_x, 0);
    set_variable(s, VariableId::entry_offset_y, 0);
    if (mode_is(0)) set_variable(s, VariableId::target_room, previous_room());
    if (mode_is(1)) set_variable_value(s, VariableId::target_room, room_constant(room_380));
}

// --- exits that stretch across their opening -----------------------------------------

void icc_122_120789(GMLInstance* s, GMLInstance* o)
{
    // The probe (0, -2) lies along y, so the vertical scale grows, while the move goes 2 to the
    // left. icc_123_120875 is the counterpart with move and shift negated: (992, -96) here, (-992,
    // 96) there.
    ordered_exit_body<fourth_group_stretch(kFourthGroupStretchWalkFirst, kFourthGroupNext, 0, -2, -2, 0, 992, -96)>(s,
                                                                                                                    o);
}
void icc_123_120875(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_stretch(kFourthGroupStretchShiftFirst, kFourthGroupPrevious, 0, -2, 2, 0, -992, 96)>(
        s, o);
}
void icc_123_120965(GMLInstance* s, GMLInstance* o)
{
    // Here the probe lies along x and the move along y. The shift is 684 against -672 in
    // icc_124_120966, so neither row can be had from the other by changing signs.
    ordered_exit_body<fourth_group_stretch(kFourthGroupStretchShiftFirst, kFourthGroupNext, 2, 0, 0, -2, 0, 684)>(s, o);
}
void icc_124_120966(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<fourth_group_stretch(kFourthGroupStretchShiftFirst, kFourthGroupPrevious, 2, 0, 0, 2, 0, -672)>(
        s, o);
}

// --- points and facings of room 224 --------------------------------------------------

void icc_224_134869(GMLInstance* s, GMLInstance* o) { fourth_group_aim<288, 144, -2>(s, o); }
void icc_224_134870(GMLInstance* s, GMLInstance* o) { fourth_group_aim<216, 160, -2>(s, o); }
void icc_224_134871(GMLInstance* s, GMLInstance* o) { fourth_group_aim<224, 192, -2>(s, o); }
void icc_224_134872(GMLInstance* s, GMLInstance* o) { fourth_group_aim<256, 184, -2>(s, o); }
void icc_224_134874(GMLInstance* s, GMLInstance* o) { fourth_group_aim<248, 136, -2>(s, o); }
// From here on the points lie at x 688 to 728 and the facings near 180, which is left in
// GameMaker; the five before face right, between -2 and 2. This one spreads from 174 to 178, the
// next three from 178 to 182.
void icc_224_134875(GMLInstance* s, GMLInstance* o) { fourth_group_aim<696, 192, 174>(s, o); }
void icc_224_134876(GMLInstance* s, GMLInstance* o) { fourth_group_aim<696, 160, 178>(s, o); }
void icc_224_134877(GMLInstance* s, GMLInstance* o) { fourth_group_aim<728, 184, 178>(s, o); }
void icc_224_134878(GMLInstance* s, GMLInstance* o) { fourth_group_aim<688, 152, 178>(s, o); }

// Aimed at a point 15 pixels below the first of object 1914 (the guarded
// read: no such instance reads as the point (0, 0) + 15).
void icc_224_134879(GMLInstance* s, GMLInstance*)
{
    set_variable(s, VariableId::goal_x, 736);
    set_variable(s, VariableId::goal_y, 144);
    // Read back from the instance, so the two writes above must come first. The direction is
    // measured from the goal point, not from the instance's own position. With no target object
    // the line runs from (736, 144) to (0, 15), which gives about 170 degrees.
    const double fromX = gml::value_number(gml::script::slot(s, VariableId::goal_x));
    const double fromY = gml::value_number(gml::script::slot(s, VariableId::goal_y));
    set_variable(s, VariableId::aim_dir,
                 gml::point_direction(fromX, fromY, object_x(objSetPieceTargetLayered),
                                      object_y(objSetPieceTargetLayered) + 15));
    set_sprite(s, sprite_68);
}

// --- built-in variables --------------------------------------------------------------

void icc_183_128731(GMLInstance* s, GMLInstance* o) { fourth_group_sprite<sprite_2293>(s, o); }
void icc_217_133365(GMLInstance* s, GMLInstance* o) { fourth_group_sprite<sprite_2288>(s, o); }
void icc_122_120853(GMLInstance* s, GMLInstance* o) { fourth_group_sprite<sprite_204>(s, o); }
void icc_185_128677(GMLInstance* s, GMLInstance* o) { angle_body<95>(s, o); }
void icc_72_107707(GMLInstance* s, GMLInstance* o) { angle_body<-5>(s, o); }
void icc_2_100289(GMLInstance* s, GMLInstance* o) { angle_body<5>(s, o); }
// Angles grow counter-clockwise in GameMaker, so -36 looks the same as 324.
void icc_20_102312(GMLInstance* s, GMLInstance* o) { angle_body<-36>(s, o); }
void icc_273_137218(GMLInstance* s, GMLInstance* o) { angle_body<-35>(s, o); }
void icc_247_140050(GMLInstance* s, GMLInstance* o) { angle_body<30>(s, o); }
void icc_72_107712(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 90>(s, o); }
void icc_12_101048(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, 90>(s, o); }
void icc_144_122246(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 270>(s, o); }
// The arguments swap places with the form: angle 30 and then frame 1 here, frame first in the
// three lines above.
void icc_20_102313(GMLInstance* s, GMLInstance* o) { angle_frame_body<30, 1>(s, o); }
void icc_246_136785(GMLInstance* s, GMLInstance*)
{
    // GameMaker scales a sprite before it turns it, so the result is the mirrored image turned by
    // 270 degrees, whichever of the two lines runs first.
    set_builtin(s, Builtin::image_xscale, -1);
    set_builtin(s, Builtin::image_angle, 270);
}
// The speed alone: the instance moves along the direction it already has.
void icc_206_131014(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::speed, 3>(s, o); }
void icc_206_131015(GMLInstance* s, GMLInstance*)
{
    // GameMaker keeps the direction of motion apart from the angle of the drawing, so each is set
    // on its own. With speed 3 the instance moves 3 pixels to the left each step.
    set_builtin(s, Builtin::direction, 180);
    set_builtin(s, Builtin::speed, 3);
    set_builtin(s, Builtin::image_angle, 180);
}

// --- turned toward another object ----------------------------------------------------

void icc_116_115216(GMLInstance* s, GMLInstance* o) { marker_body<objApproachTalker>(s, o); }
// The three bodies of room 9 turn toward the same object and differ in the second argument: 1
// here, 2 in icc_9_100537 and the default in icc_9_100536.
void icc_9_100535(GMLInstance* s, GMLInstance* o) { marker_body<object_157, 1>(s, o); }
void icc_9_100536(GMLInstance* s, GMLInstance* o) { marker_body<object_157>(s, o); }
void icc_9_100537(GMLInstance* s, GMLInstance* o) { marker_body<object_157, 2>(s, o); }

// --- one user variable ---------------------------------------------------------------

void icc_93_112606(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::stretch, 1>(s, o); }
void icc_207_131327(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::hit_dir, 0>(s, o); }
void icc_207_131330(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::hit_dir, 180>(s, o); }
void icc_287_137516(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 90);
    set_variable(s, VariableId::talk_count, 13);
}

// --- debris of room 214 --------------------------------------------------------------

void icc_214_132282(GMLInstance* s, GMLInstance*)
{
    // Two calls at the same position, so the particles are spawned twice over; the position is
    // read again for each.
    spawn_hit_particles(gml::script::get(s, Builtin::x), gml::script::get(s, Builtin::y));
    spawn_hit_particles(gml::script::get(s, Builtin::x), gml::script::get(s, Builtin::y));
    // GameMaker's random functions share one generator, so the sprite's draw must stay ahead of
    // the angle's: swapping them would change both results for a given seed.
    set_builtin(s, Builtin::sprite_index,
                fourth_group_choose_sprite(sprite_1460, sprite_1461, sprite_1462, sprite_1463));
    set_builtin(s, Builtin::image_angle, random(360));
}
void icc_214_132289(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, random(360));
    set_sprite(s, sprite_312);
    // Images are counted from 0, so this is the fourth one of sprite_312.
    set_builtin(s, Builtin::image_index, 3);
}
