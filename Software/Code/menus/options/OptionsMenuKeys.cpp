/*
 * Answers the options menu's key events: moving the selection, opening and leaving pages, changing
 * values and applying the display mode. The event functions at the end read page, selected_item
 * and editing from the menu instance, and the helpers turn the selected row into an entry number
 * through entry_order. Enter switches editing on for an entry, and Left and Right then step its
 * value; held keys move the sliders without that flag. Language and movement take effect at the
 * key press, while resolution and display mode wait for APPLY CHANGES. The menu's surfaces are
 * freed when another screen replaces it or the room ends.
 */
#include <string>

#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/base/WindowSettings.h"
#include "Software/Code/menus/options/OptionsMenuTables.h"
#include "Software/Code/state/files/SettingLoaders.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/WindowBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The pages, and the entries the handlers act on (an entry's number is its
// row on the page).
constexpr double kTopPage = 0;
constexpr double kControlsPage = 1;
constexpr double kGraphicsPage = 2;
constexpr double kAudioPage = 3;
constexpr double kCrossSavePage = 4;
// The index of "BORDERLESS" among the display mode texts. In fullscreen_choice 0 is fullscreen on,
// 1 is off and 2 is borderless, so this number must follow the order of that table.
constexpr double kBorderless = 2;
constexpr double kDisplayModeChoices = 3;
// Sliders run from 0 to 1. The upper limit is 1 minus one step, so a last step up from 0.995 still
// lands on 1 and a level above it stays put.
constexpr double kSliderStep = 0.005;
constexpr double kSliderTop = 0.995;

// The selected row looked up in entry_order. Handlers compare this entry number rather than the
// row, so selected_item must be a valid row of the current page.
double keys_entry(GMLInstance* self)
{
    return gml::value_number(gml::value_element_get(slot(self, VariableId::entry_order),
                                                    static_cast<uint32_t>(get(self, VariableId::selected_item))));
}

bool keys_at(GMLInstance* self, double page, double entry)
{
    return get(self, VariableId::page) == page && keys_entry(self) == entry;
}

// Zero becomes 1 and any other number becomes 0, so a setting that was neither 0 nor 1 is back in
// range after one toggle.
double keys_toggled(double setting) { return setting == 0 ? 1 : 0; }

void keys_toggle_global(GlobalSlot setting) { set_global(setting, keys_toggled(global_number(setting))); }

// One step through count choices with wrap: Left back, Right on.
double keys_stepped(double choice, double count, bool right)
{
    // With 3 choices, Right goes 0, 1, 2, 0 and Left goes 0, 2, 1, 0. The count must be at least
    // 1, because Left from 0 yields count - 1.
    if (right) return choice < count - 1 ? choice + 1 : 0;
    return choice > 0 ? choice - 1 : count - 1;
}

void keys_step_choice(GMLInstance* self, VariableId choice, double count, bool right)
{
    set(self, choice, keys_stepped(get(self, choice), count, right));
}

void keys_free_surfaces(GMLInstance* self)
{
    // These variables hold surface numbers, and a surface is not released together with the
    // instance that holds its number, so it has to be freed by hand.
    for (VariableId surface : {VariableId::page_surface, VariableId::backdrop_surface, VariableId::note_surface})
        gml::surface_free(slot(self, surface));
}

// The menu gives way to another screen in the same room, which opens with
// the white flash only.
void keys_switch_to(GMLInstance* self, ObjectId screen)
{
    // The new screen is created at the menu's own position while the menu still exists, since x
    // and y are read from it.
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), screen);
    set(self, VariableId::spawned_id, made);
    // If the new instance can't be found, its fade variables are left as its own creation set
    // them.
    if (GMLInstance* opened = instance_of(made)) {
        set(opened, VariableId::closing, 0);
        set(opened, VariableId::intro_fade, 0);
        set(opened, VariableId::intro_fade_late, 0);
        set(opened, VariableId::intro_flash, 1);
    }
    // The surfaces go first, while their numbers can still be read from the instance. Callers do
    // nothing more with self once it is destroyed.
    keys_free_surfaces(self);
    gml::instance_destroy(self);
}

