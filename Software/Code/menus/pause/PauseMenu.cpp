/*
 * Keeps the pause menu's selection and carries out its entries. W and S move selected_item, A and
 * D act on it when it is a volume row, and Enter acts on it when it is one of the others. The
 * entries are known by their row number throughout, and the draw event reads the same instance
 * variables, so Create must have filled them first. The volumes themselves live in globals.
 */
#include "Software/Code/menus/pause/PauseMenu.h"

#include <algorithm>
#include <cstdint>

#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The position in this list is the row number that the constants below, the key handlers and the
// draw event use. Moving or adding an entry means changing them together, and kPauseMenuLast must
// stay the last index.
constexpr const char* kPauseMenuItems[] = {"PLAY", "REWIND", "CONFIG", "MUSIC", "SFX", "EJECT"};
constexpr double kPauseMenuLast = 5;
constexpr double kPauseMenuRewind = 1;
constexpr double kPauseMenuMusic = 3;
constexpr double kPauseMenuSfx = 4;
constexpr double kPauseMenuOpenDelay = 20;
constexpr double kPauseMenuNudge = 4;
constexpr double kPauseMenuVolumeStep = 0.1;
// Surfaces EJECT frees: every id below this.
constexpr double kPauseMenuSurfaceIds = 1000;
// The pause screen's glyph once resumed.
constexpr double kPauseMenuPlayGlyph = 3;

bool pause_menu_rewind_available()
{
    Value available;
    level_jump_pending(available.out());
    return available.Number() != 0;
}

// Takes the sound call as a parameter, so playing and stopping share one path.
void pause_menu_sound(GMLValue* (*call)(GMLValue*, const GMLValue*), SoundId sound)
{
    Value ignored;
    call(ignored.out(), Value(ToIndex(sound)));
}

// The selected slider's volume moved by delta within 0..1, then applied
// (also when it stood at its end).
void pause_menu_volume(GMLInstance* self, double delta)
{
    const double row = get(self, VariableId::selected_item);
    // Music is the default pair of global and apply function; the SFX row swaps both together, and
    // any other row leaves without a change.
    GlobalSlot volume = GlobalSlot::music_volume;
    GMLValue* (*apply)(GMLValue*, const GMLValue*) = music_volume_set;
    if (row == kPauseMenuSfx) {
        volume = GlobalSlot::sfx_volume;
        apply = sound_volume_set;
    } else if (row != kPauseMenuMusic) {
        return;
    }
    const double level = global_number(volume);
    // The result is held at the end of the range: 0.05 lowered by 0.1 gives 0, not -0.05.
    if (delta < 0 && level > 0) set_global(volume, std::max(0.0, level + delta));
    if (delta > 0 && level < 1) set_global(volume, std::min(1.0, level + delta));
    Value ignored;
    apply(ignored.out(), global(volume));
}

// Clears the pause on the pause screen, which also gets the play glyph, and then removes the menu.
void pause_menu_play(GMLInstance* self)
{
    with_object(ObjectId::objPauseScreen, [](GMLInstance* screen) {
        set(screen, VariableId::paused, 0);
        pause_menu_sound(gml::sound_play, SoundId::sndPauseResume);
        set(screen, VariableId::osd_glyph, kPauseMenuPlayGlyph);
    });
    gml::instance_destroy(self);
}

void pause_menu_eject(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    // A test play only changes room and stops the loop sound; the sprite and surface clearing, the
    // saving of volumes and the restart below are for a normal game.
    if (global_number(GlobalSlot::editor_test_play) != 0) {
        gml::room_set(Value(ToIndex(RoomId::rmLevelEditor)));
        pause_menu_sound(gml::sound_stop, SoundId::sndPauseLoop);
        return;
    }
    pause_menu_sound(gml::sound_stop, SoundId::sndPauseLoop);
    sprite_list_delete_all(ignored.out(), self, other);
    // Tries ids 0 to 999 and skips those without a surface. The counter is an instance variable
    // because surface_exists is given its slot.
    for (set(self, VariableId::menu_row, 0); get(self, VariableId::menu_row) < kPauseMenuSurfaceIds;
         set(self, VariableId::menu_row, get(self, VariableId::menu_row) + 1)) {
        Value live;
        gml::surface_exists(live.out(), slot(self, VariableId::menu_row));
        if (live.Number() == 0) continue;
        // A copy is handed over, so the call cannot touch the loop counter.
        Value id(get(self, VariableId::menu_row));
        gml::surface_free(id.get());
    }
    // Saved before the restart, so the levels set with A and D are written out first.
    volume_settings_save(ignored.out());
    gml::game_restart(ignored.out());
}

}  // namespace

// rest_x is taken before the nudge: with x at 100, rest_x is 100 and x becomes 104. The first
// visible frame is drawn at 104, after which the draw event puts x back to 100.
void objPauseMenu_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (uint32_t row = 0; row <= kPauseMenuLast; ++row) {
        Value label(kPauseMenuItems[row]);
        gml::value_set(gml::value_element(slot(self, VariableId::menu_items), row), label.get());
    }
    set(self, VariableId::selected_item, 0);
    set(self, VariableId::open_delay, kPauseMenuOpenDelay);
    set(self, VariableId::rest_x, get(self, Builtin::x));
    set(self, Builtin::x, get(self, Builtin::x) + kPauseMenuNudge);
    volume_settings_load();
    Value ignored;
    savedata_flush(ignored.out());
}

// From PLAY the next row is 1; when no rewind is available the selection goes on to 2. From row 5
// it wraps to 0.
void objPauseMenu_KeyS(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double row = get(self, VariableId::selected_item);
    const double next = row < kPauseMenuLast ? row + 1 : 0;
    set(self, VariableId::selected_item, next == kPauseMenuRewind && !pause_menu_rewind_available() ? 2 : next);
}

// From CONFIG the previous row is 1, replaced by 0 without a rewind; from row 0 it wraps to 5.
void objPauseMenu_KeyW(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double row = get(self, VariableId::selected_item);
    const double previous = row > 0 ? row - 1 : kPauseMenuLast;
    set(self, VariableId::selected_item, previous == kPauseMenuRewind && !pause_menu_rewind_available() ? 0 : previous);
}

void objPauseMenu_KeyA(gml::GMLInstance* self, gml::GMLInstance*) { pause_menu_volume(self, -kPauseMenuVolumeStep); }

void objPauseMenu_KeyD(gml::GMLInstance* self, gml::GMLInstance*) { pause_menu_volume(self, kPauseMenuVolumeStep); }

// Rows 3 and 4 match no branch, so Enter leaves the sliders alone. CONFIG creates the controls
// screen at the menu's position before removing the menu.
void objPauseMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double row = get(self, VariableId::selected_item);
    Value ignored;
    if (row == 0) {
        pause_menu_play(self);
    } else if (row == kPauseMenuRewind) {
        level_jump_arm(ignored.out());
    } else if (row == 2) {
        create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPauseControlsMenu);
        gml::instance_destroy(self);
    } else if (row == kPauseMenuLast) {
        pause_menu_eject(self, other);
    }
}
