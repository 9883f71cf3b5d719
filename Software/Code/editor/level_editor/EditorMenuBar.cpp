/*
 * Keeps the menu bar's state in instance variables that the draw event refreshes and the left
 * release reads. Create copies the fixed menu tables into arrays on the instance. Each draw
 * updates the colours and the slide, finds the title and entry under the pointer, and stores their
 * indices. A release then opens or closes the list, or passes the stored menu and entry indices to
 * editor_command. The release does no hit test of its own, so it acts on what the latest draw
 * found.
 */
#include "Software/Code/editor/level_editor/EditorMenuBar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/tools/EditorCommands.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "engine/core/TxString.h"

namespace qwv2::editor {

namespace {

constexpr const char* kFile[] = {"NEW LEVEL (ctrl+n)", "SAVE LEVEL (ctrl+s)", "LOAD LEVEL (ctrl+l)",
                                 "PLAY LEVEL (ctrl+p)", "QUIT (ESC)"};
constexpr const char* kEdit[] = {"CLEAR TILES (ctrl+shift+t)", "CLEAR WALLS (ctrl+shift+w)",
                                 "CLEAR OBJECTS (ctrl+shift+o)", "CLEAR CHARACTERS (ctrl+shift+c)",
                                 "DELETE FLOOR (ctrl+shift+f)"};
constexpr const char* kOptions[] = {"LEVEL SETTINGS (alt+shift+l)", "EDITOR SETTINGS (alt+shift+e)",
                                    "SHOW GRID (alt+shift+g)"};
constexpr const char* kHelp[] = {"ABOUT", "MANUAL (F1)", "CHECK CONTENT (F2)"};

// The position of a menu and of an entry in its list is what editor_command receives. SAVE LEVEL,
// for example, is sent as menu 0, entry 1, so reordering these tables changes which command a
// label runs.
constexpr MenuTable kMenus[] = {
    {"FILE", kFile}, {"EDIT", kEdit}, {"LEVEL", {}}, {"OPTIONS", kOptions}, {"HELP", kHelp},
};

constexpr double kMenuStrip = 16, kMenuRow = 16;

}  // namespace

std::span<const MenuTable> editor_menus() { return kMenus; }

double menu_title_under(double x, double y, std::span<const double> widths)
{
    double left = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // With widths 50 and 40 the first title covers 12 < x < 70; left then becomes 62 and the
        // second covers 74 < x < 122. The pixels from 70 to 74 belong to neither and give -1.
        if (left + 12 < x && x < left + 20 + widths[i] && y <= kMenuStrip) return static_cast<double>(i);
        left += widths[i] + 12;
    }
    return -1;
}

double menu_entry_under(double x, double y, double x0, double x1, double n)
{
    for (double j = 0; j < n; ++j) {
        // Row 0 covers 20 < y < 36 and row 1 covers 36 < y < 52. Both ends are strict, so y 36
        // hits neither row.
        const double top = kMenuRow * j + 20;
        if (x0 < x && x < x1 && top < y && y < top + kMenuRow) return j;
    }
    return -1;
}

}  // namespace qwv2::editor

// A named namespace: the unity build puts this file beside the editor's
// other files, whose own colours and helpers carry the same names.
namespace editor_menu_bar {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Colours are packed with blue in the high byte and red in the low one: 65535 is full red and
// green, hence yellow.
constexpr double kTeal = 8421376, kFuchsia = 16711935, kAqua = 16776960, kBlack = 0, kDarkGrey = 4210752;
constexpr double kWhite = 16777215, kYellow = 65535;

// The width is measured in the font set at the time, so the menu font must be selected before this
// is called.
double width_of(const GMLValue* text)
{
    Value w;
    gml::string_width(w.out(), text);
    return w.Number();
}

const GMLValue* title(GMLInstance* self, double i)
{
    return gml::value_element_get(slot(self, VariableId::item_label), static_cast<uint32_t>(i));
}

// The first index picks the menu's row and the second the entry within it, matching the layout
// that create writes.
const GMLValue* entry(GMLInstance* self, double menu, double j)
{
    return gml::value_element_get(
        gml::value_element_get(slot(self, VariableId::menuEntries), static_cast<uint32_t>(menu)),
        static_cast<uint32_t>(j));
}

double entry_count(GMLInstance* self, double menu)
{
    return gml::value_number(
        gml::value_element_get(slot(self, VariableId::menuEntryCounts), static_cast<uint32_t>(menu)));
}

void rectangle(double x1, double y1, double x2, double y2, double colour, bool outline)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(outline ? 1 : 0));
}