// Selection goes back to row 0 because the old row may lie beyond the new page's last one: row 5
// of the top page has no counterpart on the two rows of the audio page. The rows callback then
// writes entry_order, and for the graphics page it also reloads the window settings, so choices
// that were not applied are replaced on reopening.
void keys_open_page(GMLInstance* self, double page, void (*rows)(GMLInstance*, GMLInstance*), GMLInstance* other)
{
    set(self, VariableId::page, page);
    set(self, VariableId::selected_item, 0);
    rows(self, other);
}

// The text's number before (or after) its first "x".
double keys_size_part(const GMLValue* text, bool after)
{
    // For "1920x1080" the "x" is at position 5, counting from 1. Deleting 5 characters from
    // position 1 leaves "1080".
    Value x, length, rest, number;
    gml::string_pos(x.out(), Value("x"), text);
    if (after) {
        gml::string_delete(rest.out(), text, Value(1), x);
    } else {
        // Deleting from the "x" onwards leaves "1920". The whole length is passed as the count,
        // which is more than remains, so the deletion runs to the end of the text.
        gml::string_length(length.out(), text);
        gml::string_delete(rest.out(), text, x, length);
    }
    gml::value_to_real(number.out(), rest.get());
    return number.Number();
}

// APPLY CHANGES: the chosen mode at once (vertical sync on), and the window
// settings for the next start. Without any listed resolution the window
// keeps its current size.
void keys_apply_display(GMLInstance* self)
{
    // Choice 0 gives fullscreen 1 and borderless 0, choice 1 gives 0 and 0, and choice 2 gives 1
    // and 1: borderless counts as a kind of fullscreen.
    const double choice = get(self, VariableId::fullscreen_choice);
    const double fullscreen = choice == 0 || choice == kBorderless ? 1 : 0;
    const double borderless = choice == kBorderless ? 1 : 0;
    // The resolution passes through a menu variable as text, and width and height are then read
    // back from that text. Both branches must therefore leave it in the form "widthxheight".
    GMLValue* text = slot(self, VariableId::apply_resolution);
    if (qwv2::options::no_resolutions(self)) {
        Value size(qwv2::options::current_size_text());
        gml::value_set(text, size.get());
    } else {
        gml::value_set(text, gml::value_element_get(slot(self, VariableId::resolution_text),
                                                    static_cast<uint32_t>(get(self, VariableId::resolution_choice))));
    }
    set(self, VariableId::apply_width, keys_size_part(text, false));
    set(self, VariableId::apply_height, keys_size_part(text, true));
    const Value width(get(self, VariableId::apply_width)), height(get(self, VariableId::apply_height));
    // The mode and the saved settings get the same width, height and flags. The vsync global goes
    // into the saved settings, while the mode call here is given a fixed 1.
    gml::window_set_mode(width, height, Value(fullscreen), Value(borderless), Value(1));
    gml::window_settings_save(Value(fullscreen), Value(borderless), width, height, global(GlobalSlot::vsync));
    window_settings_forget();
    Value ignored;
    volume_settings_save(ignored.out());
    savedata_flush(ignored.out());
}

// Enter on an entry while it is edited: editing ends and the controls
// page's entries (and AUTO-SYNC) are saved.
void keys_end_editing(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::editing, 0);
    // At most one of the four tests matches, as each names a different page and entry. Entries not
    // listed here, such as language or display mode, just leave the editing state.
    Value ignored;
    if (keys_at(self, kControlsPage, 1)) movement_save(self, other);
    if (keys_at(self, kControlsPage, 2)) gamepad_option_save(ignored.out());
    if (keys_at(self, kControlsPage, 3)) sensitivity_save(ignored.out());
    if (keys_at(self, kCrossSavePage, 1)) autosync_save(self, other);
}

// The entry was read before the call, so opening a page, which resets page and selected_item,
// can't make a later test match as well. Content (0) and language (4) are edited in place; the
// other numbers lead to a page or to the achievements screen.
void keys_enter_top(GMLInstance* self, GMLInstance* other, double entry)
{
    if (entry == 0 || entry == 4) set(self, VariableId::editing, 1);
    if (entry == 1) keys_open_page(self, kControlsPage, options_page_controls, other);
    if (entry == 2) keys_open_page(self, kGraphicsPage, options_page_graphics, other);
    if (entry == 3) keys_open_page(self, kAudioPage, options_page_audio, other);
    if (entry == 6) keys_open_page(self, kCrossSavePage, options_page_cross_save, other);
    if (entry == 5) keys_switch_to(self, ObjectId::objAchievementsMenu);
}

