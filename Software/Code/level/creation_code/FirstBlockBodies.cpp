/*
 * Sets up placed instances and whole rooms by handing fixed values to a few shared shapes. Exits
 * pass an entire ExitRow to exit_body as a template argument, and markers, areas and angles pass
 * plain numbers the same way, so their values are fixed at compile time. Bodies that need a random
 * draw, a condition or an extra write are spelled out by hand. Room code goes through two local
 * helpers that run level_state_reset and clear the level's globals, then adds what its own room
 * needs. Rooms 136 to 138 and rooms 375 to 377 carry the same exit numbers, so the two sets have
 * to be changed together.
 */
#include "Software/Code/level/creation_code/FirstBlockBodies.h"

#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/level/creation_code/BodyShapes.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/tallies/AchievementHub.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::SpriteId;

namespace {

// Both targets are constexpr because they become part of a template argument, which must be a
// constant expression. They name no room, so the rows that use them depend on the room order,
// unlike the rows with fixed_target.
constexpr ExitTarget kFirstBlockNext = next_target();
constexpr ExitTarget kFirstBlockPrevious = previous_target();

// The four links that leave move_dx and move_dy to the exit object: a fixed
// room, no shift, the exit turned to -90.
constexpr ExitRow first_block_link(RoomId room)
{
    // The fields not named here keep ExitRow's own defaults. Since the function is constexpr, its
    // result can stand directly as exit_body's template argument, and the room is the only value
    // that differs between the links.
    return {.target = fixed_target(room), .setsMove = false, .setsAngle = true, .angle = -90};
}

// A sprite laid out with a hit burst around the instance's position.
template <int Frame, bool Turn>
void first_block_burst(GMLInstance* self, GMLInstance*)
{
    // The sprite goes in before the frame, so that Frame is picked on sprite_1463 and not on the
    // sprite the instance was placed with.
    set_sprite(self, sprite_1463);
    set_builtin(self, Builtin::image_index, Frame);
    // The burst uses the position as it is at this moment, so a body that also moved the instance
    // would have to do that first.
    spawn_hit_particles(gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y));
    // Turn is a template constant: with false, neither the angle nor the random sequence is
    // touched. With true, a draw of 90 leaves the sprite a quarter turn round.
    if (Turn) set_builtin(self, Builtin::image_angle, random(360));
}

// The set-piece enemies: whether they join the chase at the cue.
template <int Chase>
void first_block_chase(GMLInstance* self, GMLInstance*)
{
    // Both 0 and 1 are written explicitly, so the outcome does not depend on what the variable
    // held before.
    set_variable(self, VariableId::chase_on_cue, Chase);
}

// The rooms where a level starts with its objective open and no loadout.
void first_block_level_start(GMLInstance* self, GMLInstance* other)
{
    // objective_shown is cleared before the reset, so level_state_reset runs with it at 0 and has
    // the last word on it. The vault start below uses the opposite order.
    set_global(GlobalSlot::objective_shown, 0);
    call_script(level_state_reset, self, other);
}

// The vault level's start, in rooms 136 and 375: both exit gates shut.
void first_block_vault_start(GMLInstance* self, GMLInstance* other)
{
    // The reset comes first, so the three zeros below stand whatever it writes to those globals.
    call_script(level_state_reset, self, other);
    set_global(GlobalSlot::objective_shown, 0);
    set_global(GlobalSlot::east_exit_open, 0);
    set_global(GlobalSlot::north_exit_open, 0);
    // The timer starts once the reset is over, so the reset cannot undo it.
    call_native(level_timer_start);
}

}  // namespace

// --- exits ------------------------------------------------------------------------

