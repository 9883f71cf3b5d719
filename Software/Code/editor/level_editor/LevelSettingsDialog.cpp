/*
 * Runs the level settings window: name, character, music track and the enemy factions that the
 * character allows. Edits are kept on the dialog instance, and only OK copies them to the level
 * globals, so CANCEL just destroys the window. Hit tests are plain functions of a SettingsPoint
 * and repeat the coordinates used for drawing, so a layout change has to be made in both. Drawing
 * also does real work: it records which button and track lie under the pointer, and the press
 * handler acts on those stored values. It advances the animation and scrolling too.
 */
#include "Software/Code/editor/level_editor/LevelSettingsDialog.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "Software/Code/editor/tools/EditorShapes.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "Software/Code/editor/tools/FactionRules.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

// A named namespace: the unity build puts this file beside the editor's
// other files, whose own colours and helpers carry the same names.
namespace level_settings_window {

using qwv2::editor::fill_rect;

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::editor::SettingsPoint;

// Colours keep red in the low byte, then green, then blue: 255 is pure red, and 65535 adds full
// green to make yellow.
constexpr double kBlack = 0, kWhite = 16777215, kYellow = 65535, kTeal = 8421376, kFuchsia = 16711935;
constexpr double kRed = 255, kDarkGrey = 4210752, kGrey = 8421504;
constexpr double kRow = 16, kVisibleTracks = 10, kNameLength = 10;

// The character names and preview sprites, by character index.
constexpr struct {
    const char* name;
    int sprite;
} kCharacters[] = {
    {"THE CREW", 326}, {"THE INSPECTOR", 1243}, {"THE AUTHOR", 2022}, {"THE TROOPER", 533},   {"THE HEIR", 2358},
    {"THE FOX", 2394}, {"THE VIPER", 1401},     {"THE CLEAVER", 11},  {"THE ENFORCER", 1786},
};
// The order matters: the index is shared with faction_allowed and faction_enabled, and drawing
// puts the first three names in the left column and the last three in the right.
constexpr const char* kFactionNames[] = {"MAFIA", "GANG", "CARTELS", "POLICE", "TROOPERS", "GUARDS"};

// A value without text gives an empty string, so callers can join the result without a check.
std::string text_of(const GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : text->ToStdString();
}

double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }

// Gathers all that the hit tests need, so they never touch an instance. Room and box sizes are
// read anew each time, which keeps the tests in line with the centred window.
SettingsPoint point_of(GMLInstance* self)
{
    return {qwv2::editor::editor_mouse_x(),  qwv2::editor::editor_mouse_y(),  room_w(), room_h(),
            get(self, VariableId::boxWidth), get(self, VariableId::boxHeight)};
}

// All four edges are excluded, so a pointer exactly on the border between two separate areas is in
// neither.
bool inside(double x, double y, double x1, double y1, double x2, double y2)
{
    return x1 < x && x < x2 && y1 < y && y < y2;
}

void set_text(GMLValue* value, const char* text) { gml::value_set_string(value, TxString(text)); }

// The entry to write to. The index is cut to a whole number and must not be negative.
GMLValue* element(GMLInstance* self, VariableId table, double index)
{
    return gml::value_element(slot(self, table), static_cast<uint32_t>(index));
}

const GMLValue* element_get(GMLInstance* self, VariableId table, double index)
{
    return gml::value_element_get(slot(self, table), static_cast<uint32_t>(index));
}

// The result points into holder, so it is valid only as long as the caller keeps holder alive and
// unchanged. Without an input manager the text is empty.
const GMLValue* keyboard_text(Value& holder)
{
    const gml::InputManager* input = gml::InputManager::Instance();
    gml::value_set_string(holder.out(), TxString(input == nullptr ? std::string() : input->KeyboardString()));
    return holder.get();
}

void set_keyboard_text(const GMLValue* text)
{
    gml::InputManager* input = gml::InputManager::Instance();
    const TxString* s = gml::value_text(text);
    if (input != nullptr) input->SetKeyboardString(s == nullptr ? std::string() : s->ToStdString());
}

