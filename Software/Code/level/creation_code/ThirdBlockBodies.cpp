/*
 * Sets up placed instances and rooms by writing instance variables, builtins and globals. Instance
 * bodies work on their first argument: most exits pass a compile-time row to exit_body, and a few
 * adjust the instance afterwards, so those later lines have the last word. Room bodies work
 * through globals, scripts and loops over the instances of an object. The exit gates and the four
 * edge links are shared state, which keeps its value until other code writes it. The connected
 * floors form two parallel chains whose bodies differ only in their room numbers.
 */
#include "Software/Code/level/creation_code/ThirdBlockBodies.h"

#include "Software/Code/level/creation_code/BodyCalls.h"
#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/level/creation_code/FloorRevisitCheck.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/level/creation_code/BodyShapes.h"
#include "Software/Code/level/creation_code/SpawnRectangles.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::SpriteId;

namespace {

// round(random(1)) * 2 - 1: a mirror of -1 or 1.
double third_block_random_sign() { return gml::round_real(random(1)) * 2 - 1; }

// No room beyond an edge of the connected floors.
constexpr RoomId kNoRoom = RoomId(-1);

// An edge link: the room's constant, or -1 for none.
void third_block_link(GlobalSlot edge, RoomId room)
{
    // The sentinel is tested first because it is not a room that room_constant could look up. A
    // missing link is stored as the plain number -1, a real one as the room's constant.
    if (room == kNoRoom) set_global(edge, -1);
    else set_global_value(edge, room_constant(room));
}

// The four edge links of a floor, in the order west, east, north, south.
void third_block_links(RoomId west, RoomId east, RoomId north, RoomId south)
{
    // All four slots are written on every call, even those without a neighbour. Otherwise a floor
    // would keep the links of the floor that set them before: rcc_49 has no east link and must
    // wipe the east link to room_49 that rcc_19 stored.
    third_block_link(GlobalSlot::room_west, west);
    third_block_link(GlobalSlot::room_east, east);
    third_block_link(GlobalSlot::room_north, north);
    third_block_link(GlobalSlot::room_south, south);
}

// with (object) visible = 0.
void third_block_hide(ObjectId object)
{
    // Clearing visible stops the drawing only. The instances go on existing and still take part in
    // collisions, so a hidden wall still blocks whatever tests for it.
    with_object(object, [](GMLInstance* i) { set_builtin(i, Builtin::visible, 0); });
}

}  // namespace

// --- exits -------------------------------------------------------------------