void text(double x, double y, const GMLValue* value, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), value);
}

void create(GMLInstance* self)
{
    const auto menus = qwv2::editor::editor_menus();
    for (uint32_t i = 0; i < menus.size(); ++i)
        gml::value_set_string(gml::value_element(slot(self, VariableId::item_label), i), TxString(menus[i].title));
    for (uint32_t i = 0; i < menus.size(); ++i)
        for (uint32_t j = 0; j < menus[i].entries.size(); ++j)
            gml::value_set_string(gml::value_element_2d(slot(self, VariableId::menuEntries), i, j),
                                  TxString(menus[i].entries[j]));
    set(self, VariableId::item_count, static_cast<double>(menus.size()));
    // The counts are kept apart from the labels because a menu may be empty: LEVEL writes no
    // entries, and its count of 0 keeps drop_down from reading any.
    for (uint32_t i = 0; i < menus.size(); ++i)
        gml::value_set_real(gml::value_element(slot(self, VariableId::menuEntryCounts), i),
                            static_cast<double>(menus[i].entries.size()));
    set(self, VariableId::menuHover, 0);
    set(self, VariableId::menuBarReveal, 0);
    set(self, VariableId::musicListOpen, 0);
    set(self, VariableId::menuEntryHover, -1);
    set(self, VariableId::mode, -1);
}

// The two colours swing in opposite phase: the fuchsia weights are 0.5 minus and 0.5 plus the same
// cosine term, so they add up to 1. At t 0 the accent starts from pure teal and the pulse from
// pure fuchsia, each then mixed a quarter towards aqua. Without a level editor t stays 0 and the
// colours stand still.
void colours(GMLInstance* self)
{
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    const double t = editor == nullptr ? 0 : get(editor, VariableId::anim_timer);
    set(self, VariableId::accentColour,
        merge_colour(merge_colour(kTeal, kFuchsia, 0.5 - gml::lengthdir_x(0.5, 0.6436 * t)), kAqua,
                     0.25 - gml::lengthdir_y(0.25, 0.3234 * t)));
    set(self, VariableId::pulseColour,
        merge_colour(merge_colour(kTeal, kFuchsia, 0.5 + gml::lengthdir_x(0.5, 0.6436 * t)), kAqua,
                     0.25 + gml::lengthdir_y(0.25, 0.3234 * t)));
}

void strip_state(GMLInstance* self)
{
    const bool modal = exists(ObjectId::objEditorModal);
    // An open list holds the hover flag as it is, so the strip stays out while the pointer moves
    // down over the entries.
    if (qwv2::editor::editor_mouse_y() < 16 && !modal) set(self, VariableId::menuHover, 1);
    else if (get(self, VariableId::musicListOpen) == 0) set(self, VariableId::menuHover, 0);
    double reveal = get(self, VariableId::menuBarReveal);
    if (get(self, VariableId::menuHover) == 1) {
        // Ten additions of 0.1 end just below 1 in binary floating point, so an eleventh takes
        // place and the clamp brings the value back to exactly 1.
        if (reveal < 1) reveal += 0.1;
        reveal = std::min(reveal, 1.0);
    } else {
        if (reveal > 0) reveal -= 0.1;
        reveal = std::max(reveal, 0.0);
    }
    set(self, VariableId::menuBarReveal, reveal);
}