// The editor's own animation clock, or 0 when no editor exists. The track selector and its list
// pulse with this clock, while the rest of the window uses the dialog's.
double editor_phase()
{
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    return editor == nullptr ? 0 : get(editor, VariableId::anim_timer);
}

// lengthdir_x is a cosine in degrees, so the blend toward red swings between 0 and 0.3. At one
// unit of phase per draw, a full pulse takes 360 draws.
double hover_colour(double phase) { return merge_colour(kFuchsia, kRed, 0.15 + gml::lengthdir_x(0.15, phase)); }

// The outline comes after the fill so that it is not covered, and the draw colour is left black;
// text sets its own.
void box(double x1, double y1, double x2, double y2, double colour)
{
    fill_rect(x1, y1, x2, y2, colour);
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

void text(double x, double y, const GMLValue* value, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), value);
}

void shadowed(double x, double y, const GMLValue* value, double shadow, double colour)
{
    text(x + 2, y + 2, value, shadow);
    text(x, y, value, colour);
}

// OK: a new character takes away the placed player and vehicle and the
// enemies of the factions it does not allow; the palette moves to an
// allowed faction and is rebuilt.
void apply(GMLInstance* self)
{
    const double mode = get(self, VariableId::mode);
    // Has to be compared before level_character is overwritten below. Pressing OK with the same
    // character keeps the placed player and vehicle.
    if (global_number(GlobalSlot::level_character) != mode) {
        with_object(ObjectId::objEditorPlayerStart, [](GMLInstance* marker) { gml::instance_destroy(marker); });
        with_object(ObjectId::objEditorPlayerVehicle, [](GMLInstance* marker) { gml::instance_destroy(marker); });
    }
    // The globals are written before the editor calls below, because those are given no settings
    // and can only find the new ones there.
    gml::value_set(global(GlobalSlot::level_name), slot(self, VariableId::levelName));
    set_global(GlobalSlot::level_character, mode);
    set_global(GlobalSlot::level_music, get(self, VariableId::musicTrack));
    for (double k = 0; k < 6; ++k)
        gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), static_cast<uint32_t>(k)),
                            gml::value_number(element_get(self, VariableId::faction_allowed, k)));
    with_object(ObjectId::objLevelEditor, [](GMLInstance* editor) { editor_step_faction(editor, 0); });
    // Gets the dialog itself, which is why the window is destroyed only at the very end.
    level_settings_remove_disallowed_enemies(self);
    with_object(ObjectId::objLevelEditor, [](GMLInstance* editor) { editor_select_mode(editor); });
    gml::instance_destroy(self);
}

}  // namespace level_settings_window

namespace qwv2::editor {

using level_settings_window::inside;
using level_settings_window::kRow;
using level_settings_window::kVisibleTracks;

double settings_character_at(const SettingsPoint& p, double count)
{
    const double left = p.room_w / 2 - p.w / 2, top = p.room_h / 2 - p.h / 2;
    // The pointer has to be strictly inside the block of rows, so the row found is always from 0
    // to count - 1. At 40 pixels below the first row's top, 40 / 16 = 2.5 gives row 2.
    if (!inside(p.x, p.y, left + 12, top + 56, p.room_w / 2 - 8, top + 56 + kRow * count)) return -1;
    return std::floor((p.y - (top + 56)) / kRow);
}

bool settings_over_name(const SettingsPoint& p)
{
    const double left = p.room_w / 2 - p.w / 2, top = p.room_h / 2 - p.h / 2;
    // The same rectangle as the name field's box in draw.
    return inside(p.x, p.y, left + 130, top + 8, left + 332, top + 24);
}

bool settings_over_track_selector(const SettingsPoint& p)
{
    const double cx = p.room_w / 2, bottom = p.room_h / 2 + p.h / 2, right = cx + p.w / 2;
    return inside(p.x, p.y, cx + 8, bottom - 32, right - 16, bottom - 16);
}

double settings_button_at(const SettingsPoint& p)
{
    const double left = p.room_w / 2 - p.w / 2, bottom = p.room_h / 2 + p.h / 2;
    // Buttons repeat every 80 pixels and are 76 wide: OK spans left + 8 to left + 84, CANCEL left
    // + 88 to left + 164. The 4 pixels between them belong to neither.
    for (double b = 0; b < 2; ++b)
        if (inside(p.x, p.y, left + 8 + 80 * b, bottom - 32, left + 12 + 80 * b + 72, bottom - 16)) return b;
    return -1;
}

// Gives a track index rather than a screen row: with a scroll of 3.6 the first row shows track 3,
// so the third row returns 5. It does not know whether the list is open; draw calls it only when
// it is.
double settings_track_at(const SettingsPoint& p, double scroll)
{
    const double cx = p.room_w / 2, bottom = p.room_h / 2 + p.h / 2, right = cx + p.w / 2;
    const double first = std::floor(scroll);
    for (double j = 0; j < kVisibleTracks; ++j) {
        const double y = bottom - 8 + kRow * j;
        if (inside(p.x, p.y, cx + 18, y, right - 16, y + kRow)) return first + j;
    }
    return -1;
}

}  // namespace qwv2::editor

