/*
 * Paints the rows of the current page into page_surface and works out the value shown beside each
 * entry. paint_page walks the rows and leaves the current one in menu_row, which the colour and
 * selection helpers read, so they depend on being called from within that loop. A row is painted
 * as a label and then a value found through kPageEntries. entry_value looks in the same table, so
 * its answer agrees with what is painted. Font, alignment and surface target are shared drawing
 * state, and a helper that changes one puts it back for the next row.
 */
#include <optional>
#include <string>
#include <utility>

#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "engine/graphics/TxDesktopRect.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;
using qwv2::options::room_width;

constexpr double kPageRowHeight = 22;
constexpr double kPageNoteText = 2945;
constexpr double kPageNoteBelow = 18;
// The note sits 18 below the first row, and this extra room pushes the later rows down: the second
// row comes 22 + 12 = 34 below the first instead of 22.
constexpr double kPageNoteRoom = 12;
constexpr double kPageNoteLanguage = 1;
constexpr double kPageAlignLeft = 0;
constexpr double kPageAlignRight = 2;
constexpr double kPageAlignTop = 3;

// Lit marks the selected label or a value being edited, Plain the rest. Grey is for the word that
// does not match a setting and for a resolution that can't be chosen.
enum class Scheme { Lit, Plain, Grey };

// Two vertical gradients: the text pair colours the front layer, the shade pair the layer behind
// it.
struct PageColours {
    double textTop;
    double textBottom;
    double shadeTop;
    double shadeBottom;
};

// The row's wave amount: rows 30 degrees apart on the clock.
double page_wave(GMLInstance* self)
{
    // The result stays within 0 to 1, as merge_colour needs. At phase 0, row 0 gets 1, row 3 (90
    // degrees) gets 0.5 and row 6 (180 degrees) gets 0.
    return 0.5 + 0.5 * cosd(get(self, VariableId::options_wobble_phase) + get(self, VariableId::menu_row) * 30);
}

// The four text colours of the scheme, kept in the menu's colour variables.
PageColours page_scheme(GMLInstance* self, Scheme scheme)
{
    // The amount blends from the first colour to the second: for Lit, 0 gives a yellow top and 1 a
    // white one. Each call overwrites the menu's colour variables, which afterwards hold the last
    // scheme used; painting itself works from the returned copy.
    const double a = page_wave(self);
    PageColours colours{};
    switch (scheme) {
    case Scheme::Lit:
        colours = {merge_colour(kYellow, kWhite, a), merge_colour(kOrange, kYellow, a), merge_colour(kRed, kFuchsia, a),
                   merge_colour(kMaroon, kRed, a)};
        break;
    case Scheme::Plain:
        colours = {merge_colour(kAqua, kWhite, a), merge_colour(kTeal, kAqua, a), merge_colour(kRed, kFuchsia, a),
                   merge_colour(kMaroon, kRed, a)};
        break;
    case Scheme::Grey:
        colours = {merge_colour(kGray, 0xC0C0C0, a), merge_colour(kDkGray, kGray, a), merge_colour(kDkGray, kGray, a),
                   merge_colour(kBlack, kGray, a)};
        break;
    }
    set(self, VariableId::text_top_colour, colours.textTop);
    set(self, VariableId::text_bottom_colour, colours.textBottom);
    set(self, VariableId::shade_top_colour, colours.shadeTop);
    set(self, VariableId::shade_bottom_colour, colours.shadeBottom);
    return colours;
}

void page_text(double x, double y, const GMLValue* text, double top, double bottom)
{
    // The corners are given clockwise from the top left, so two equal colours on top and two below
    // make a vertical gradient. The last argument is full opacity.
    gml::draw_text_colour(Value(x), Value(y), text, Value(top), Value(top), Value(bottom), Value(bottom), Value(1));
}

// The text three times: shade, black and front, at the offsets of a label
// (left aligned at x) or of a value (right aligned at x).
void page_layered(double x, double y, const GMLValue* text, const PageColours& colours, bool value)
{
    // Painted from back to front, so a later layer covers an earlier one. A label's front lies 2
    // below its shade, a value's front 2 above it, with the black copy halfway between in both
    // cases.
    page_text(x - 3, value ? y + 2 : y, text, colours.shadeTop, colours.shadeBottom);
    page_text(x - 1, y + 1, text, kBlack, kBlack);
    page_text(x, value ? y : y + 2, text, colours.textTop, colours.textBottom);
}

