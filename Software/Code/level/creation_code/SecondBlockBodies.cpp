/*
 * Gives single placed instances and whole rooms their own set-up, one small body at a time. The
 * icc bodies work on the instance they receive as s, either through a shared template whose
 * arguments are the data or by writing built-ins and variables directly. The rcc bodies pass s and
 * o on to scripts and write global slots; those slots are the state the rooms share, so a slot
 * that a body does not write keeps what was there before. Where an rcc body calls
 * level_state_reset, it writes its room links and loadout after that call, so that these values
 * stand whatever the reset does.
 */
#include "Software/Code/level/creation_code/SecondBlockBodies.h"

#include <cmath>

#include "Software/Code/level/creation_code/BodyCalls.h"
#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/level/creation_code/FloorRevisitCheck.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/level/creation_code/BodyShapes.h"
#include "Software/Code/level/creation_code/SpawnRectangles.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::SpriteId;

namespace {

// point_direction from self's position to (x, y).
double second_block_toward_point(GMLInstance* self, double x, double y)
{
    // The position is read when the body runs, so the angle follows from where the instance was
    // placed. GameMaker counts degrees counterclockwise from the right while y grows downward: an
    // instance at (160, 512) looking at (160, 612) has the point straight below it and gets 270.
    return gml::point_direction(gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y), x, y);
}

// floor(random(sprite_get_number(sprite_index))): a frame of self's sprite.
double second_block_random_frame(GMLInstance* self)
{
    // The frame count comes from the sprite the instance has at this moment, so a body that also
    // changes the sprite has to do so before asking for a frame. With 4 frames, a draw of 2.7 is
    // floored to frame 2; without the floor, image_index would get a fraction.
    gml::script::Value sprite(gml::script::get(self, Builtin::sprite_index));
    gml::script::Value frames;
    gml::sprite_get_number(frames.out(), sprite);
    return std::floor(random(frames.Number()));
}

}  // namespace

// --- exits -------------------------------------------------------------------

void icc_11_101102(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDx = -2}>(s, o); }
// The row is a template argument, so its values must be constants known at compile time, and each
// different row gives its own instance of exit_body. Designated initialisers have to keep the
// order in which ExitRow declares its fields, so .target goes before .moveDx; swapping them does
// not compile. Fields left out take the defaults of ExitRow.
void icc_12_102020(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = 2}>(s, o);
}
void icc_13_102019(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -2}>(s, o);
}
void icc_14_102018(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDx = 3}>(s, o); }
void icc_84_109567(GMLInstance* s, GMLInstance* o)
{
    // A probe value marks the exits that stretch to a wall. It lies across the movement: this row
    // moves along x and probes along y, while the rows that move along y use probeX.
    exit_body<ExitRow{.moveDx = -2, .entryX = fixed(702), .entryY = -416, .probeY = -8}>(s, o);
}
void icc_89_110787(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDx = 2, .probeY = -2}>(s, o); }
void icc_90_110789(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -2, .probeY = -2}>(s, o);
}
void icc_91_111988(GMLInstance* s, GMLInstance* o)
{
    // Here the movement is along y, so the probe runs along x. Turning such an exit by a quarter
    // means exchanging both fields together, not just the movement.
    exit_body<ExitRow{.target = previous_target(), .moveDy = 2, .probeX = -2}>(s, o);
}
void icc_110_113776(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDy = -2, .entryY = 152, .probeX = -2}>(s, o);
}
void icc_111_113775(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDy = 2, .entryY = -152, .probeX = -2}>(s, o);
}
void icc_173_125832(GMLInstance* s, GMLInstance* o)
{
    // The target is a named room instead of a place relative to the current one, so this exit
    // keeps its destination if the order of rooms changes.
    exit_body<ExitRow{.target = fixed_target(room_175), .entryY = 392, .setsMove = false}>(s, o);
}
void icc_225_134654(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .entryX = fixed(-384), .setsMove = false}>(s, o);
}
void icc_234_135877(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .entryY = -96, .setsMove = false}>(s, o);
}
// setsMove is false in exactly those rows that give neither moveDx nor moveDy. A row that gains a
// movement value has to drop the flag to fit that pattern.
void icc_235_135965(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.entryY = 96, .setsMove = false}>(s, o); }
void icc_236_135877(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.entryY = -96, .setsMove = false}>(s, o); }
void icc_237_135965(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .entryY = 96, .setsMove = false}>(s, o);
}
void icc_242_136414(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDy = -1}>(s, o);
}
void icc_243_136411(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDy = 1}>(s, o); }
void icc_345_125832(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_346), .entryY = 392, .setsMove = false}>(s, o);
}