void icc_349_127515(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_350),
                      .entryX = fixed(-224),
                      .entryY = -256,
                      .setsMove = false,
                      .setsAngle = true,
                      .angle = 180}>(s, o);
}
// The row equals that of icc_349_127515 except for the target room, so a change to the offsets or
// the angle of one probably belongs in both.
void icc_177_127515(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_180),
                      .entryX = fixed(-224),
                      .entryY = -256,
                      .setsMove = false,
                      .setsAngle = true,
                      .angle = 180}>(s, o);
}
void icc_241_125831(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_240), .entryX = fixed(32), .entryY = 488, .setsMove = false}>(s, o);
}
// The offset is the negation of the one in icc_241_125831, which leads the other way: (32, 488)
// from there, (-32, -488) from here.
void icc_240_136170(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_241), .entryX = fixed(-32), .entryY = -488, .setsMove = false}>(s, o);
    // This step is relative to where the instance was placed: an exit at x 100 ends up at x 92.
    // Running the body twice on one instance would shift it twice.
    add_to_builtin(s, Builtin::x, -8);
    set_builtin(s, Builtin::image_angle, 180);
}
void icc_240_136171(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_241), .entryY = -488, .setsMove = false}>(s, o);
    add_to_builtin(s, Builtin::x, -8);
    set_builtin(s, Builtin::image_angle, 180);
}
// Written out by statements instead of a row: it sets the target, both move variables and the
// angle, and leaves the entry offsets untouched.
void icc_180_127558(GMLInstance* s, GMLInstance*)
{
    set_variable_value(s, VariableId::target_room, room_constant(room_177));
    set_variable(s, VariableId::move_dx, 224);
    set_variable(s, VariableId::move_dy, 256);
    set_builtin(s, Builtin::image_angle, 180);
}
// A nonzero probe makes the exit stretch until it meets a wall. Here the probe runs along y in
// steps of -2, at right angles to the sideways move.
void icc_180_127562(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_179), .moveDx = 2, .entryX = fixed(-120), .probeY = -2}>(s, o);
}
void icc_90_111987(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDy = -2, .probeX = -2}>(s, o); }
// The two exits of this room mirror each other: a move of -2 goes with an entry offset of 708, a
// move of 2 with -708. The sign of the offset is always opposite to that of the move, here and in
// the return exits.
void icc_326_111605(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_327), .moveDx = -2, .entryX = fixed(708)}>(s, o);
}
void icc_326_111606(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_328), .moveDx = 2, .entryX = fixed(-708)}>(s, o);
}
// This room and rooms 94 and 95 repeat the exits of 326, 327 and 328 with the same moves and
// offsets. Only the targets differ, so the two groups should be changed together.
void icc_92_111605(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_94), .moveDx = -2, .entryX = fixed(708)}>(s, o);
}
void icc_92_111606(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_95), .moveDx = 2, .entryX = fixed(-708)}>(s, o);
}
void icc_327_111607(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_326), .moveDx = 2, .entryX = fixed(-708)}>(s, o);
}
void icc_94_111607(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_92), .moveDx = 2, .entryX = fixed(-708)}>(s, o);
}
void icc_328_111608(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_326), .moveDx = -2, .entryX = fixed(708)}>(s, o);
}
void icc_95_111608(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_92), .moveDx = -2, .entryX = fixed(708)}>(s, o);
}
void icc_120_122233(GMLInstance* s, GMLInstance* o)
{
    set_variable(s, VariableId::target_room, previous_room());
    set_variable(s, VariableId::move_dx, 0);
    set_variable(s, VariableId::move_dy, 2);
    set_variable(s, VariableId::entry_offset_x, 0);
    // The offset depends on where the exit was placed, which a row fixed at compile time cannot
    // hold. An exit at y 480 stores -480. The position is read once, so moving the exit later does
    // not update the offset.
    set_variable(s, VariableId::entry_offset_y, -gml::script::get(s, Builtin::y));
    stretch_until_solid(s, o, 2, 0);
}
void icc_120_122234(GMLInstance* s, GMLInstance* o)
{
    set_variable(s, VariableId::target_room, previous_room());
    // The sideways move of -32 is the one value that sets this exit apart from icc_120_122233.
    set_variable(s, VariableId::move_dx, -32);
    set_variable(s, VariableId::move_dy, 2);
    set_variable(s, VariableId::entry_offset_x, 0);
    set_variable(s, VariableId::entry_offset_y, -gml::script::get(s, Builtin::y));
    stretch_until_solid(s, o, 2, 0);
}
void icc_120_122232(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDy = 2, .probeX = 2}>(s, o); }
void icc_120_125054(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_161), .moveDy = -2, .entryX = fixed(-192), .entryY = 448}>(s, o);
    // Written after exit_body, so this width holds whatever the shared body did with the scale.
    // The row names no probe, so the exit gets a fixed size instead of growing to a wall.
    set_builtin(s, Builtin::image_xscale, 6);
}
void icc_119_122528(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDy = -2, .entryX = fixed(32), .entryY = 680, .probeX = 2}>(s, o);
}
void icc_119_122527(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDy = -2, .entryY = 680, .probeX = 2}>(s, o);
}
void icc_121_122231(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDy = -2, .probeX = 2}>(s, o);
}
// The offset (-64, -584) is the negation of the (64, 584) in icc_212_132007, and the vertical
// moves are opposite too, 1 here and -1 there.
void icc_213_132008(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDy = 1, .entryX = fixed(-64), .entryY = -584}>(s, o);
}
void icc_213_132009(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDx = 1, .entryX = fixed(-500), .entryY = 128}>(s, o);
}
void icc_215_132021(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -1, .entryX = fixed(576), .entryY = -384}>(s, o);
}
void icc_215_132022(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDx = -1, .entryX = fixed(1250), .entryY = -64}>(s, o);
}
void icc_216_132208(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDy = -1, .entryX = fixed(256), .entryY = 736}>(s, o);
}
void icc_211_132066(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = 1, .entryX = fixed(-512), .entryY = -384}>(s, o);
}
void icc_212_132007(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.moveDy = -1, .entryX = fixed(64), .entryY = 584}>(s, o);
}
void icc_131_122268(GMLInstance* s, GMLInstance* o) { exit_body<ExitRow{.moveDx = 2, .probeY = -2}>(s, o); }
void icc_359_122269(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -2}>(s, o);
    // The scale is set after exit_body so that it is the final one. A tenth of the sprite's height
    // leaves a thin strip as the exit's area.
    set_builtin(s, Builtin::image_yscale, 0.1);
}
void icc_132_122269(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -2}>(s, o);
    set_builtin(s, Builtin::image_yscale, 0.1);
    set_builtin(s, Builtin::image_xscale, 2);
}
void icc_133_122274(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = previous_target(), .moveDx = -2, .probeY = -2}>(s, o);
}