bool page_row_selected(GMLInstance* self)
{
    return get(self, VariableId::menu_row) == get(self, VariableId::selected_item);
}

// A value's scheme: lit while its row is edited, plain otherwise.
Scheme page_value_scheme(GMLInstance* self)
{
    return page_row_selected(self) && get(self, VariableId::editing) == 1 ? Scheme::Lit : Scheme::Plain;
}

// fromRight is the distance from the room's right edge to the text's right edge. This holds while
// the alignment is right, which page_values sets before calling.
void page_value(GMLInstance* self, double y, const GMLValue* text, Scheme scheme, double fromRight = 32)
{
    page_layered(room_width() - fromRight, y, text, page_scheme(self, scheme), true);
}

// "ON / OFF", the word that matches the setting coloured, the other grey.
void page_two_words(GMLInstance* self, double y, double setting)
{
    // The slash shares the colour of OFF. A setting that is neither 0 nor 1 leaves both words
    // grey, which entry_value reports as an empty text.
    const Scheme off = setting == 0 ? page_value_scheme(self) : Scheme::Grey;
    // The right edges lie 32, 78 and 92 from the room's edge, so although OFF is painted first the
    // row reads "ON / OFF".
    page_value(self, y, Value("OFF"), off, 32);
    page_value(self, y, Value("/"), off, 78);
    page_value(self, y, Value("ON"), setting == 1 ? page_value_scheme(self) : Scheme::Grey, 92);
}

// Points into the menu's own array rather than to a copy, so the result belongs to the menu and
// should be used at once.
GMLValue* page_element(GMLInstance* self, VariableId array, double index)
{
    return gml::value_element_get(slot(self, array), static_cast<uint32_t>(index));
}

// What an entry's value is made of.
enum class Shows { TwoWords, Movement, Resolution, Fullscreen, Language, Slider };

// Links a page and entry number to the kind of value shown there. These numbers must match the
// label table and the tests in the key handlers, or a row would show one setting and change
// another.
struct PageEntry {
    double page;
    double entry;
    Shows shows;
    // The global of the two words, the movement text and the sliders.
    std::optional<GlobalSlot> setting;
    // The knob frame that entry_value hands on for a slider; the other kinds leave it at 0.
    double knob;
};

// In the order the page tests them; no two match the same row.
constexpr PageEntry kPageEntries[] = {
    {0, 0, Shows::TwoWords, GlobalSlot::censorship, 0},
    {2, 2, Shows::TwoWords, GlobalSlot::vsync, 0},
    {4, 1, Shows::TwoWords, GlobalSlot::cloud_auto_sync, 0},
    {1, 1, Shows::Movement, GlobalSlot::movement_mode, 0},
    {1, 2, Shows::TwoWords, GlobalSlot::gamepad_enabled, 0},
    {2, 0, Shows::Resolution, std::nullopt, 0},
    {2, 1, Shows::Fullscreen, std::nullopt, 0},
    {0, 4, Shows::Language, std::nullopt, 0},
    {3, 0, Shows::Slider, GlobalSlot::music_volume, 0},
    {3, 1, Shows::Slider, GlobalSlot::sfx_volume, 1},
    {1, 3, Shows::Slider, GlobalSlot::mouse_sensitivity, 2},
};

// Null means the entry has a label but no value, as with AUDIO on the top page or APPLY CHANGES on
// the graphics page.
const PageEntry* page_entry(double page, double entry)
{
    for (const PageEntry& e : kPageEntries)
        if (e.page == page && e.entry == entry) return &e;
    return nullptr;
}

// Entries without a global give 0; their values come from the menu's own variables instead.
double page_setting(const PageEntry& e) { return e.setting ? global_number(*e.setting) : 0; }

// A single value: an element of one of the menu's tables, or a text made
// here; and the scheme it is painted in.
struct SingleValue {
    // When this is set it is the value, and made is ignored. It is not owned here. When it is
    // null, the text in made is shown, even if empty.
    GMLValue* element = nullptr;
    std::string made;
    Scheme scheme = Scheme::Plain;
};

