/*
 * Runs once when the controller is created and brings level state to a known start. The work is
 * ordered: walls are prepared before the bulk defaults are written, and several scripts run after
 * those defaults so that what they store is not overwritten. State is split between the
 * controller's own variables and globals shared with other objects. Room checks then override a
 * few defaults for particular rooms.
 */
#include "Software/Code/level/controller/GameControllerCreate.h"

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/level/controller/controller/ControlPromptTexts.h"
#include "Software/Code/menus/hud/HudLevelStart.h"
#include "Software/Code/editor/tools/WallJointPieces.h"
#include "Software/Code/level/controller/LevelWalls.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/camera/LevelSurfaces.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "Software/Code/kit/camera/ViewEdges.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// No instance, in the variables that hold instance ids.
constexpr double kNoInstance = -1234.0;
// Different from the no-instance marker, so the two kinds of empty value cannot be confused.
constexpr double kNoRoom = -123.0;
constexpr double kNoTrack = -1.0;
// Applied to the controller's own sprite, which the draw code uses as the aim cursor. At 0.4 the
// picture changes every two and a half steps.
constexpr double kCursorImageSpeed = 0.4;
constexpr double kHardModeViewTurn = 180.0;

bool in_room(RoomId room) { return gml::room_global() == qwv2::catalogue::ToIndex(room); }

// Pairs a variable with a number so that plain defaults can be written by one loop. Strings and
// values that need a computation are set separately.
struct OwnStartValue {
    VariableId variable;
    double value;
};

// The controller's own starting values given once the walls are prepared.
constexpr OwnStartValue kOwnStartValues[] = {
    {VariableId::hud_tint, 1},
    {VariableId::prompt_wave, 0},
    {VariableId::fade_level, 0},
    {VariableId::transition_pending, 0},
    {VariableId::grain_y, 0},
    {VariableId::transition_restart_game, 0},
    {VariableId::facing, 0},
    {VariableId::transition_to_room, 0},
    {VariableId::fade_delay, 0},
    {VariableId::skip_prompt_alpha, 0},
    {VariableId::transition_room, kNoRoom},
    {VariableId::transition_track_flag, 0},
    {VariableId::transition_music_off, 0},
    {VariableId::transition_track, kNoTrack},
    {VariableId::skip_hold, 0},
};

void remove_player_file()
{
    Value name, found, ignored;
    gml::value_init_string(name.get(), TxString(qwv2::progress::progress_path("player").c_str()));
    gml::file_exists(found.out(), name.get());
    // Deletion is attempted just when the file was found, so a missing file is an ordinary case.
    if (found.Number() != 0.0) gml::file_delete(ignored.out(), name.get());
}

// Screen size and the aim cursor at the mouse, in view units from the
// screen's centre.
void start_cursor(GMLInstance* self)
{
    Value width, height;
    gml::screen_base_width(width.out());
    gml::screen_base_height(height.out());
    set(self, VariableId::screen_width, width.Number());
    set(self, VariableId::screen_height, height.Number());
    const double screenWidth = get(self, VariableId::screen_width);
    const double screenHeight = get(self, VariableId::screen_height);
    // The mouse's place on the screen, not in the room.
    const gml::InputManager* input = gml::InputManager::Instance();
    // Without an input manager the mouse counts as being at the screen's top left corner.
    const double mouseX = input ? input->ScreenMouseX() : 0.0;
    const double mouseY = input ? input->ScreenMouseY() : 0.0;
    const double viewWidth = gml::room_array_number(gml::kViewWView, 0);
    const double viewHeight = gml::room_array_number(gml::kViewHView, 0);
    // Measures from the screen centre, then scales screen pixels to view units. On a 1920-wide
    // screen with a 480-wide view, a mouse at 1440 gives (1440 - 960) * 0.25 = 120.
    set_global(GlobalSlot::aim_x, (mouseX - screenWidth * 0.5) * (viewWidth / screenWidth));
    set_global(GlobalSlot::aim_y, (mouseY - screenHeight * 0.5) * (viewHeight / screenHeight));
    set_global(GlobalSlot::aim_target, kNoInstance);
}