// --- turned props and characters ---------------------------------------------

void icc_54_105355(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(10) - 5); }
void icc_20_102201(GMLInstance* s, GMLInstance* o) { angle_body<15>(s, o); }
void icc_66_127609(GMLInstance* s, GMLInstance* o) { angle_body<275>(s, o); }
void icc_2_100288(GMLInstance* s, GMLInstance* o) { angle_body<-10>(s, o); }
// Scaling is applied before rotation, so the two settings combine into a left-right mirror: the
// sprite point (1, 2) becomes (1, -2) by the scale and (-1, 2) by the half turn.
void icc_240_136141(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 180);
    set_builtin(s, Builtin::image_yscale, -1);
}
void icc_94_112316(GMLInstance* s, GMLInstance* o) { angle_body<14>(s, o); }
void icc_94_111054(GMLInstance* s, GMLInstance* o) { angle_body<-110>(s, o); }
void icc_161_125066(GMLInstance* s, GMLInstance* o) { frame_angle_body<1, -30>(s, o); }
void icc_79_108960(GMLInstance* s, GMLInstance* o) { angle_body<250>(s, o); }
void icc_79_108959(GMLInstance* s, GMLInstance* o) { angle_body<290>(s, o); }
// random(20) stays below 20, so the angle falls from 170 up to just under 190: a half turn with up
// to ten degrees of tilt either way.
void icc_49_104498(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(20) + 170); }
void icc_49_104496(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(20) - 10); }
void icc_212_132089(GMLInstance* s, GMLInstance* o) { marker_body<object_1867>(s, o); }
// The negative scale flips the sprite before the quarter turn, so the result is a mirror image
// that no angle alone could give.
void icc_133_121488(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 90);
    set_builtin(s, Builtin::image_yscale, -1);
}

// --- sprites and frames ------------------------------------------------------

void icc_174_126167(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_68); }
void icc_111_113760(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_69);
    set_builtin(s, Builtin::direction, 90);
}
void icc_174_126171(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_1500);
    set_builtin(s, Builtin::direction, 270);
}
// The sprite is assigned before the frame so that index 3 is picked among the frames of
// sprite_312. The random angle covers the full circle, which makes each run look different.
void icc_240_136163(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_312);
    set_builtin(s, Builtin::image_index, 3);
    set_builtin(s, Builtin::image_angle, random(360));
}
void icc_240_136164(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_312);
    set_builtin(s, Builtin::image_index, 2);
    set_builtin(s, Builtin::image_angle, random(360));
}
void icc_213_132234(GMLInstance* s, GMLInstance*)
{
    // The angle does not depend on the sprite and may come first; the frame must follow the sprite
    // it belongs to.
    set_builtin(s, Builtin::image_angle, 270);
    set_sprite(s, sprite_1462);
    set_builtin(s, Builtin::image_index, 5);
}
void icc_213_132048(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::direction, 90);
    set_sprite(s, sprite_3231);
}
void icc_213_132049(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_3231);
    set_builtin(s, Builtin::direction, 180);
}
void icc_213_131997(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_3217); }

// --- directions and solidity -------------------------------------------------

void icc_114_114942(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::direction, 90>(s, o); }
void icc_94_111526(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::direction, 270>(s, o); }
void icc_2_100142(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::direction, 180>(s, o); }
void icc_2_100133(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::solid, 1>(s, o); }