void icc_139_122103(GMLInstance* s, GMLInstance* o)
{
    // entryX is wrapped in fixed() because the same field can also hold an offset based on a
    // width, while entryY is a plain number. icc_141_122104 mirrors this row, with 960 and -256
    // against -960 and 256 here, so a change to one calls for the opposite change in the other.
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDx = 2, .entryX = fixed(-960), .entryY = 256, .probeY = 2}>(s, o);
}
void icc_141_122104(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDx = -2, .entryX = fixed(960), .entryY = -256, .probeY = -2}>(
        s, o);
}
void icc_141_122105(GMLInstance* s, GMLInstance* o)
{
    // Mirrored by icc_140_122106: -128 and 752 here, 128 and -752 there, with moveDy -2 against 2.
    // probeX stays 2 on both sides, so it must not be flipped along with the rest.
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDy = -2, .entryX = fixed(-128), .entryY = 752, .probeX = 2}>(s,
                                                                                                                   o);
}
void icc_140_122106(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDy = 2, .entryX = fixed(128), .entryY = -752, .probeX = 2}>(
        s, o);
}
void icc_140_122107(GMLInstance* s, GMLInstance* o)
{
    // entryX is left at its default, and 320 pairs with the -320 of icc_144_122108.
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDy = -2, .entryY = 320, .probeX = 2}>(s, o);
}
void icc_144_122108(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDy = 2, .entryY = -320, .probeX = 2}>(s, o);
}
void icc_183_128791(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDy = -2, .probeX = 4}>(s, o);
}
void icc_183_128770(GMLInstance* s, GMLInstance* o)
{
    // The entry offset is tied to a width instead of a fixed distance. icc_184_128771 holds the
    // opposite form, with moveDx 2 and minus_width_plus(40).
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDx = -2, .entryX = width_plus(-40), .probeY = -4}>(s, o);
}
void icc_183_128792(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDy = 2, .probeX = 4}>(s, o);
}
void icc_147_128767(GMLInstance* s, GMLInstance* o)
{
    // This is the only row in the block that sets targetFirst. Its other values equal those of
    // icc_184_128771, so merging the two would lose the flag.
    exit_body<ExitRow{
        .target = kFirstBlockPrevious, .moveDx = 2, .entryX = minus_width_plus(40), .probeY = -4, .targetFirst = true}>(
        s, o);
}
void icc_147_128768(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDx = -2, .entryX = width_plus(-50), .probeY = -4}>(s, o);
}
void icc_184_128771(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDx = 2, .entryX = minus_width_plus(40), .probeY = -4}>(s, o);
}
void icc_187_128721(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDy = 2, .entryY = -512}>(s, o);
}
void icc_187_128722(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDx = 2, .entryX = minus_width_plus(0), .probeY = -4}>(s, o);
}
void icc_186_128723(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDy = -2, .probeX = 4}>(s, o);
}
void icc_186_128724(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockPrevious, .moveDx = -2, .entryX = fixed(1024), .probeY = -4}>(s, o);
}
void icc_186_128964(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDy = 2, .probeX = 4}>(s, o);
}
void icc_185_128714(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDy = -2, .entryY = 512}>(s, o);
}
void icc_56_132010(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = kFirstBlockNext, .moveDx = -1, .entryX = fixed(512), .entryY = 384}>(s, o);
}
void icc_137_122544(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_136), .moveDx = -2, .entryX = fixed(1152), .probeY = 2}>(s, o);
}
void icc_377_122544(GMLInstance* s, GMLInstance* o)
{
    // The values are those of icc_137_122544 with room_375 as the target. This group names its
    // rooms because it branches: room 375 leads to both 376 and 377, which a single next target
    // could not express.
    exit_body<ExitRow{.target = fixed_target(room_375), .moveDx = -2, .entryX = fixed(1152), .probeY = 2}>(s, o);
}
void icc_137_124553(GMLInstance* s, GMLInstance* o)
{
    // Of the rows with a fixed target, this is the only one that gives both entry coordinates.
    exit_body<ExitRow{
        .target = fixed_target(rmFlashBackdrop), .moveDx = 2, .entryX = fixed(-1064), .entryY = -192, .probeY = -2}>(s,
                                                                                                                     o);
}
void icc_136_122541(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_138), .moveDy = -2, .entryY = 608, .probeX = 2}>(s, o);
}
void icc_375_122541(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_376), .moveDy = -2, .entryY = 608, .probeX = 2}>(s, o);
}
void icc_136_122542(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_137), .moveDx = 2, .entryX = fixed(-1152), .probeY = 2}>(s, o);
}
void icc_375_122542(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_377), .moveDx = 2, .entryX = fixed(-1152), .probeY = 2}>(s, o);
}
void icc_138_122543(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_136), .moveDy = 2, .entryY = -608, .probeX = 2}>(s, o);
}
void icc_376_122543(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = fixed_target(room_375), .moveDy = 2, .entryY = -608, .probeX = 2}>(s, o);
}
// The links come in pairs, 65 with 68 and 167 with 168, and each room names its partner.
// Retargeting one side alone would break the way back.
void icc_65_106519(GMLInstance* s, GMLInstance* o) { exit_body<first_block_link(room_68)>(s, o); }
void icc_68_106519(GMLInstance* s, GMLInstance* o) { exit_body<first_block_link(room_65)>(s, o); }
void icc_167_106519(GMLInstance* s, GMLInstance* o) { exit_body<first_block_link(room_168)>(s, o); }
void icc_168_106519(GMLInstance* s, GMLInstance* o) { exit_body<first_block_link(room_167)>(s, o); }

