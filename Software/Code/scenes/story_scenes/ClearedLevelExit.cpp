/*
 * Walks the player out of a cleared level and hands over to the next scene. On each step the Step
 * event tries the current room against the table of exits; a matching row first moves the player 2
 * pixels outward, then either asks the level controller for the exit or counts down and changes
 * room itself. The walk only carries the player further past the line, so the test keeps holding
 * until the room changes. The next scene travels in the scene_room global, and the instance's own
 * state is just the countdown in delay.
 */
#include "Software/Code/scenes/story_scenes/ClearedLevelExit.h"

#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Names both the coordinate tested against the line and the one the walk changes.
enum class ClearedExitAxis { along_x, along_y };
// What a row does once the player is walked out: ask the level controller,
// or count down and change room itself.
enum class ClearedExitEnd { ask_controller, change_room };

struct ClearedExitRow {
    // A row for a single room names it twice, as those of room_172 and room_139 do.
    RoomId rooms[2];
    ClearedExitAxis axis;
    // The player is beyond the line when its coordinate is strictly beyond
    // `line` on the side of `sign` (+1 above the line, -1 below it).
    double line;
    double sign;
    // Must point the same way as axis and sign: along_y with +1 goes with 270. A row that
    // disagreed would push the player back over the line and the exit would stall there.
    double walkDirection;
    ClearedExitEnd end;
    RoomId nextScene;
    // Read by the ask_controller path alone; it has no effect on a change_room row.
    bool achievementCheck;
};

// One row a block: the rooms, the line crossed, the walk and what follows.
using enum ClearedExitAxis;
using enum ClearedExitEnd;
// clang-format off
constexpr ClearedExitRow kClearedExitRows[] = {
    {{RoomId::room_127, RoomId::room_365}, along_y, 480,  1, 270, ask_controller, RoomId::room_259,       false},
    {{RoomId::room_134, RoomId::room_366}, along_x,  32, -1, 180, ask_controller, RoomId::room_261,       false},
    {{RoomId::room_88,  RoomId::room_258}, along_y,  32, -1,  90, ask_controller, RoomId::room_248,       false},
    {{RoomId::room_172, RoomId::room_172}, along_y, 480,  1, 270, change_room,    RoomId::room_157,       false},
    {{RoomId::room_139, RoomId::room_139}, along_x,  32, -1, 180, ask_controller, RoomId::rmContinueRoom, true},
};
// clang-format on

constexpr double kClearedExitWalk = 2.0;
constexpr double kClearedExitFadeHold = 10.0;
constexpr const char* kClearedExitTrack = "\\Ashfall.mp3";

bool cleared_exit_in_row(const ClearedExitRow& row, int32_t room)
{
    return room == ToIndex(row.rooms[0]) || room == ToIndex(row.rooms[1]);
}

bool cleared_exit_beyond(const ClearedExitRow& row, GMLInstance* player)
{
    const double at = get(player, row.axis == ClearedExitAxis::along_x ? Builtin::x : Builtin::y);
    return row.sign > 0 ? at > row.line : at < row.line;
}

void cleared_exit_walk(const ClearedExitRow& row, GMLInstance* player)
{
    set(player, VariableId::control_enabled, 0.0);
    set(player, VariableId::aim_direction, row.walkDirection);
    set(player, VariableId::aim_enabled, 0.0);
    set(player, VariableId::legs_dir, row.walkDirection);
    // The walk directions are the four axes: 270 down, 180 left, 90 up.
    const double step = row.walkDirection == 90 || row.walkDirection == 180 ? -kClearedExitWalk : kClearedExitWalk;
    // Direction 270 gives a step of +2, so y grows; 180 gives -2, so x shrinks.
    if (row.axis == ClearedExitAxis::along_x) qwv2::story::move_player(player, step, 0.0);
    else qwv2::story::move_player(player, 0.0, step);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
    qwv2::story::add_to(player, VariableId::legs_index, 0.25);
}

void cleared_exit_request(const ClearedExitRow& row, GMLInstance* self, GMLInstance* other)
{
    qwv2::progress::request_level_exit(ToIndex(RoomId::room_67), true, kClearedExitTrack);
    if (row.achievementCheck) achievement12_check(self, other);
    // Set before the controller is looked up, so the next scene is recorded even when there is no
    // controller.
    set_global(GlobalSlot::scene_room, ToIndex(row.nextScene));
    GMLInstance* controller = qwv2::progress::level_controller();
    if (controller == nullptr) return;
    // The controller takes 15 a step off its fade: with these 10 the
    // fade-out loses 5 a step.
    qwv2::story::add_to(controller, VariableId::fade_level, kClearedExitFadeHold);
}

// With delay at 80, the first 80 calls count down and return, and the 81st makes the change. The
// walk comes before this call, so the player moves on during the whole countdown.
void cleared_exit_change_room(const ClearedExitRow& row, GMLInstance* self)
{
    GMLValue* delay = slot(self, VariableId::delay);
    if (gml::value_number(delay) > 0.0) {
        gml::value_subtract_assign_real(delay, 1.0);
        return;
    }
    Value ignored;
    music_stop(ignored.out());
    set_global(GlobalSlot::transition_flag, 1.0);
    gml::value_set_string(global(GlobalSlot::scene_title_text), TxString("CITADEL"));
    gml::value_set_string(global(GlobalSlot::scene_number_text), TxString("14TH SCENE"));
    // The title card room is entered first; scene_room keeps the scene that comes after it.
    set_global(GlobalSlot::scene_room, ToIndex(row.nextScene));
    Value titleRoom(ToIndex(RoomId::rmSceneTitleCard));
    gml::room_set(titleRoom.get());
}

}  // namespace

void objClearedLevelExit_Create(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::delay, 80.0); }

void objClearedLevelExit_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || global_number(GlobalSlot::level_cleared) != 1.0) return;
    const int32_t room = current_room();
    for (const ClearedExitRow& row : kClearedExitRows) {
        // The loop does not stop at a match. No room stands in two rows, so one row at most acts
        // in a step; a room listed twice could be walked 4 pixels a step.
        if (!cleared_exit_in_row(row, room) || !cleared_exit_beyond(row, player)) continue;
        cleared_exit_walk(row, player);
        if (row.end == ClearedExitEnd::ask_controller) cleared_exit_request(row, self, other);
        else cleared_exit_change_room(row, self);
    }
}
