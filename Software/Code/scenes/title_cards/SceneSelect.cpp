/*
 * Sets up the scene menu's state and turns key events into changes of it. Enter works in two
 * presses through skip_prompt_open: the first opens the prompt, the second writes the route and
 * sets leaving. From then on Enter, Up and Down do nothing, and the drawing code reads leaving to
 * run the closing wipe. The route has to be written before that wipe ends, as the room and track
 * are taken from its globals.
 */
#include "Software/Code/scenes/title_cards/SceneSelect.h"

#include <cstdint>

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/state/music/MusicStateReset.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSceneLastEntry = kSceneSelectEntries - 1;
constexpr double kSceneLastConfirmable = 9;

void scene_array_zero(gml::GMLInstance* self, VariableId array)
{
    // entry_x starts at 0, so the list glides in from the left edge as each step moves it toward
    // its target.
    for (uint32_t n = 0; n < kSceneSelectEntries; ++n) gml::value_set_real(gml::value_element(slot(self, array), n), 0);
}

}  // namespace

void objSceneIntroCard_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::menu_surface,
        qwv2::new_cleared_surface(gml::value_number(&gml::room_width_global()),
                                  gml::value_number(&gml::room_height_global())));
    for (uint32_t n = 0; n < kSceneSelectEntries; ++n)
        gml::value_set_string(gml::value_element(slot(self, VariableId::scene_titles), n),
                              TxString(scene_select_title(static_cast<int>(n))));
    set(self, VariableId::selected_scene, 0);
    set(self, VariableId::wave_phase, 0);
    scene_array_zero(self, VariableId::entry_x);
    scene_array_zero(self, VariableId::entry_target_x);
    // fade_angle 0 is the closed end of the wipe: Draw raises it to 180 to open the screen and
    // lowers it again to leave.
    for (VariableId zero : {VariableId::light_countdown, VariableId::fade_angle, VariableId::leaving,
                            VariableId::skip_prompt_open, VariableId::prompt_fade})
        set(self, zero, 0);
    set(self, VariableId::play_intro, 1);
    set_global(GlobalSlot::scene_event_flag, 0);
    set_global(GlobalSlot::pause_screen_flag, 0);
    scene_select_write_opening_place();
}

void objSceneIntroCard_GameStart(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    music_state_reset(ignored.out(), self, other);
    // The working directory is empty in this system: the track is its name.
    const Value track("\\rays.mp3");
    music_change_track(ignored.out(), self, other, track);
}

void objSceneIntroCard_KeyEnter(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::leaving) == 1) return;
    const double scene = get(self, VariableId::selected_scene);
    // The last entry is listed but never confirmed.
    if (scene > kSceneLastConfirmable || scene < 0) return;
    // Up and Down still work while the prompt is open, and the scene is read anew on each press,
    // so the second Enter confirms whichever entry is lit then.
    if (get(self, VariableId::skip_prompt_open) == 0) {
        set(self, VariableId::skip_prompt_open, 1);
        return;
    }
    scene_select_write_route(static_cast<int>(scene), get(self, VariableId::play_intro) != 0);
    set(self, VariableId::leaving, 1);
}

void objSceneIntroCard_KeySide(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The answer flips between 1, play the intro, and 0, skip it.
    if (get(self, VariableId::skip_prompt_open) == 0) return;
    set(self, VariableId::play_intro, get(self, VariableId::play_intro) <= 0 ? 1 : 0);
}

void objSceneIntroCard_KeyUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::leaving) == 1) return;
    // The list wraps at both ends: up from 0 goes to 10, and in KeyDown 10 goes to 0.
    const double scene = get(self, VariableId::selected_scene);
    set(self, VariableId::selected_scene, scene <= 0 ? kSceneLastEntry : scene - 1);
}

void objSceneIntroCard_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::leaving) == 1) return;
    const double scene = get(self, VariableId::selected_scene);
    set(self, VariableId::selected_scene, scene >= kSceneLastEntry ? 0 : scene + 1);
}

void objSceneIntroLight_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::drift_x, 0);
    set(self, Builtin::image_xscale, choose(1, -1));
}