// --- spawn-exclusion rectangles ----------------------------------------------

void icc_19_105034(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::spawn_block_count, 0); }
void icc_49_104370(GMLInstance* s, GMLInstance*)
{
    // Each row lists left, right, top, bottom. The first spans x 128 to 360 and y 96 to 160, the
    // second x 128 to 552 and y 160 to 392; they meet at y 160 and leave no gap between them.
    set_spawn_rectangles(s, 2, EdgeOrder::LeftRightTopBottom, {{128, 360, 96, 160}, {128, 552, 160, 392}});
}
void icc_47_104917(GMLInstance* s, GMLInstance*)
{
    // The rows form two stacked pairs. The first two meet at y 160, the last two at y 320, and the
    // strip from x 360 to 384 lies outside all four.
    set_spawn_rectangles(s, 4, EdgeOrder::LeftRightTopBottom,
                         {{96, 264, 64, 160}, {96, 360, 160, 264}, {448, 616, 192, 320}, {384, 616, 320, 456}});
}
void icc_50_104926(GMLInstance* s, GMLInstance*)
{
    // Two side columns stand on a wide base that begins at y 256, where they end. The space
    // between them, x 232 to 416 above y 256, stays open.
    set_spawn_rectangles(s, 3, EdgeOrder::LeftRightTopBottom,
                         {{64, 232, 64, 256}, {416, 584, 64, 256}, {64, 584, 256, 456}});
}

// --- overlay area ------------------------------------------------------------

void icc_209_131339(GMLInstance* s, GMLInstance*)
{
    // The corner comes from the instance's own position, the lower limit is absolute. Placed at
    // (100, 200), it gets x1 100, y1 200 and y2 672; x2 is not written here.
    set_variable_from(s, VariableId::x1, Builtin::x);
    set_variable_from(s, VariableId::y1, Builtin::y);
    set_variable(s, VariableId::y2, 672);
}

// --- room code ---------------------------------------------------------------

void rcc_175(GMLInstance*, GMLInstance*) { call_native(level_timer_start); }
// The path grid is built last, after the level state has been reset.
void rcc_152(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
}
void rcc_179(GMLInstance* s, GMLInstance* o) { call_script(path_grid_build, s, o); }
void rcc_92(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
    set_global(GlobalSlot::intro_pose_done, 0);
    // Both gates start closed. rcc_94 opens the east one and rcc_95 the north one, so running this
    // body again discards that progress.
    set_global(GlobalSlot::east_exit_open, 0);
    set_global(GlobalSlot::north_exit_open, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_94(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::east_exit_open, 1); }
void rcc_162(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
}
void rcc_120(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::east_exit_open, 1);
    with_object(objFrameBelow4Prop, [](GMLInstance* i) {
        // A draw of 0.3 rounds to 0 and gives -1, a draw of 0.8 rounds to 1 and gives 1, so about
        // half the props are flipped. The draw is made inside the loop, so each instance gets its
        // own.
        set_builtin(i, Builtin::image_yscale, third_block_random_sign());
        set_builtin(i, Builtin::image_angle, random(20) - 10);
    });
    with_object(object_1453, [](GMLInstance* i) {
        set_builtin(i, Builtin::image_yscale, third_block_random_sign());
        set_builtin(i, Builtin::image_angle, random(8) - 4);
    });
    // Casings that exist when the room code runs are removed outright, not merely hidden.
    with_object(objEjectedCasing, [](GMLInstance* i) { gml::instance_destroy(i); });
}
// Closes both gates for this group of rooms, and rcc_120 opens the east one. The flags are the
// same globals that rcc_92 uses, so the two groups overwrite each other's values.
void rcc_119(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::east_exit_open, 0);
    set_global(GlobalSlot::north_exit_open, 0);
}
void rcc_95(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::north_exit_open, 1); }
void rcc_117(GMLInstance* s, GMLInstance* o)
{
    // The exit starts open here, unlike in the other bodies that write this flag.
    set_global(GlobalSlot::level_exit_open, 1);
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
}
void rcc_212(GMLInstance* s, GMLInstance* o)
{
    // The reset runs first and the flags follow, so the flags keep these values even if the script
    // touches them. Other bodies, such as rcc_92, close the exit before the reset; keep each
    // body's own order.
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::hud_enabled, 1);
    call_native(level_jump_request);
}
void rcc_131(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_set, 1);
    set_global(GlobalSlot::level_exit_open, 0);
    set_ending_flag(s, o, 0, 0);
    call_native(level_jump_request);
}
void rcc_56(GMLInstance* s, GMLInstance* o)
{
    centre_camera(s, o, object_x(objPlayerParent), object_y(objPlayerParent));
}
void rcc_277(GMLInstance*, GMLInstance*)
{
    with_object(objWallKind8, [](GMLInstance* i) { set_sprite(i, sprite_3652); });
    with_object(objWallKind7, [](GMLInstance* i) { set_sprite(i, sprite_3653); });
}