// --- markers that face an object ---------------------------------------------------

void icc_144_122238(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger>(s, o); }
void icc_144_122249(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger, 3>(s, o); }
// The number has to be written even where only the flag matters, because template arguments are
// positional and the flag comes after it.
void icc_144_122250(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger, 1, true>(s, o); }
void icc_144_122254(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger, 2, true>(s, o); }
void icc_144_122255(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger, 4>(s, o); }
void icc_144_122256(GMLInstance* s, GMLInstance* o) { marker_body<objLevelExitTrigger, 5>(s, o); }
void icc_185_139943(GMLInstance* s, GMLInstance* o) { marker_body<objExitGuardSetPropC>(s, o); }
void icc_185_139941(GMLInstance* s, GMLInstance* o) { marker_body<objExitGuardSetPropD>(s, o); }

// --- areas ------------------------------------------------------------------------

void icc_139_122119(GMLInstance* s, GMLInstance* o) { rect_body<1000, 496>(s, o); }
void icc_141_122118(GMLInstance* s, GMLInstance* o) { rect_body<752, 752>(s, o); }
void icc_140_122112(GMLInstance* s, GMLInstance* o) { rect_body<752, 528>(s, o); }
void icc_140_122113(GMLInstance* s, GMLInstance* o) { rect_body<624, 768>(s, o); }
void icc_144_122115(GMLInstance* s, GMLInstance* o) { rect_body<544, 392>(s, o); }
void icc_147_129001(GMLInstance* s, GMLInstance*)
{
    // The height is written first: the area is 152 wide and 88 high.
    set_variable(s, VariableId::area_height, 88);
    set_variable(s, VariableId::area_width, 152);
}

// --- props ------------------------------------------------------------------------

void icc_169_125453(GMLInstance* s, GMLInstance* o) { angle_body<285>(s, o); }
void icc_139_121639(GMLInstance* s, GMLInstance*) { set_builtin(s, Builtin::image_angle, random(360)); }
void icc_65_106494(GMLInstance* s, GMLInstance* o) { angle_body<225>(s, o); }
void icc_185_128678(GMLInstance* s, GMLInstance* o) { angle_body<175>(s, o); }
// GameMaker angles are in degrees, so -60 shows the sprite just as 300 would.
void icc_79_108957(GMLInstance* s, GMLInstance* o) { angle_body<-60>(s, o); }
void icc_243_136416(GMLInstance* s, GMLInstance* o) { angle_body<-1>(s, o); }
void icc_137_124306(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, 80);
    set_builtin(s, Builtin::solid, 1);
}
void icc_58_105791(GMLInstance* s, GMLInstance* o) { frame_angle_body<2, 180>(s, o); }
void icc_138_124334(GMLInstance* s, GMLInstance*)
{
    // The draw lies between 0 and 10 and is added to a quarter turn, so a draw of 4 gives an angle
    // of 94.
    set_builtin(s, Builtin::image_angle, random(10) + 90);
    set_builtin(s, Builtin::image_index, 1);
}
void icc_172_137129(GMLInstance* s, GMLInstance* o) { angle_frame_body<270, 4>(s, o); }
void icc_167_106493(GMLInstance* s, GMLInstance* o) { angle_frame_body<-90, 1>(s, o); }
void icc_167_106490(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_angle, -90);
    // Only the zero case writes visible; with any other value the instance keeps the visibility it
    // already had. The global is read once, so a later change to it does not reveal the instance
    // by itself.
    if (global_number(GlobalSlot::money_unlocked) == 0) set_builtin(s, Builtin::visible, 0);
}
void icc_149_124511(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_1462);
    set_builtin(s, Builtin::image_index, 1);
}
// 16777215 is 0xFFFFFF, all three colour channels at 255, which is white.
void icc_149_124566(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::draw_colour, 16777215); }