// Everything is placed from the strip's lower edge h, so the titles slide in with the strip as h
// grows from 0 to 16.
void titles(GMLInstance* self, double h)
{
    rectangle(0, 0, gml::value_number(&gml::room_width_global()), h, get(self, VariableId::accentColour), false);
    rectangle(0, 0, gml::value_number(&gml::room_width_global()), h, kBlack, true);
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditorMenu)));
    const bool open = get(self, VariableId::musicListOpen) != 0;
    // With the list closed the chosen title is forgotten on each draw and must be found again
    // under the pointer. With it open the choice is kept, so the list survives the pointer leaving
    // the title.
    if (!open) set(self, VariableId::mode, -1);
    const double count = get(self, VariableId::item_count);
    std::vector<double> widths;
    // All widths are measured before any title is drawn, because the hit test needs the whole row.
    for (double i = 0; i < count; ++i) widths.push_back(width_of(title(self, i)));
    const double under =
        qwv2::editor::menu_title_under(qwv2::editor::editor_mouse_x(), qwv2::editor::editor_mouse_y(), widths);
    double x = 0;
    for (double i = 0; i < count; ++i) {
        set(self, VariableId::i, i);
        set(self, VariableId::menuTitleX, x);
        const double w = widths[static_cast<size_t>(i)];
        // This also applies while a list is open, so moving to another title switches the list
        // without a click.
        if (under == i) set(self, VariableId::mode, i);
        if (get(self, VariableId::mode) == i)
            rectangle(x + 12, h - 15, x + 20 + w, h - 1, get(self, VariableId::pulseColour), false);
        // The dark copy goes first, two pixels right and down, so that it forms a shadow under the
        // label.
        text(x + 18, h - 15, title(self, i), kDarkGrey);
        text(x + 16, h - 17, title(self, i), get(self, VariableId::mode) == i ? kWhite : kYellow);
        x += w + 12;
    }
    set(self, VariableId::menuTitleX, x);
}

// Needs a valid menu index in mode and the menu font already set; titles provides both earlier in
// the same draw.
void drop_down(GMLInstance* self)
{
    const double m = get(self, VariableId::mode), n = entry_count(self, m);
    double width = 0;
    for (double j = 0; j < n; ++j) width = std::max(width, width_of(entry(self, m, j)) + 8);
    set(self, VariableId::menuDropWidth, width);
    double x0 = 12;
    // Repeats the layout of the titles so that the list starts at the left edge of its title's
    // highlight. With widths 50 and 40, menu 2 begins at 12 + 62 + 52 = 126.
    for (double k = 0; k < m; ++k) x0 += width_of(title(self, k)) + 12;
    set(self, VariableId::musicScroll, x0);
    const double x1 = x0 + width;
    // For the five FILE entries the rows end at y 100 and the box at 105, which leaves a small
    // margin below the last row.
    rectangle(x0, 17, x1, 16 * n + 25, merge_colour(get(self, VariableId::accentColour), kBlack, 0.5), false);
    rectangle(x0, 16, x1, 16 * n + 25, kBlack, true);
    const double under =
        qwv2::editor::menu_entry_under(qwv2::editor::editor_mouse_x(), qwv2::editor::editor_mouse_y(), x0, x1, n);
    set(self, VariableId::menuEntryHover, under);
    for (double j = 0; j < n; ++j) {
        const double y = 16 * j + 20;
        text(x0 + 6, y + 2, entry(self, m, j), kDarkGrey);
        if (under == j) rectangle(x0 + 2, y, x1 - 2, y + 16, get(self, VariableId::pulseColour), false);
        text(x0 + 4, y, entry(self, m, j), under == j ? kWhite : kYellow);
    }
}

void draw(GMLInstance* self)
{
    colours(self);
    // The order matters: the slide must be known before the strip is drawn, and the strip settles
    // the chosen menu before its list is drawn.
    strip_state(self);
    const double reveal = get(self, VariableId::menuBarReveal);
    if (reveal > 0) titles(self, 16 * reveal);
    if (get(self, VariableId::musicListOpen) == 1) drop_down(self);
}

void left_release(GMLInstance* self)
{
    if (exists(ObjectId::objEditorModal)) return;
    // The list is closed before the command runs, and the early return keeps the same release from
    // opening it again.
    if (get(self, VariableId::musicListOpen) != 0) {
        set(self, VariableId::musicListOpen, 0);
        if (get(self, VariableId::menuEntryHover) > -1)
            editor_command(self, get(self, VariableId::mode), get(self, VariableId::menuEntryHover), 0);
        return;
    }
    if (get(self, VariableId::mode) > -1) set(self, VariableId::musicListOpen, 1);
}

}  // namespace editor_menu_bar

void objEditorMenuBar_Create(gml::GMLInstance* self, gml::GMLInstance*) { editor_menu_bar::create(self); }
void objEditorMenuBar_Draw(gml::GMLInstance* self, gml::GMLInstance*) { editor_menu_bar::draw(self); }
void objEditorMenuBar_LeftRelease(gml::GMLInstance* self, gml::GMLInstance*) { editor_menu_bar::left_release(self); }