// --- turned props and characters ---------------------------------------------

void icc_2_100141(GMLInstance* s, GMLInstance* o) { angle_body<90>(s, o); }
void icc_2_100170(GMLInstance* s, GMLInstance* o) { angle_body<180>(s, o); }
void icc_2_100290(GMLInstance* s, GMLInstance* o) { angle_body<220>(s, o); }
// A turn of -90 draws the same as 270, since angles repeat after 360 degrees. The stored numbers
// still differ, which matters to code that compares image_angle instead of drawing with it.
void icc_2_140147(GMLInstance* s, GMLInstance* o) { angle_body<-90>(s, o); }
void icc_8_100405(GMLInstance* s, GMLInstance* o) { angle_body<45>(s, o); }
void icc_11_100863(GMLInstance* s, GMLInstance* o) { angle_body<182>(s, o); }
void icc_11_100944(GMLInstance* s, GMLInstance* o) { angle_body<173>(s, o); }
void icc_11_100946(GMLInstance* s, GMLInstance* o) { angle_body<97>(s, o); }
void icc_12_101032(GMLInstance* s, GMLInstance* o) { angle_body<100>(s, o); }
void icc_12_101052(GMLInstance* s, GMLInstance* o) { angle_body<-20>(s, o); }
// The template takes its angle as a compile-time constant, so a random one is written directly.
// The draw spreads over 20 degrees centred on 90: a draw of 12.5 gives 92.5.
void icc_14_101928(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(20) + 80); }
// The counterpart on the other side, centred on -90: a draw of 12.5 gives -87.5. Both numbers
// belong together, because the offset is the centre less half of the spread, here -90 - 10 = -100.
void icc_14_101929(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(20) - 100); }
void icc_15_101876(GMLInstance* s, GMLInstance* o) { angle_body<300>(s, o); }
void icc_15_101877(GMLInstance* s, GMLInstance* o) { angle_body<260>(s, o); }
void icc_15_101878(GMLInstance* s, GMLInstance* o) { angle_body<20>(s, o); }
void icc_15_101880(GMLInstance* s, GMLInstance* o) { angle_body<150>(s, o); }
void icc_15_139898(GMLInstance* s, GMLInstance* o) { angle_body<210>(s, o); }
void icc_15_139902(GMLInstance* s, GMLInstance* o) { angle_body<-45>(s, o); }
void icc_15_141099(GMLInstance* s, GMLInstance* o) { angle_body<160>(s, o); }
void icc_54_105356(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_index, 1);
    // A slight tilt to either side of upright: a draw of 2 gives -3 and a draw of 8 gives 3.
    set_builtin(s, Builtin::image_angle, random(10) - 5);
}
void icc_54_105373(GMLInstance* s, GMLInstance* o) { angle_body<190>(s, o); }
void icc_58_106299(GMLInstance* s, GMLInstance* o) { angle_body<10>(s, o); }
void icc_71_107531(GMLInstance* s, GMLInstance* o) { angle_body<135>(s, o); }
void icc_72_107708(GMLInstance* s, GMLInstance* o) { angle_body<4>(s, o); }
void icc_86_139860(GMLInstance* s, GMLInstance*)
{
    // The four bodies that aim at (160, 612) share this point, so a change of the target has to be
    // made in all of them. This one leaves image_index as it is; the other three choose frames 3,
    // 2 and 1.
    set_builtin(s, Builtin::image_angle, second_block_toward_point(s, 160, 612));
}
void icc_86_139861(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, second_block_toward_point(s, 160, 612));
    set_builtin(s, Builtin::image_index, 3);
}
void icc_86_139862(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, second_block_toward_point(s, 160, 612));
    set_builtin(s, Builtin::image_index, 2);
}
void icc_86_139863(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, second_block_toward_point(s, 160, 612));
    set_builtin(s, Builtin::image_index, 1);
}
void icc_86_139875(GMLInstance* s, GMLInstance* o) { marker_body<object_1005>(s, o); }
void icc_86_139913(GMLInstance* s, GMLInstance* o) { angle_body<200>(s, o); }
void icc_86_141077(GMLInstance* s, GMLInstance* o) { angle_body<70>(s, o); }
void icc_111_113661(GMLInstance* s, GMLInstance* o) { angle_body<340>(s, o); }
void icc_114_114924(GMLInstance* s, GMLInstance* o) { angle_body<-4>(s, o); }
void icc_128_123217(GMLInstance* s, GMLInstance* o) { angle_body<40>(s, o); }
void icc_163_125073(GMLInstance* s, GMLInstance* o) { angle_body<235>(s, o); }
void icc_173_127506(GMLInstance* s, GMLInstance* o) { angle_body<67>(s, o); }
void icc_189_129046(GMLInstance* s, GMLInstance*)
{
    // The shift is relative to the placed position, so the body must run once per instance: placed
    // at x = 100 it ends at 98, and a second run would move it on to 96.
    add_to_builtin(s, Builtin::x, -2);
    set_builtin(s, Builtin::image_angle, 180);
}
void icc_194_130128(GMLInstance* s, GMLInstance* o) { angle_body<2>(s, o); }
void icc_196_130019(GMLInstance* s, GMLInstance* o) { angle_body<181>(s, o); }
void icc_242_136347(GMLInstance* s, GMLInstance* o) { angle_body<165>(s, o); }
void icc_242_136349(GMLInstance* s, GMLInstance* o) { angle_body<60>(s, o); }
void icc_245_136521(GMLInstance* s, GMLInstance* o) { angle_body<87>(s, o); }
void icc_245_136522(GMLInstance* s, GMLInstance* o) { angle_body<278>(s, o); }