// --- characters: weapon sprite, facing and aim ------------------------------------

void icc_147_128759(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_2294); }
void icc_186_128805(GMLInstance* s, GMLInstance*) { set_sprite(s, sprite_2291); }
void icc_147_128755(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_2293);
    // In GameMaker's degrees 0 points right and angles grow counterclockwise, so 180 faces left.
    set_builtin(s, Builtin::direction, 180);
}
void icc_184_128933(GMLInstance* s, GMLInstance*)
{
    set_sprite(s, sprite_2288);
    set_builtin(s, Builtin::direction, 180);
}
// 270 points straight down. Only the aim variable is set here, and the built-in direction stays as
// it was.
void icc_138_139848(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::enemy_aim_direction, 270); }

// --- the set piece of rooms 136 and 375 -------------------------------------------

void icc_136_124430(GMLInstance* s, GMLInstance* o)
{
    first_block_chase<1>(s, o);
    set_builtin(s, Builtin::direction, 180);
}
void icc_136_124134(GMLInstance* s, GMLInstance* o) { first_block_chase<1>(s, o); }
void icc_136_124135(GMLInstance* s, GMLInstance* o) { first_block_chase<0>(s, o); }
void icc_136_124427(GMLInstance* s, GMLInstance* o)
{
    set_builtin(s, Builtin::direction, 180);
    first_block_chase<0>(s, o);
}
void icc_136_124433(GMLInstance* s, GMLInstance* o)
{
    first_block_chase<0>(s, o);
    set_builtin(s, Builtin::direction, 270);
}
void icc_136_124568(GMLInstance* s, GMLInstance*)
{
    // The global and the instance receive the same 4, and changing one alone would leave them
    // disagreeing.
    set_global(GlobalSlot::carried_pose_class, 4);
    set_variable(s, VariableId::pose_class, 4);
}

// --- sprites laid out with a hit burst --------------------------------------------

void icc_56_131249(GMLInstance* s, GMLInstance* o) { first_block_burst<6, true>(s, o); }
void icc_56_131250(GMLInstance* s, GMLInstance* o) { first_block_burst<0, false>(s, o); }
void icc_56_131251(GMLInstance* s, GMLInstance* o) { first_block_burst<1, false>(s, o); }
void icc_56_131252(GMLInstance* s, GMLInstance* o) { first_block_burst<7, false>(s, o); }

// --- room code --------------------------------------------------------------------

void rcc_146(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::hud_enabled, 1);
    first_block_level_start(s, o);
    // This is written after the level start, so the reset inside it cannot replace the 0.
    set_global(GlobalSlot::loadout_set, 0);
}

void rcc_139(GMLInstance* s, GMLInstance* o)
{
    first_block_level_start(s, o);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
    // The save is written after the reset and both loadout globals, so it runs with loadout_choice
    // 0 and loadout_set 1 in place. spawn_release is cleared only afterwards, so at the time of
    // the save it still has its earlier value.
    call_script(tempsave_write, s, o);
    set_global(GlobalSlot::spawn_release, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}

void rcc_144(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::spawn_release, 1); }

void rcc_375(GMLInstance* s, GMLInstance* o) { first_block_vault_start(s, o); }

void rcc_136(GMLInstance* s, GMLInstance* o)
{
    first_block_vault_start(s, o);
    // persistent_number_set hands its result back through an out pointer, so a Value must exist to
    // receive it although nothing here reads it.
    gml::script::Value number(13), ignored;
    persistent_number_set(ignored.out(), number);
}

void rcc_149(GMLInstance*, GMLInstance*)
{
    // The lambda gets each piece as its own argument, which is why this room code needs neither of
    // its instances. A piece created later keeps its own depth.
    with_object(objKnockedOffPiece, [](GMLInstance* piece) { set_depth(piece, 2); });
}

void rcc_172(GMLInstance* s, GMLInstance* o)
{
    first_block_level_start(s, o);
    gml::script::Value number(24), ignored;
    // The unlock is requested on every run of this room code, with no check here for whether
    // number 24 is already unlocked.
    achievement_unlock(ignored.out(), s, o, number);
}

void rcc_65(GMLInstance* s, GMLInstance* o)
{
    first_block_level_start(s, o);
    set_global(GlobalSlot::loadout_set, 0);
}
