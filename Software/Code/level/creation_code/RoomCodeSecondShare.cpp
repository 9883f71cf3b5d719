/*
 * Prepares a room as it is entered: each body sets the globals its room needs, such as the exit
 * flag, the loadout and the four neighbouring rooms, and many also reset the level state, build
 * the path grid, start the timer or request a level jump. A few reach into the room's instances to
 * restyle, hide or move them in depth. The bodies pass data on through globals alone and do not
 * call one another. Some write a global before the reset and some after it; a value written before
 * stands only as far as the reset leaves it, so the order within a body should be kept.
 */
#include "Software/Code/level/creation_code/RoomCodeSecondShare.h"

#include <cmath>

#include "Software/Code/base/GameObjects.h"
#include "Software/Code/level/creation_code/BodyCalls.h"
#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/level/creation_code/FloorRevisitCheck.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/level/creation_code/BodyForms.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::SpriteId;

namespace {

// The walls (objects 8 and 7) and the props 2139 and 2140 in their other
// sprites, in that order.
void second_share_restyle_walls()
{
    // Each call visits every instance of its object, and none at all if the room has none. The two
    // props take the same sprites as the two walls: sprite_3652 goes with kind 8, sprite_3653 with
    // kind 7.
    with_object(objWallKind8, [](GMLInstance* i) { set_sprite(i, sprite_3652); });
    with_object(objWallKind7, [](GMLInstance* i) { set_sprite(i, sprite_3653); });
    with_object(objDoorPassableBlockerC, [](GMLInstance* i) { set_sprite(i, sprite_3652); });
    with_object(objDoorPassableBlockerD, [](GMLInstance* i) { set_sprite(i, sprite_3653); });
}

// image_angle += random(40) - 20, the hook run once.
void second_share_tilt(GMLInstance* prop) { add_to_builtin(prop, Builtin::image_angle, random(40) - 20); }

}  // namespace

// --- plain bodies ------------------------------------------------------------

void rcc_62(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::level_exit_open, 0); }
void rcc_69(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // The loadout globals are written after the reset, so these values are the ones that hold when
    // the jump is requested.
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
    call_native(level_jump_request);
}
// Requests the jump without a reset, unlike rcc_69, so the level state carries over from the room
// before.
void rcc_226(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_native(level_jump_request);
}
void rcc_298(GMLInstance* s, GMLInstance* o) { call_script(level_state_reset, s, o); }
void rcc_196(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    // Room numbers start at 0, so -1 cannot name a room and stands for a side with no neighbour.
    // Only north is open here, to the next room in the room order.
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, next_room());
    set_global(GlobalSlot::room_south, -1);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
// A link in the middle of a chain that runs north: next room ahead, previous room behind.
// Inserting a room into the order would change both neighbours. rcc_194 is the same with the north
// side closed.
void rcc_191(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, next_room());
    set_global(GlobalSlot::room_south, previous_room());
}
void rcc_194(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, previous_room());
}
void rcc_197(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, -1);
}
void rcc_201(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, -1);
    // The destination is kept apart from the four neighbours: with each side at -1, the room still
    // names room_196 as the place a transition leads to.
    set_global_value(GlobalSlot::transition_destination, room_constant(room_196));
}
void rcc_127(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // The grid is built after the reset, as in the other bodies that call both scripts.
    call_script(path_grid_build, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
// Resets and builds the grid like rcc_88, but starts no timer and requests no jump.
void rcc_253(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
}
void rcc_258(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_88(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
// The counterpart of the jump requests above; nothing else is touched, so the exit flag and the
// neighbours keep their values.
void rcc_266(GMLInstance*, GMLInstance*) { call_native(level_jump_cancel); }
void rcc_112(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::level_exit_open, 0);
    set_global(GlobalSlot::loadout_choice, 0);
    set_global(GlobalSlot::loadout_set, 1);
}
void rcc_86(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 1);
    call_script(level_state_reset, s, o);
}
void rcc_125(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::global_997, 0);
    call_native(level_jump_request);
}
void rcc_170(GMLInstance* s, GMLInstance* o)
{
    // Written before the reset, so the two scripts below already run with variant 0.
    set_global(GlobalSlot::character_variant, 0);
    set_global(GlobalSlot::level_exit_open, 1);
    call_script(level_state_reset, s, o);
    call_script(path_grid_build, s, o);
}
void rcc_217(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_set, 1);
    set_global(GlobalSlot::level_exit_open, 0);
    call_native(level_jump_request);
}
void rcc_78(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // Here the loadout flag is 0, where rcc_217 sets it to 1.
    set_global(GlobalSlot::loadout_set, 0);
    call_native(level_jump_request);
}
void rcc_122(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_0(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::global_984, 0); }
void rcc_72(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::loadout_set, 0);
    set_global(GlobalSlot::level_exit_open, 1);
}
void rcc_116(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // Cleared after the reset, so the ammunition is 0 whatever the reset leaves in it.
    set_global(GlobalSlot::reserve_ammo, 0);
    call_script(path_grid_build, s, o);
    set_global(GlobalSlot::room_west, -1);
    set_global(GlobalSlot::room_east, -1);
    set_global(GlobalSlot::room_north, -1);
    set_global(GlobalSlot::room_south, -1);
}
void rcc_15(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::level_exit_open, 1); }
void rcc_225(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
}

// --- scene title -------------------------------------------------------------