// --- the connected floors and their copies -----------------------------------

void rcc_19(GMLInstance* s, GMLInstance* o)
{
    // The reset comes first and the links are in place before tempsave_write, so whatever that
    // script reads from these globals already belongs to this floor. The revisit check runs last,
    // after the timer start and the jump request.
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    third_block_links(kNoRoom, room_49, kNoRoom, kNoRoom);
    call_script(tempsave_write, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
    call_script(floor_revisit_check, s, o);
}
void rcc_331(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    third_block_links(kNoRoom, room_332, kNoRoom, kNoRoom);
    call_script(tempsave_write, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
    call_script(floor_revisit_check, s, o);
}
void rcc_49(GMLInstance*, GMLInstance*)
{
    // West leads back to room_19, whose own code links east to room_49. Such pairs have to be
    // changed on both sides, or a floor could be left but not re-entered through the same edge.
    third_block_links(room_19, kNoRoom, room_51, kNoRoom);
    third_block_hide(objWallKind7);
    third_block_hide(objWallKind8);
}
void rcc_332(GMLInstance*, GMLInstance*)
{
    third_block_links(room_331, kNoRoom, room_333, kNoRoom);
    third_block_hide(objWallKind7);
    third_block_hide(objWallKind8);
}
void rcc_51(GMLInstance* s, GMLInstance* o)
{
    // Enters from room_49 in the south and goes on to room_47 in the east. This floor runs the
    // revisit check and hides no walls; each of the connected floors does one or the other.
    third_block_links(kNoRoom, room_47, kNoRoom, room_49);
    call_script(floor_revisit_check, s, o);
}
void rcc_333(GMLInstance* s, GMLInstance* o)
{
    third_block_links(kNoRoom, room_334, kNoRoom, room_332);
    call_script(floor_revisit_check, s, o);
}
void rcc_47(GMLInstance*, GMLInstance*)
{
    third_block_links(room_51, kNoRoom, room_52, kNoRoom);
    third_block_hide(objWallKind7);
    third_block_hide(objWallKind8);
}
void rcc_334(GMLInstance*, GMLInstance*)
{
    third_block_links(room_333, kNoRoom, room_335, kNoRoom);
    third_block_hide(objWallKind7);
    third_block_hide(objWallKind8);
}
void rcc_52(GMLInstance* s, GMLInstance* o)
{
    // The chain turns back west here: room_47 lies south and room_53 is next.
    third_block_links(room_53, kNoRoom, kNoRoom, room_47);
    call_script(floor_revisit_check, s, o);
}
void rcc_335(GMLInstance* s, GMLInstance* o)
{
    third_block_links(room_336, kNoRoom, kNoRoom, room_334);
    call_script(floor_revisit_check, s, o);
}
void rcc_53(GMLInstance* s, GMLInstance* o)
{
    third_block_links(kNoRoom, room_52, kNoRoom, room_50);
    call_script(floor_revisit_check, s, o);
}
void rcc_336(GMLInstance* s, GMLInstance* o)
{
    third_block_links(kNoRoom, room_335, kNoRoom, room_337);
    call_script(floor_revisit_check, s, o);
}
void rcc_50(GMLInstance*, GMLInstance*)
{
    // The last floor of this chain has no link back to room_53, although rcc_53 links south to it.
    // Its only way on is north to room_67, and only one of the two wall kinds is hidden.
    third_block_links(kNoRoom, kNoRoom, room_67, kNoRoom);
    third_block_hide(objWallKind7);
}