// --- mirrored ----------------------------------------------------------------

void icc_12_101173(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::image_yscale, -1>(s, o); }
// A scale of -1 flips the sprite left to right about its origin at unchanged size. It replaces the
// scale instead of multiplying it, so a width set on the placed instance would be lost.
void icc_47_104647(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::image_xscale, -1>(s, o); }

// --- frames ------------------------------------------------------------------

void icc_2_100181(GMLInstance* s, GMLInstance* o) { frame_body<1>(s, o); }
// Frames count from 0, so frame 3 is the fourth image of the sprite.
void icc_2_100192(GMLInstance* s, GMLInstance* o) { frame_body<3>(s, o); }
void icc_2_100194(GMLInstance* s, GMLInstance* o) { frame_body<2>(s, o); }
void icc_2_100195(GMLInstance* s, GMLInstance* o) { frame_body<4>(s, o); }
void icc_2_100196(GMLInstance* s, GMLInstance* o) { frame_body<5>(s, o); }
// The template arguments follow the order in the name, angle first and frame second. Both are
// plain numbers, so exchanging them would still compile.
void icc_11_100805(GMLInstance* s, GMLInstance* o) { angle_frame_body<90, 1>(s, o); }
void icc_11_100857(GMLInstance* s, GMLInstance* o) { angle_frame_body<90, 3>(s, o); }
void icc_11_100862(GMLInstance* s, GMLInstance* o) { angle_frame_body<93, 1>(s, o); }
void icc_11_100914(GMLInstance* s, GMLInstance* o) { angle_frame_body<45, 1>(s, o); }
void icc_12_101167(GMLInstance* s, GMLInstance* o) { angle_frame_body<270, 1>(s, o); }
void icc_12_101169(GMLInstance* s, GMLInstance* o) { angle_frame_body<270, 2>(s, o); }
// The one body here that uses the template with the frame first: 1 is the frame and 45 the angle.
void icc_15_101860(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, 45>(s, o); }
void icc_58_106015(GMLInstance* s, GMLInstance* o) { angle_frame_body<90, 2>(s, o); }
void icc_75_108754(GMLInstance* s, GMLInstance* o) { frame_body<6>(s, o); }
void icc_75_108757(GMLInstance* s, GMLInstance* o) { frame_body<7>(s, o); }
void icc_84_109357(GMLInstance* s, GMLInstance* o) { frame_body<9>(s, o); }
void icc_84_109358(GMLInstance* s, GMLInstance* o) { frame_body<8>(s, o); }
void icc_86_139873(GMLInstance* s, GMLInstance* o) { angle_frame_body<180, 2>(s, o); }
void icc_86_139905(GMLInstance* s, GMLInstance* o) { angle_frame_body<-45, 2>(s, o); }
void icc_86_139910(GMLInstance* s, GMLInstance* o) { angle_frame_body<135, 3>(s, o); }
void icc_86_139911(GMLInstance* s, GMLInstance* o) { angle_frame_body<270, 5>(s, o); }
void icc_110_113470(GMLInstance* s, GMLInstance*)
{
    // The random frame depends on the sprite alone, so mirroring before or after it makes no
    // difference.
    set_builtin(s, Builtin::image_index, second_block_random_frame(s));
    set_builtin(s, Builtin::image_xscale, -1);
}
void icc_110_113471(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 270);
    set_builtin(s, Builtin::image_index, second_block_random_frame(s));
}
void icc_242_136341(GMLInstance* s, GMLInstance* o) { angle_frame_body<225, 1>(s, o); }