void rcc_157(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 1);
    call_script(level_state_reset, s, o);
    // The texts are wrapped as script values, because these globals hold strings where most others
    // here hold numbers.
    set_global_value(GlobalSlot::scene_title, gml::script::Value("CITADEL"));
    set_global_value(GlobalSlot::scene_number, gml::script::Value("14TH SCENE"));
    set_global_value(GlobalSlot::transition_destination, room_constant(room_158));
    set_global(GlobalSlot::room_west, -1);
    set_global_value(GlobalSlot::room_east, room_constant(room_145));
    set_global(GlobalSlot::room_south, -1);
    set_global(GlobalSlot::room_north, -1);
}

// --- barriers ----------------------------------------------------------------

void rcc_58(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // In GameMaker an invisible instance is not drawn, yet it still collides and runs its step
    // events, so hiding the walls does not by itself open the way.
    with_object(objToggleWall, [](GMLInstance* i) { set_builtin(i, Builtin::visible, 0); });
    set_global(GlobalSlot::no_shot_achievement, 1);
    set_global(GlobalSlot::knocked_count, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_290(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    with_object(objToggleWall, [](GMLInstance* i) { set_builtin(i, Builtin::visible, 0); });
}

// --- camera on the marker ----------------------------------------------------

void rcc_318(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    // The view is centred beside the marker, not on it: a marker at (200, 100) gives the centre
    // (264, 112). Its position is read on the spot, so the marker must already exist.
    centre_camera(s, o, object_x(object_945) + 64, object_y(object_945) + 12);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_76(GMLInstance* s, GMLInstance* o)
{
    set_global(GlobalSlot::level_exit_open, 0);
    call_script(level_state_reset, s, o);
    centre_camera(s, o, object_x(object_945) + 64, object_y(object_945) + 12);
    // Jump first and timer second, the reverse of rcc_318.
    call_native(level_jump_request);
    call_native(level_timer_start);
}

// --- wall sprites ------------------------------------------------------------

void rcc_291(GMLInstance* s, GMLInstance* o)
{
    call_script(level_state_reset, s, o);
    set_global(GlobalSlot::level_exit_open, 0);
    second_share_restyle_walls();
    set_global(GlobalSlot::global_993, 1);
    // The three exit flags start closed here; rcc_294, rcc_295 and rcc_296 each set one of them to
    // 1. Clearing them in a later room of the group would undo what the player has opened.
    set_global(GlobalSlot::east_exit_open, 0);
    set_global(GlobalSlot::north_exit_open, 0);
    set_global(GlobalSlot::exit_flag_c, 0);
    call_native(level_timer_start);
    call_native(level_jump_request);
}
void rcc_292(GMLInstance*, GMLInstance*) { second_share_restyle_walls(); }
void rcc_294(GMLInstance*, GMLInstance*)
{
    second_share_restyle_walls();
    set_global(GlobalSlot::east_exit_open, 1);
}
void rcc_295(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::north_exit_open, 1);
    second_share_restyle_walls();
}
void rcc_296(GMLInstance*, GMLInstance*)
{
    set_global(GlobalSlot::exit_flag_c, 1);
    second_share_restyle_walls();
}
// Props that are not solid come forward with a random tilt (object 2102 only
// away from the band 155 to 165); the blockers and the walls 950 and 951
// come forward.

// --- depths ------------------------------------------------------------------

void rcc_289(GMLInstance*, GMLInstance*)
{
    with_object(objSwingDoorBKind2102, [](GMLInstance* i) {
        // The return leaves only this instance's call; the loop goes on with the next instance.
        if (gml::script::get(i, Builtin::solid) != 0) return;
        const double y = gml::script::get(i, Builtin::y);
        // GameMaker draws lower depths in front, so -5 brings the prop forward. Both ends of the
        // band belong to it: at y 155 or 160 the depth is kept, at 170 it becomes -5. The tilt
        // below is applied in either case.
        if (y < 155 || y > 165) set_depth(i, -5);
        second_share_tilt(i);
    });
    with_object(objSwingDoorAKind952, [](GMLInstance* i) {
        if (gml::script::get(i, Builtin::solid) != 0) return;
        set_depth(i, -5);
        // Each instance draws its own number: a draw of 35 turns it by 15 degrees, a draw of 5 by
        // -15. The tilt is added to the angle it has, so a second run would add to the first.
        second_share_tilt(i);
    });
    // These four objects are moved without looking at whether they are solid, and they are not
    // tilted.
    for (ObjectId object : {objDoorPassableBlockerB, objDoorPassableBlockerA, objWallKind951, objWallKind950})
        with_object(object, [](GMLInstance* i) { set_depth(i, -5); });
}
void rcc_93(GMLInstance*, GMLInstance*)
{
    with_object(objWallKind7, [](GMLInstance* i) { set_depth(i, 0); });
}
// The unlock announcement the results screen chose, at (0, 0). A global that
// holds no object index (not set, not a number, out of range) creates nothing.
void rcc_305(GMLInstance*, GMLInstance*)
{
    const GMLValue* chosen = gml::value_scalar(gml::script::global(GlobalSlot::unlock_screen));
    // Any value that is not tagged as a real number, a string for instance, ends here, before it
    // is read as one.
    if (gml::value_tag(chosen) != gml::ValueTag::Real) return;
    const double screen = gml::value_number(chosen);
    // The range is tested before the cast, because converting a double that does not fit an
    // int32_t is undefined in C++. The count itself is already out of range, as indices run from 0
    // to one below it. A fraction is cut off, so 12.7 would create object 12.
    if (std::isfinite(screen) && screen >= 0 && screen < qwv2::kGameObjectCount)
        gml::script::create(0, 0, static_cast<int32_t>(screen));
}