namespace level_settings_window {

// Fills the dialog from the level globals and the fixed tables. The edited values are copies, so
// closing the window without OK changes nothing in the level.
void create(GMLInstance* self)
{
    set(self, VariableId::musicTrack, global_number(GlobalSlot::level_music));
    const auto tracks = qwv2::editor::editor_tracks();
    for (uint32_t t = 0; t < tracks.size(); ++t) set_text(element(self, VariableId::musicTitles, t), tracks[t].title);
    set(self, VariableId::musicTrackMax, static_cast<double>(tracks.size() - 1));
    // The same index runs through the names here, the preview sprites below and level_character,
    // so an entry's place in kCharacters is its character number.
    for (uint32_t c = 0; c < std::size(kCharacters); ++c)
        set_text(element(self, VariableId::item_label, c), kCharacters[c].name);
    set(self, VariableId::characterCount, static_cast<double>(std::size(kCharacters)));
    for (uint32_t f = 0; f < std::size(kFactionNames); ++f)
        set_text(element(self, VariableId::faction_name, f), kFactionNames[f]);
    set(self, VariableId::mode, global_number(GlobalSlot::level_character));
    // Gives all six flags a value before the chosen character's factions are worked out.
    for (double f = 0; f < 6; ++f) gml::value_set_real(element(self, VariableId::faction_allowed, f), 0);
    level_settings_factions_for_character(self, get(self, VariableId::mode));
    // Entries 0 and 1 match the numbers from settings_button_at, on which the press handler
    // decides.
    set_text(element(self, VariableId::buttonLabels, 0), "OK");
    set_text(element(self, VariableId::buttonLabels, 1), "CANCEL");
    for (uint32_t c = 0; c < std::size(kCharacters); ++c)
        gml::value_set_real(element(self, VariableId::player, c), kCharacters[c].sprite);
    set(self, VariableId::buttonHover, -1);
    set(self, VariableId::nameEditing, 0);
    if (gml::InputManager* input = gml::InputManager::Instance()) input->SetKeyboardString(std::string());
    gml::value_set(slot(self, VariableId::levelName), global(GlobalSlot::level_name));
    set(self, VariableId::boxWidth, 512);
    set(self, VariableId::boxHeight, 256);
    // The track list starts closed and scrolled to the top. The input lock set after this loop
    // starts at 1, so a click that is still held from before the window opened cannot act on it.
    for (VariableId zero :
         {VariableId::animFrame, VariableId::anim_timer, VariableId::musicListOpen, VariableId::musicScroll})
        set(self, zero, 0);
    set(self, VariableId::caretBlink, 1);
    set(self, VariableId::inputCooldown, 1);
    set(self, VariableId::musicHover, -1);
}

void step(GMLInstance* self)
{
    // The lock ends at the first step with the left button up, not after a set time.
    if (!qwv2::editor::editor_button_held(self, qwv2::editor::kLeftButton)) set(self, VariableId::inputCooldown, 0);
    if (get(self, VariableId::nameEditing) != 1) return;
    Value typed, upper, cut, length;
    // While the name is edited, the keyboard buffer is the source: each step puts it in upper
    // case, cuts it to ten characters and stores it as the level name. Typing "midnight run" gives
    // "MIDNIGHT R".
    gml::string_upper(upper.out(), keyboard_text(typed));
    gml::string_length(length.out(), upper.get());
    if (length.Number() > kNameLength) {
        // String positions start at 1 in GML, so this takes the first ten characters.
        gml::string_copy(cut.out(), upper.get(), Value(1), Value(kNameLength));
        gml::value_set(slot(self, VariableId::levelName), cut.get());
    } else {
        gml::value_set(slot(self, VariableId::levelName), upper.get());
    }
    // The buffer gets the cut text back. Otherwise characters beyond the tenth would pile up
    // unseen, and Backspace would have to remove those before the visible name changed.
    set_keyboard_text(slot(self, VariableId::levelName));
}

void key_down(GMLInstance* self)
{
    // The highest scroll that still fills every row: with 30 tracks the last index is 29, so the
    // limit is 20 and the rows show 20 to 29. This expects at least ten tracks.
    const double last_page = get(self, VariableId::musicTrackMax) - (kVisibleTracks - 1);
    const double scroll = get(self, VariableId::musicScroll) + 1;
    set(self, VariableId::musicScroll, scroll > last_page ? last_page : scroll);
}

// Runs for as long as the button is held, so dragging over the list changes the character and its
// factions along the way.
void left_held(GMLInstance* self)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    const double row = qwv2::editor::settings_character_at(point_of(self), get(self, VariableId::characterCount));
    if (row < 0) return;
    set(self, VariableId::mode, row);
    level_settings_factions_for_character(self, row);
}