void keys_enter_graphics(GMLInstance* self, double entry)
{
    // Entry 3 is APPLY CHANGES and acts at once. Display mode (1) and vsync (2) can be edited at
    // any time, while resolution (0) has conditions of its own.
    if (entry == 3) keys_apply_display(self);
    if (entry == 1 || entry == 2) set(self, VariableId::editing, 1);
    // A resolution is chosen only from a list, and not while borderless
    // takes the desktop's size.
    if (entry == 0 && get(self, VariableId::fullscreen_choice) != kBorderless && !qwv2::options::no_resolutions(self))
        set(self, VariableId::editing, 1);
}

void keys_value_change(GMLInstance* self, GMLInstance* other, bool right)
{
    // Left and Right change nothing until Enter has put the entry into editing.
    if (get(self, VariableId::editing) == 0) return;
    Value ignored;
    if (keys_at(self, kTopPage, 0)) {
        // A two-way setting flips for either key, so the direction is ignored here and in the
        // other toggles below.
        keys_toggle_global(GlobalSlot::censorship);
        censorship_save(ignored.out(), self, other);
    } else if (keys_at(self, kTopPage, 4)) {
        keys_step_choice(self, VariableId::language_choice, get(self, VariableId::language_count), right);
        // The choice is a position in the language list. What gets set is the id stored at that
        // position in language_id, so the two tables must stay in the same order.
        language_set(ignored.out(),
                     gml::value_element_get(slot(self, VariableId::language_id),
                                            static_cast<uint32_t>(get(self, VariableId::language_choice))));
    } else if (keys_at(self, kControlsPage, 1)) {
        keys_toggle_global(GlobalSlot::movement_mode);
        movement_save(self, other);
    } else if (keys_at(self, kControlsPage, 2)) {
        // The new value is applied and saved with each press; keys_end_editing saves it once more
        // on Enter.
        keys_toggle_global(GlobalSlot::gamepad_enabled);
        gamepad_option_set(ignored.out(), global(GlobalSlot::gamepad_enabled));
        gamepad_option_save(ignored.out());
    } else if (keys_at(self, kGraphicsPage, 0)) {
        // With an empty list the count is 0, and a step to the left would produce choice -1.
        if (!qwv2::options::no_resolutions(self))
            keys_step_choice(self, VariableId::resolution_choice, get(self, VariableId::resolution_count), right);
    } else if (keys_at(self, kGraphicsPage, 1)) {
        keys_step_choice(self, VariableId::fullscreen_choice, kDisplayModeChoices, right);
    } else if (keys_at(self, kGraphicsPage, 2)) {
        // Only the global changes here. It reaches the saved window settings through APPLY
        // CHANGES, and opening the graphics page again loads the stored value over it.
        keys_toggle_global(GlobalSlot::vsync);
    } else if (keys_at(self, kCrossSavePage, 1)) {
        keys_toggle_global(GlobalSlot::cloud_auto_sync);
    }
}

// A slider's global one step down or up within 0..1, applied when it moved.
void keys_slide(GlobalSlot setting, gml::GMLValue* (*apply)(gml::GMLValue*, const gml::GMLValue*), bool up)
{
    const double level = global_number(setting);
    // Going up, 0.5 becomes 0.505 and the change is applied. At 1 the function returns before the
    // setter is called, so holding the key at either end does no further work.
    if (up ? level > kSliderTop : level < kSliderStep) return;
    set_global(setting, up ? level + kSliderStep : level - kSliderStep);
    Value ignored;
    apply(ignored.out(), global(setting));
}

// Editing is not tested, so a slider moves as soon as its row is selected. The setters run while
// the key is held; saving happens elsewhere, for instance when Escape leaves the page.
void keys_hold(GMLInstance* self, bool right)
{
    if (keys_at(self, kAudioPage, 0)) keys_slide(GlobalSlot::music_volume, music_volume_set, right);
    if (keys_at(self, kAudioPage, 1)) keys_slide(GlobalSlot::sfx_volume, sound_volume_set, right);
    if (keys_at(self, kControlsPage, 3)) keys_slide(GlobalSlot::mouse_sensitivity, sensitivity_set, right);
}

