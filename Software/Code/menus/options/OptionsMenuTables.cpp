/*
 * Fills the tables that the options menu's painting and key handling read: labels, row counts, row
 * order, resolutions and languages. options_menu_entries builds all of them and returns the menu
 * to its top page, so it serves both for setting up and for going back. The page functions then
 * rewrite entry_order for the page being opened. The graphics page also loads the stored window
 * settings, which replaces the default choices set by the full build.
 */
#include "Software/Code/menus/options/OptionsMenuTables.h"

#include <cstdint>
#include <vector>

#include "Software/Code/state/files/LanguageSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/OptionsWindowSettings.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr uint32_t kTablesPages = 5;
// Indexed by page and then entry, so a label's place is the number the key handlers and the value
// table test for. Shorter pages are padded with null, which ends the loop that copies them.
constexpr const char* kTablesLabels[kTablesPages][7] = {
    {"CONTENT", "CONTROLS", "GRAPHICS", "AUDIO", "LANGUAGE", "ACHIEVEMENTS", "CROSS-SAVE"},
    {"CONTROL SCHEME", "MOVEMENT MODE", "CONTROLLER", "MOUSE SENSITIVTY"},
    {"RESOLUTION", "FULLSCREEN", "VSYNC", "APPLY CHANGES"},
    {"MUSIC VOLUME", "SFX VOLUME"},
    {"SYNC NOW", "AUTO-SYNC"},
};
// The top page offers six rows: its seventh label, which leads to the
// cross-save page, is built but never shown.
constexpr double kTablesRowCounts[kTablesPages] = {6, 4, 4, 2, 2};
constexpr const char* kTablesMovementTexts[] = {"ANALOG", "DIGITAL"};
// Indexed by fullscreen_choice. The order must stay fullscreen, windowed, borderless, because the
// key handlers treat 0 and 2 as fullscreen modes.
constexpr const char* kTablesDisplayModeTexts[] = {"ON", "OFF", "BORDERLESS"};
constexpr double kTablesNarrowestMode = 1024;
constexpr uint32_t kTablesMainRows = 9;

void tables_text(GMLInstance* self, VariableId array, uint32_t index, const char* text)
{
    Value made(text);
    gml::value_set(gml::value_element(slot(self, array), index), made.get());
}

void tables_number(GMLInstance* self, VariableId array, uint32_t index, double number)
{
    gml::value_set_real(gml::value_element(slot(self, array), index), number);
}

// Row n leads to entry n. Rows beyond the given number keep what an earlier page wrote there.
void tables_row_map(GMLInstance* self, uint32_t rows)
{
    for (uint32_t row = 0; row < rows; ++row) tables_number(self, VariableId::entry_order, row, row);
}

// Reads one property of a display mode; width and height share it by passing the matching builtin.
double tables_mode_number(GMLValue* (*read)(GMLValue*, const GMLValue*), double mode)
{
    Value number;
    read(number.out(), Value(mode));
    return number.Number();
}

// The listed resolutions, "widthxheight" for every mode at least 1024 wide;
// the counter ends at the number of modes.
void tables_resolutions(GMLInstance* self)
{
    set(self, VariableId::menu_row, 0);
    set(self, VariableId::resolution_count, 0);
    // menu_row counts the modes and resolution_count the ones kept. With widths 800, 1024 and 1920
    // the list gets two texts, resolution_count ends at 2 and menu_row at 3.
    for (;;) {
        Value count;
        gml::display_mode_count(count.out());
        const double mode = get(self, VariableId::menu_row);
        if (mode >= count.Number()) break;
        const double width = tables_mode_number(gml::display_mode_width, mode);
        if (width >= kTablesNarrowestMode) {
            Value widthText, heightText;
            gml::string(widthText.out(), Value(width));
            gml::string(heightText.out(), Value(tables_mode_number(gml::display_mode_height, mode)));
            const std::string text = widthText.Text() + "x" + heightText.Text();
            // The next free place in the list. Narrow modes are left out, so a place in the list
            // is not the number of the display mode.
            const double listed = get(self, VariableId::resolution_count);
            tables_text(self, VariableId::resolution_text, static_cast<uint32_t>(listed), text.c_str());
            set(self, VariableId::resolution_count, listed + 1);
        }
        set(self, VariableId::menu_row, mode + 1);
    }
}