SingleValue page_resolution(GMLInstance* self)
{
    const double choice = get(self, VariableId::resolution_choice);
    // An edited row shows the resolution being chosen. Testing this first lets the list follow
    // Left and Right; the cases below describe a row that is not being edited.
    if (page_value_scheme(self) == Scheme::Lit && !qwv2::options::no_resolutions(self))
        return {page_element(self, VariableId::resolution_text, choice), {}, Scheme::Lit};
    // Borderless takes the desktop's size, so the chosen resolution doesn't count. Grey matches
    // the Enter handler, which refuses to edit the entry in this mode.
    if (get(self, VariableId::fullscreen_choice) == 2) {
        const TxRect desktop = TxGetDesktopRect();
        // Size is the difference of the edges, because a desktop rectangle need not start at 0:
        // edges of -1920 and 0 still give a width of 1920.
        std::string size = std::to_string(desktop.right - desktop.left)
                               .append("x")
                               .append(std::to_string(desktop.bottom - desktop.top));
        return {nullptr, std::move(size), Scheme::Grey};
    }
    // An empty list has no element to point to, so the window's present size stands in for it.
    if (qwv2::options::no_resolutions(self)) return {nullptr, qwv2::options::current_size_text(), Scheme::Plain};
    return {page_element(self, VariableId::resolution_text, choice), {}, Scheme::Plain};
}

SingleValue page_single(GMLInstance* self, const PageEntry& e)
{
    switch (e.shows) {
    case Shows::Movement:
        return {page_element(self, VariableId::movement_labels, page_setting(e)), {}, page_value_scheme(self)};
    case Shows::Fullscreen:
        return {page_element(self, VariableId::fullscreen_text, get(self, VariableId::fullscreen_choice)),
                {},
                page_value_scheme(self)};
    case Shows::Language:
        return {page_element(self, VariableId::language_name, get(self, VariableId::language_choice)),
                {},
                page_value_scheme(self)};
    case Shows::Resolution:
        return page_resolution(self);
    // These two kinds have no single text. Both callers deal with them before coming here, and the
    // result would be an empty text.
    case Shows::TwoWords:
    case Shows::Slider:
        break;
    }
    return {};
}

void page_values(GMLInstance* self, double page, double entry, double y)
{
    // Values are placed by their right edge. The alignment is put back to left at the end, since
    // the next label and the note are placed by their left edge.
    gml::draw_set_halign(Value(kPageAlignRight));
    if (const PageEntry* e = page_entry(page, entry)) {
        if (e->shows == Shows::TwoWords) {
            // Two-word values need three pieces in separate colours, so they don't go through
            // page_single. A slider paints nothing here.
            page_two_words(self, y, page_setting(*e));
        } else if (e->shows != Shows::Slider) {
            SingleValue value = page_single(self, *e);
            if (value.element != nullptr) page_value(self, y, value.element, value.scheme);
            else page_value(self, y, Value(value.made), value.scheme);
        }
    }
    gml::draw_set_halign(Value(kPageAlignLeft));
}

// The localised note under CONTENT: straight into the page for the language
// of id 1, otherwise into note_surface for the draw event to show scaled.
void page_note(GMLInstance* self, double y)
{
    // The note has its own font. It must be switched back before returning, because the remaining
    // rows are painted with the entry font set once in paint_page.
    gml::draw_set_font(Value(ToIndex(FontId::fntOptionsNote)));
    Value note;
    gml::get_localized_string(note.out(), Value(kPageNoteText));
    set(self, VariableId::note_x, 32);
    set(self, VariableId::note_y, y + kPageNoteBelow);
    // menu_row still holds the row the note belongs to, so the note shimmers in time with that
    // row's label.
    const double a = page_wave(self);
    const double top = merge_colour(kYellow, kWhite, a);
    const double bottom = merge_colour(kOrange, kYellow, a);
    Value language;
    language_get(language.out());
    if (language.Number() == kPageNoteLanguage) {
        page_text(32, y + kPageNoteBelow, note.get(), top, bottom);
    } else {
        gml::surface_set_target(slot(self, VariableId::note_surface));
        // Cleared to full transparency first; otherwise the text of the previous step would show
        // through the new one.
        gml::draw_clear_alpha(Value(kBlack), Value(0));
        page_text(0, 0, note.get(), top, bottom);
        // Back to the page, which is still below on the target stack.
        gml::surface_reset_target();
    }
    gml::draw_set_font(Value(ToIndex(FontId::fntOptionsEntry)));
    set(self, VariableId::entry_y_offset, get(self, VariableId::entry_y_offset) + kPageNoteRoom);
}