void left_pressed(GMLInstance* self)
{
    if (get(self, VariableId::inputCooldown) > 0) return;
    // The value comes from the last draw, not from a fresh test at the pointer.
    const double button = get(self, VariableId::buttonHover);
    if (button == 0) {
        // apply destroys the dialog, so nothing below may run after it.
        apply(self);
        return;
    }
    if (button == 1) {
        gml::instance_destroy(self);
        return;
    }
    const SettingsPoint p = point_of(self);
    if (qwv2::editor::settings_over_name(p)) {
        set(self, VariableId::nameEditing, 1);
        set(self, VariableId::caretBlink, 1);
        // Loads the current name into the keyboard buffer, so typing continues it. Without this
        // the next step would replace the name with whatever the buffer held.
        set_keyboard_text(slot(self, VariableId::levelName));
    } else {
        set(self, VariableId::nameEditing, 0);
    }
    // A press on the selector only opens or closes the list; returning here keeps it from also
    // counting as a choice or being closed again below.
    if (qwv2::editor::settings_over_track_selector(p)) {
        set(self, VariableId::musicListOpen, get(self, VariableId::musicListOpen) <= 0 ? 1 : 0);
        return;
    }
    // A press outside the rows finds -1 and closes the list without a change. After a choice
    // musicHover keeps that row, since draw refreshes it only while the list is open, so later
    // presses just store the same track again.
    if (get(self, VariableId::musicHover) > -1) set(self, VariableId::musicTrack, get(self, VariableId::musicHover));
    set(self, VariableId::musicListOpen, 0);
}