// While an entry is edited, or the menu is closing, the selection stays where it is.
bool keys_moves_selection(GMLInstance* self)
{
    return get(self, VariableId::editing) != 1 && get(self, VariableId::closing) != 1;
}

// The number of rows the page offers, which can be smaller than the number of labels built for it.
// Up and Down wrap at this count, so a row beyond it can't be selected.
double keys_page_rows(GMLInstance* self)
{
    return gml::value_number(gml::value_element_get(slot(self, VariableId::page_entry_count),
                                                    static_cast<uint32_t>(get(self, VariableId::page))));
}

}  // namespace

void objOptionsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // This comes first so that a second Enter on the same entry ends the editing instead of
    // starting its action again.
    if (get(self, VariableId::editing) == 1) {
        keys_end_editing(self, other);
        return;
    }
    // Page and entry are both read before any action, because the actions may change them or
    // destroy the menu.
    const double page = get(self, VariableId::page);
    const double entry = keys_entry(self);
    if (page == kTopPage) {
        keys_enter_top(self, other, entry);
    } else if (page == kControlsPage) {
        if (entry == 0) keys_switch_to(self, ObjectId::objControlsMenu);
        else if (entry >= 1 && entry <= 3) set(self, VariableId::editing, 1);
    } else if (page == kGraphicsPage) {
        keys_enter_graphics(self, entry);
    } else if (page == kCrossSavePage) {
        Value ignored;
        // SYNC NOW makes one sync call and then the start call, in that order. AUTO-SYNC is merely
        // put into editing here.
        if (entry == 0) {
            cloud_save_sync_once(ignored.out(), self, other, Value(1));
            cloud_save_sync_start(1);
        }
        if (entry == 1) set(self, VariableId::editing, 1);
    }
}

void objOptionsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The lock is counted down by one in each step, so Escape is ignored until it reaches 0.
    if (get(self, VariableId::esc_lock) > 0) return;
    // Leaves the editing state but stays on the page. The saves of keys_end_editing do not run on
    // this path, and a value already changed keeps its new setting in memory.
    if (get(self, VariableId::editing) == 1) {
        set(self, VariableId::editing, 0);
        return;
    }
    const double page = get(self, VariableId::page);
    Value ignored;
    // Slider moves were applied but not saved while the key was held, so the page that owns them
    // saves them on the way out.
    if (page == kControlsPage) sensitivity_save(ignored.out());
    if (page == kAudioPage) volume_settings_save(ignored.out());
    if (page > kTopPage) {
        set(self, VariableId::page, kTopPage);
        set(self, VariableId::selected_item, 0);
        // Builds the menu tables again, including the top page's entry_order. This also sets the
        // display mode and resolution choices to 0; the graphics page loads them afresh when it
        // opens.
        options_menu_entries(self, other);
        return;
    }
    // The delay holds back closing the menu, not the return from a page above.
    if (get(self, VariableId::open_delay) > 0) return;
    set(self, VariableId::closing, 1);
    // The settings are saved before the flush, the same order as in keys_apply_display.
    volume_settings_save(ignored.out());
    savedata_flush(ignored.out());
}

void objOptionsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!keys_moves_selection(self)) return;
    // False means one row back: from row 0 of the six-row top page the selection wraps to row 5.
    keys_step_choice(self, VariableId::selected_item, keys_page_rows(self), false);
}

void objOptionsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!keys_moves_selection(self)) return;
    keys_step_choice(self, VariableId::selected_item, keys_page_rows(self), true);
}

void objOptionsMenu_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other) { keys_value_change(self, other, false); }

void objOptionsMenu_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other) { keys_value_change(self, other, true); }

void objOptionsMenu_HoldLeft(gml::GMLInstance* self, gml::GMLInstance*) { keys_hold(self, false); }

void objOptionsMenu_HoldRight(gml::GMLInstance* self, gml::GMLInstance*) { keys_hold(self, true); }

// Covers the menu still being there when the room ends; keys_switch_to frees the surfaces itself
// when the menu goes earlier.
void objOptionsMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*) { keys_free_surfaces(self); }