// Paints one row from menu_row. The label is lit when selected and sways by up to 3 to either
// side, while other labels stay still.
void page_row(GMLInstance* self, double page, double top)
{
    const double row = get(self, VariableId::menu_row);
    const bool selected = page_row_selected(self);
    set(self, VariableId::wobble_x, selected ? 3 * cosd(get(self, VariableId::options_wobble_phase)) : 0);
    const PageColours label = page_scheme(self, selected ? Scheme::Lit : Scheme::Plain);
    // The offset is 0 until the note has been painted. After it, row 2 lies at top + 2 * 22 + 12,
    // which is top + 56.
    const double y = top + row * kPageRowHeight + get(self, VariableId::entry_y_offset);
    // The row decides the position and the entry decides the content: labels and values are looked
    // up by entry, through entry_order.
    const double entry = gml::value_number(page_element(self, VariableId::entry_order, row));
    GMLValue* text = gml::value_element_2d(slot(self, VariableId::menu_items), static_cast<uint32_t>(page),
                                           static_cast<uint32_t>(entry));
    page_layered(get(self, VariableId::wobble_x) + 32, y, text, label, false);
    page_values(self, page, entry, y);
    // Comes after the row itself, since page_note raises entry_y_offset and only later rows should
    // move down.
    if (page == 0 && entry == 0) page_note(self, y);
}

}  // namespace

namespace qwv2::options {

// Gives the value without painting it. An entry missing from the table returns an empty text and
// no slider, so a caller can tell a slider by whether the optional is filled.
EntryValue entry_value(gml::GMLInstance* self, double page, double entry)
{
    EntryValue shown;
    const PageEntry* e = page_entry(page, entry);
    if (e == nullptr) return shown;
    const double setting = page_setting(*e);
    switch (e->shows) {
    case Shows::TwoWords:
        shown.text = setting == 1 ? "ON" : setting == 0 ? "OFF" : "";
        break;
    case Shows::Slider:
        shown.slider = setting;
        shown.knob = e->knob;
        break;
    default: {
        const SingleValue value = page_single(self, *e);
        // An element that holds no text yields null here and is shown as an empty string.
        const TxString* text = value.element ? gml::value_text(value.element) : nullptr;
        shown.text = value.element ? (text ? std::string(text->CStr()) : std::string()) : value.made;
        break;
    }
    }
    return shown;
}

// Everything between setting and resetting the target lands in page_surface, which must exist by
// then; the step makes sure of that first. The phase is raised after the rows, so all rows of one
// pass share the same phase. At 4 degrees a call, a full wave takes 90 calls.
void paint_page(gml::GMLInstance* self)
{
    gml::surface_set_target(slot(self, VariableId::page_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::draw_set_font(Value(ToIndex(FontId::fntOptionsEntry)));
    gml::draw_set_halign(Value(kPageAlignLeft));
    gml::draw_set_valign(Value(kPageAlignTop));
    set(self, VariableId::menu_row, 0);
    set(self, VariableId::entry_y_offset, 0);
    const double top = first_row_top(self);
    const double page = get(self, VariableId::page);
    const double rows = gml::value_number(page_element(self, VariableId::page_entry_count, page));
    // menu_row is set before each row because the wave, the selection test and the position all
    // read it. After the loop it holds the number of rows.
    for (double row = 0; row < rows; ++row) {
        set(self, VariableId::menu_row, row);
        page_row(self, page, top);
    }
    set(self, VariableId::menu_row, rows > 0 ? rows : 0);
    set(self, VariableId::options_wobble_phase, get(self, VariableId::options_wobble_phase) + 4);
    gml::surface_reset_target();
}

}  // namespace qwv2::options