// --- sprites (an armed character's sprite arms it) ---------------------------

void icc_11_100947(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_206); }
void icc_71_107540(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_1500); }
void icc_86_141080(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_100); }
void icc_110_113461(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_73); }
void icc_110_113542(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_67); }
void icc_111_113759(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_68);
    // Direction 90 points up in GameMaker. It steers movement and does not turn the drawn sprite;
    // that would take image_angle.
    set_builtin(s, Builtin::direction, 90);
}
void icc_111_113763(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_69); }
void icc_163_101862(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 270);
    set_sprite(s, sprite_2775);
    // Animation advances at 15 percent of the rate that an image_speed of 1 would give.
    set_builtin(s, Builtin::image_speed, 0.15);
}

// --- directions --------------------------------------------------------------

void icc_14_101980(GMLInstance* s, GMLInstance*)
{
    // The drawn angle and the movement direction are independent built-ins, so both are written to
    // make the instance face the way it is headed.
    set_builtin(s, Builtin::image_angle, 90);
    set_builtin(s, Builtin::direction, 90);
}
// -180 points left, the same way as 180.
void icc_89_110781(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::direction, -180>(s, o); }

// --- talking characters ------------------------------------------------------

void icc_232_135755(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 270);
    // talk_count is a variable of the instance, not a built-in, hence the other setter. The three
    // talking characters get different numbers, 8, 9 and 10.
    set_variable(s, VariableId::talk_count, 8);
}
void icc_242_136340(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::talk_count, 9); }
void icc_245_136516(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::talk_count, 10); }

// --- spawn-exclusion rectangles ----------------------------------------------

void icc_54_105388(GMLInstance* s, GMLInstance*)
{
    // The count is given apart from the list and has to agree with it: 2 for the two rows here.
    // Adding a row means raising the number as well.
    set_spawn_rectangles(s, 2, EdgeOrder::LeftTopRightBottom, {{128, 296, 256, 424}, {56, 384, 48, 144}});
}
void icc_60_105898(GMLInstance* s, GMLInstance*)
{
    set_spawn_rectangles(s, 1, EdgeOrder::LeftTopRightBottom, {{128, 328, 128, 296}});
}

// --- overlay areas -----------------------------------------------------------

void icc_173_140923(GMLInstance* s, GMLInstance*)
{
    // One corner comes from the placed instance and the other is fixed. Placed at (32, 16), the
    // corners are (32, 16) and (480, 96); moving the instance in the room changes the size of the
    // area and leaves the far corner where it is.
    set_variable_from(s, VariableId::x1, Builtin::x);
    set_variable_from(s, VariableId::y1, Builtin::y);
    set_variable(s, VariableId::x2, 480);
    set_variable(s, VariableId::y2, 96);
}
void icc_245_136495(GMLInstance* s, GMLInstance*)
{
    set_variable_from(s, VariableId::x1, Builtin::x);
    set_variable_from(s, VariableId::y1, Builtin::y);
    // The far corner is a position, not a width and height: an instance at x = 100 gets an area
    // 392 - 100 = 292 wide.
    set_variable(s, VariableId::x2, 392);
    set_variable(s, VariableId::y2, 392);
}

// --- room code ---------------------------------------------------------------