void draw(GMLInstance* self)
{
    const double phase = get(self, VariableId::anim_timer);
    // The blend toward black swings between 0.4 and 0.6, at phase 0 and 180. Inner boxes use this
    // colour taken halfway to black once more, so they pulse with the window.
    const double pulse = merge_colour(kTeal, kBlack, 0.5 - gml::lengthdir_x(0.1, phase));
    set(self, VariableId::pulseColour, pulse);
    const double shade = merge_colour(pulse, kBlack, 0.5);
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditorMenu)));
    const double cx = room_w() / 2, cy = room_h() / 2;
    const double w = get(self, VariableId::boxWidth), h = get(self, VariableId::boxHeight);
    const double left = cx - w / 2, top = cy - h / 2, right = cx + w / 2, bottom = cy + h / 2;
    box(left, top, right, bottom, pulse);
    box(left + 8, top + 52, cx - 8, bottom - 44, shade);
    box(left + 130, top + 8, left + 332, top + 24, shade);

    const bool editing = get(self, VariableId::nameEditing) == 1;
    Value name, caret, shown;
    // Works on a local copy, so the caret added below never becomes part of the stored name.
    gml::value_set(name.out(), slot(self, VariableId::levelName));
    if (editing) {
        // The caret shows while the timer rounds to 1 (and for the one frame
        // it rounds to -1, where the copy takes the rest of the string).
        gml::round(caret.out(), Value(get(self, VariableId::caretBlink)));
        gml::string_copy(shown.out(), Value("|"), Value(1), caret.get());
        gml::value_set_string(name.out(), TxString(text_of(slot(self, VariableId::levelName)) + text_of(shown.get())));
    }
    text(left + 134, top + 8, name.get(), editing ? kWhite : kYellow);
    // The timer falls from 1 by 0.01 per draw and starts over once it is no longer above zero, so
    // the caret is visible for about half of a cycle of some hundred draws. A press on the name
    // field sets it to 1 to show the caret at once.
    const double blink = get(self, VariableId::caretBlink);
    set(self, VariableId::caretBlink, blink > 0 ? blink - 0.01 : 1);
    text(left + 8, top + 8, Value("LEVEL NAME:"), kWhite);
    text(left + 8, top + 32, Value("CHOOSE A CHARACTER"), kWhite);

    const double mode = get(self, VariableId::mode);
    const double hover = hover_colour(phase);
    set(self, VariableId::i, 0);
    for (double k = 0; k < get(self, VariableId::characterCount); ++k) {
        // Row tops must agree with settings_character_at, which also starts at top + 56 and steps
        // by 16.
        const double y = top + 56 + kRow * k;
        if (mode == k) fill_rect(left + 9, y, cx - 9, y + 15, hover);
        text(left + 14, y + 2, element_get(self, VariableId::item_label, k), kDarkGrey);
        text(left + 12, y, element_get(self, VariableId::item_label, k), mode == k ? kWhite : kYellow);
        set(self, VariableId::i, k + 1);
    }
    box(cx + 12, top + 52, cx + 76, top + 116, shade);
    // Drawn at double size on the middle of the 64-pixel box: cx + 12 + 32 and top + 52 + 32. The
    // frame grows by 0.15 per draw, so the picture changes about every seventh draw.
    gml::draw_sprite_ext(element_get(self, VariableId::player, mode), Value(get(self, VariableId::animFrame)),
                         Value(cx + 44), Value(top + 84), Value(2), Value(2), Value(0), Value(kWhite), Value(1));
    set(self, VariableId::animFrame, get(self, VariableId::animFrame) + 0.15);
    shadowed(cx + 12, cy, Value("AVAILABLE ENEMIES:"), kBlack, kYellow);
    // Each pass draws one line of two factions, k on the left and k + 3 on the right, so the
    // second line holds 1 and 4. The shadows come first so that the names lie over them.
    for (double k = 0; k < 3; ++k) {
        const double y = cy + 20 + kRow * k;
        text(cx + 14, y + 2, element_get(self, VariableId::faction_name, k), kBlack);
        text(cx + 130, y + 2, element_get(self, VariableId::faction_name, k + 3), kBlack);
        const auto allowed = [self](double f) {
            return gml::value_number(element_get(self, VariableId::faction_allowed, f)) == 1;
        };
        text(cx + 12, y, element_get(self, VariableId::faction_name, k), allowed(k) ? kWhite : kGrey);
        text(cx + 128, y, element_get(self, VariableId::faction_name, k + 3), allowed(k + 3) ? kWhite : kGrey);
        set(self, VariableId::i, k + 1);
    }

    const SettingsPoint p = point_of(self);
    // Stored for the next press, so what is highlighted and what a press activates are the same
    // button.
    const double under = qwv2::editor::settings_button_at(p);
    set(self, VariableId::buttonHover, under);
    for (double b = 0; b < 2; ++b) {
        box(left + 8 + 80 * b, bottom - 32, left + 12 + 80 * b + 72, bottom - 16, under == b ? hover : shade);
        text(left + 14 + 80 * b, bottom - 30, element_get(self, VariableId::buttonLabels, b), kDarkGrey);
        text(left + 12 + 80 * b, bottom - 32, element_get(self, VariableId::buttonLabels, b),
             under == b ? kWhite : kYellow);
        set(self, VariableId::i, b + 1);
    }
    set(self, VariableId::anim_timer, phase + 1);

    const double editor_hover = hover_colour(editor_phase());
    const bool open = get(self, VariableId::musicListOpen) == 1;
    box(cx + 8, bottom - 32, right - 16, bottom - 16,
        qwv2::editor::settings_over_track_selector(p) ? editor_hover : shade);
    const double track = get(self, VariableId::musicTrack);
    text(cx + 18, bottom - 30, element_get(self, VariableId::musicTitles, track), kBlack);
    text(cx + 16, bottom - 32, element_get(self, VariableId::musicTitles, track), open ? kWhite : kYellow);
    // With the list closed, the scroll position and the last row under the pointer are left as
    // they are.
    if (!open) return;

    box(cx + 8, bottom - 16, right - 16, bottom + 160, shade);
    // Rows are laid out from the whole part of the scroll, so the list moves by full rows while
    // the fraction builds up over several draws.
    const double scroll = get(self, VariableId::musicScroll), first = std::floor(scroll);
    const double row_under = qwv2::editor::settings_track_at(p, scroll);
    set(self, VariableId::musicHover, row_under);
    for (double j = 0; j < kVisibleTracks; ++j) {
        const double t = first + j, y = bottom - 8 + kRow * j;
        set(self, VariableId::i, t);
        if (row_under == t) fill_rect(cx + 18, y, right - 16, y + kRow, editor_hover);
        text(cx + 18, y + 2, element_get(self, VariableId::musicTitles, t), kBlack);
        text(cx + 16, y, element_get(self, VariableId::musicTitles, t), row_under == t ? kWhite : kYellow);
        set(self, VariableId::i, t + 1);
    }
    // Resting on the first or the last row scrolls the list a fifth of a
    // row per frame, within its pages.
    const double max = get(self, VariableId::musicTrackMax);
    // Changes a copy and stores it at the end, so the rows already drawn and the new scroll do not
    // mix within a frame. Five steps of 0.2 move the list by one row.
    double s = scroll;
    if (std::round(row_under - std::floor(s)) == 0) {
        if (s > 0) s -= 0.2;
        if (s < 0) s = 0;
    }
    // Uses the scroll as just changed above. Row 9 is the last of the ten visible ones, and max -
    // 9 is the same upper limit that key_down keeps.
    if (std::round(row_under - std::floor(s)) == 9) {
        if (s < max - 10) s += 0.2;
        if (s > max - 9) s = max - 9;
    }
    set(self, VariableId::musicScroll, s);
}

}  // namespace level_settings_window

// These global functions are the object's event entry points; each passes its instance on to the
// function of the same purpose in the namespace and ignores the second one.
void objEditorLevelSettings_Create(gml::GMLInstance* self, gml::GMLInstance*) { level_settings_window::create(self); }
void objEditorLevelSettings_Step(gml::GMLInstance* self, gml::GMLInstance*) { level_settings_window::step(self); }
void objEditorLevelSettings_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    level_settings_window::key_down(self);
}
void objEditorLevelSettings_LeftHeld(gml::GMLInstance* self, gml::GMLInstance*)
{
    level_settings_window::left_held(self);
}
void objEditorLevelSettings_LeftPressed(gml::GMLInstance* self, gml::GMLInstance*)
{
    level_settings_window::left_pressed(self);
}
// Has to run between pointer movement and a press, because the hovered button and track are found
// only while drawing.
void objEditorLevelSettings_Draw(gml::GMLInstance* self, gml::GMLInstance*) { level_settings_window::draw(self); }