// Runs a script of the form (result, self, other) for its effect.
template <class Script>
double run(Script script, GMLInstance* self, GMLInstance* other)
{
    // Most callers drop the number. The place-name script's result is kept as has_location_name,
    // and the caption is drawn only when that equals 1.
    Value result;
    script(result.out(), self, other);
    return result.Number();
}

}  // namespace

void objGameController_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    run(control_prompts, self, other);
    Value device;
    // Records the input device in use at the time the prompts are built.
    input_last_device(device.out());
    set(self, VariableId::prompt_device, device.Number());

    remove_player_file();

    set_global(GlobalSlot::enemies_chasing, 0);
    // In other rooms the flag keeps the value it had on entry.
    if (in_room(RoomId::room_2)) set_global(GlobalSlot::arena_reset, 0);

    // Joints are added first so that they already exist when the walls are prepared.
    run(level_add_wall_joints, self, other);
    run(level_walls_prepare, self, other);

    for (const OwnStartValue& entry : kOwnStartValues) set(self, entry.variable, entry.value);
    set(self, Builtin::image_speed, kCursorImageSpeed);
    set_global(GlobalSlot::draw_frames, 0);
    set_global(GlobalSlot::saving, 0);
    set_global(GlobalSlot::paused, 0);

    start_cursor(self);

    set(self, VariableId::transition_to_room, 0);
    set(self, VariableId::restart_box_width, 0);
    set(self, VariableId::hud_message_timer, 240);
    set(self, VariableId::hud_message_state, 0);
    gml::value_set_string(slot(self, VariableId::hud_message_text), TxString(""));
    set(self, VariableId::arena_done, 0);
    set_global(GlobalSlot::shake, 0);
    set_global(GlobalSlot::enemy_state_total, 0);

    // The motion-planning grid is built only for rooms that hold an enemy at this moment.
    if (exists(ObjectId::objEnemyParent)) {
        path_grid_build();
        set(self, VariableId::arena_done, 0);
    }
    // Must come after the assignments of 0 above, which would otherwise undo it. These rooms start
    // with the arena already counted as done.
    if (in_room(RoomId::room_139) || in_room(RoomId::room_141) || in_room(RoomId::room_140) ||
        in_room(RoomId::room_144))
        set(self, VariableId::arena_done, 1);

    set(self, VariableId::hud_slide_right, 160);
    set(self, VariableId::hud_slide_left, -160);
    set(self, VariableId::hud_slide_left2, -160);
    set(self, VariableId::target_id, kNoInstance);
    run(noise_overlay_reset, self, other);
    set(self, VariableId::anim_phase, 0);
    set(self, VariableId::white_flash, 0);
    // A value of 1 is a full white screen, which the draw code lowers by 0.1 per drawn frame.
    if (in_room(RoomId::room_79)) set(self, VariableId::white_flash, 1);

    // Runs after the defaults have zeroed fade_delay, so a delay stored here survives. The fade in
    // waits until that delay has counted down.
    run(controller_fade_delay_init, self, other);
    set(self, VariableId::scene_flash, 0);
    set(self, VariableId::skip_prompt_mark, kNoInstance);
    set(self, VariableId::restart_ready, 0);
    set(self, VariableId::player_flag, 0);
    set(self, VariableId::weapon_mode, 0);
    run(hud_level_start, self, other);
    if (in_room(RoomId::room_228)) set(self, VariableId::white_flash, 1);

    // The flag is used as a factor: 0 leaves the view upright and 1 turns it by 180 degrees. The
    // angle is written in both cases, so a turn left by an earlier room does not linger.
    gml::room_array_set(gml::kViewAngle, 0, global_number(GlobalSlot::hard_mode) * kHardModeViewTurn);
    set_global(GlobalSlot::skip_hold_steps, 0);

    set(self, VariableId::has_location_name, run(street_names, self, other));
    set(self, VariableId::caption_alpha, 0);
    set(self, VariableId::caption_timer, 120);

    run(player_character_index_set, self, other);
}