void rcc_54(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    // -1 stands for a side with no neighbouring room. All four sides are written, because a slot
    // left out would keep the link of the room before.
    set_global(GlobalSlot::room_west, -1);
    set_global_value(GlobalSlot::room_east, room_constant(room_55));
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, -1);
    // The two tests are independent and there is no fallback: in mode 0 the destination is
    // room_19, in mode 1 room_331, and in any other mode the slot keeps its earlier value.
    if (mode_is(0)) set_global_value(GlobalSlot::transition_destination, room_constant(room_19));
    if (mode_is(1)) set_global_value(GlobalSlot::transition_destination, room_constant(room_331));
    // Texts and room constants go through set_global_value, which takes a script value; plain
    // numbers use set_global.
    set_global_value(GlobalSlot::scene_title, gml::script::Value("AMBUSH"));
    set_global_value(GlobalSlot::scene_number, gml::script::Value("9TH SCENE"));
    set_global(GlobalSlot::reserve_ammo, 0);
}
void rcc_189(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::reserve_ammo, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global_value(GlobalSlot::room_north, room_constant(room_193));
    set_global(GlobalSlot::room_south, -1);
    if (mode_is(0)) set_global_value(GlobalSlot::transition_destination, room_constant(room_196));
    if (mode_is(1)) set_global_value(GlobalSlot::transition_destination, room_constant(room_361));
}
void rcc_190(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::reserve_ammo, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    // The link is worked out from the room order at run time instead of naming a room, so
    // inserting or moving a room changes where north leads.
    set_global(GlobalSlot::room_north, next_room());
    set_global(GlobalSlot::room_south, -1);
}
void rcc_233(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::hud_enabled, 1);
    set_global(GlobalSlot::level_exit_open, 0);
}
void rcc_267(GMLInstance* s, GMLInstance* o)
{
    // Mode 0 unlocks achievement 1 and mode 1 unlocks achievement 2, so the argument is the mode
    // plus one. Any other mode unlocks nothing.
    if (mode_is(0)) unlock_achievement(s, o, 1);
    if (mode_is(1)) unlock_achievement(s, o, 2);
}
void rcc_110(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
    // The loadout slots are written before this call, so whatever the script reads of them already
    // holds the values of this level.
    call_script(tempsave_write, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_89(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
    // Differs from rcc_110 in turning this flag off, and in calling neither tempsave_write nor
    // level_timer_start.
    set_global(GlobalSlot::exit_objective_enabled, 0);
    call_native(level_jump_request);
}
void rcc_60(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, -1);
    set_global(GlobalSlot::room_east, -1);
    // This call comes before the writes of caller_sprite and reserve_ammo, so the script sees
    // those two slots as they stood after the reset. Moving the call down would change what it
    // sees.
    call_script(tempsave_write, s, o);
    set_global(GlobalSlot::caller_sprite, sprite_constant(sprWeaponChooser));
    set_global(GlobalSlot::reserve_ammo, 0);
}
void rcc_2(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    call_native(level_jump_request);
}
void rcc_63(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
}
void rcc_173(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // The grid is built after the reset, so it cannot be undone by it.
    call_script(path_grid_build, s, o);
    call_native(level_jump_request);
    set_persistent_number(1);
    call_native(level_timer_start);
}
void rcc_345(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
    set_persistent_number(1);
    call_native(level_jump_request);
    call_native(level_timer_start);
}
void rcc_158(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_north, -1);
    // The only open side. The body of the next room links back: rcc_159 sets room_158 as its
    // north.
    set_global_value(GlobalSlot::room_south, room_constant(room_159));
    set_global(GlobalSlot::room_east, -1);
    // The links are in place before this script runs. All three linked bodies keep the same order:
    // links, tempsave_write, and floor_revisit_check last.
    call_script(tempsave_write, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
    call_script(floor_revisit_check, s, o);
}
void rcc_159(GMLInstance* s, GMLInstance* o)
{
    // There is no level_state_reset and no level_timer_start here, so stepping in from room_158
    // carries the level state and the running timer on instead of starting the level again.
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global_value(GlobalSlot::room_north, room_constant(room_158));
    set_global(GlobalSlot::room_south, -1);
    set_global_value(GlobalSlot::room_east, room_constant(room_160));
    call_script(tempsave_write, s, o);
    call_script(floor_revisit_check, s, o);
}
void rcc_160(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    set_global_value(GlobalSlot::room_west, room_constant(room_159));
    // North depends on the mode: room_119 in mode 0, room_355 in mode 1. In any other mode the
    // slot is not written, so it would still hold room_158 if rcc_159 was the last to set it.
    if (mode_is(0)) set_global_value(GlobalSlot::room_north, room_constant(room_119));
    if (mode_is(1)) set_global_value(GlobalSlot::room_north, room_constant(room_355));
    set_global(GlobalSlot::room_south, -1);
    set_global(GlobalSlot::room_east, -1);
    call_script(tempsave_write, s, o);
    call_script(floor_revisit_check, s, o);
}