void tables_languages(GMLInstance* self)
{
    // All four start as plain 0, so nothing from an earlier build is left when language_list gets
    // their slots to fill.
    for (VariableId variable :
         {VariableId::language_name, VariableId::language_choice, VariableId::language_count, VariableId::language_id})
        set(self, variable, 0);
    Value ignored;
    language_list(ignored.out(), slot(self, VariableId::language_name), slot(self, VariableId::language_choice),
                  slot(self, VariableId::language_count), slot(self, VariableId::language_id));
}

}  // namespace

void options_menu_entries(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (uint32_t page = 0; page < kTablesPages; ++page) {
        // Stops at seven labels or at the first null, whichever comes first: the audio page copies
        // two.
        for (uint32_t row = 0; row < 7 && kTablesLabels[page][row] != nullptr; ++row) {
            Value label(kTablesLabels[page][row]);
            gml::value_set(gml::value_element_2d(slot(self, VariableId::menu_items), page, row), label.get());
        }
        // The count comes from its own table, not from the number of labels copied, which is how
        // the top page gets seven labels but six rows.
        tables_number(self, VariableId::page_entry_count, page, kTablesRowCounts[page]);
    }
    for (uint32_t text = 0; text < 2; ++text)
        tables_text(self, VariableId::movement_labels, text, kTablesMovementTexts[text]);
    for (uint32_t text = 0; text < 3; ++text)
        tables_text(self, VariableId::fullscreen_text, text, kTablesDisplayModeTexts[text]);
    set(self, VariableId::fullscreen_choice, 0);
    // Refills the list from the display modes, after which the choice goes back to the first one.
    tables_resolutions(self);
    set(self, VariableId::resolution_choice, 0);
    tables_languages(self);
    set(self, VariableId::page, 0);
    // Written last, together with page 0, so the row order fits the top page again after a return
    // from another page.
    tables_row_map(self, kTablesMainRows);
}

void options_page_controls(gml::GMLInstance* self, gml::GMLInstance*) { tables_row_map(self, 6); }

// Loading on opening makes the page start from the stored window settings instead of the zeros
// left by options_menu_entries.
void options_page_graphics(gml::GMLInstance* self, gml::GMLInstance* other)
{
    tables_row_map(self, 4);
    options_load_window_settings(self, other);
}

void options_page_audio(gml::GMLInstance* self, gml::GMLInstance*) { tables_row_map(self, 3); }

void options_page_cross_save(gml::GMLInstance* self, gml::GMLInstance*) { tables_row_map(self, 2); }

void options_load_window_settings(gml::GMLInstance* self, gml::GMLInstance*)
{
    const gml::WindowSettingsWords words = gml::options_read_window_settings();
    std::vector<int32_t> widths;
    Value count;
    gml::display_mode_count(count.out());
    // Holds the widths of all modes in mode order, including those under 1024 that the resolution
    // list leaves out.
    for (int32_t mode = 0; mode < static_cast<int32_t>(count.Number()); ++mode)
        widths.push_back(static_cast<int32_t>(tables_mode_number(gml::display_mode_width, mode)));
    const gml::OptionsWindowChoice choice =
        gml::options_window_choice(words, widths.data(), static_cast<int32_t>(widths.size()));
    // A negative result means no choice was found, and resolution_choice keeps its value, so it is
    // not used as a negative index into the list. Display mode and vsync are taken over in either
    // case.
    if (choice.resolutionChoice >= 0) set(self, VariableId::resolution_choice, choice.resolutionChoice);
    set(self, VariableId::fullscreen_choice, choice.windowMode);
    set_global(GlobalSlot::vsync, choice.thirdWord);
}
