/*
 * Keeps a searchable, scrollable list of object names for the editor as instance variables on one
 * widget. The create handler gathers the names into browser_items and copies them to shown_items,
 * the list that drawing, clicking and scrolling work on. Each step takes typed text into
 * search_text while the search field has focus, and a change of that text rebuilds shown_items
 * from browser_items. A new choice must go through list_selection_refresh, which turns the index
 * in selected into the object and sprite that the preview and the wheel read. The drag_part
 * variable carries a held click from one step to the next until the release resets it.
 */
#include "Software/Code/editor/tools/BrowserList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "Software/Code/editor/tools/EditorPointer.h"
#include "Software/Code/editor/tools/EditorShapes.h"
#include "catalogue/CatalogueNames.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SpriteNameBuiltin.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::editor {

std::string list_entry_of_sprite_name(const std::string& name)
{
    // Eight letters are the least that can hold three of prefix, four of marker and one of entry.
    // "sprELisDog" gives "Dog", which list_selection_refresh later looks up as "objDog".
    if (name.size() < 8) return std::string();
    const std::string marker = name.substr(3, 4);
    return marker == "ELis" || marker == "Elis" ? name.substr(7) : std::string();
}

bool contains_any_case(const std::string& text, const std::string& search)
{
    // The cast to unsigned char is needed because tolower is undefined for a negative char, which
    // a byte above 127 can be. An empty search is found at position 0, so it matches every text.
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(text).find(lower(search)) != std::string::npos;
}

}  // namespace qwv2::editor

// A named namespace: the unity build puts this file beside the editor
// tools' other files, whose own colours and helpers carry the same names.
namespace browser_list {

using qwv2::editor::black_line;
using qwv2::editor::fill_rect;
using qwv2::editor::outline_rect;
using qwv2::editor::sprite_query;

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Colours keep red in the low byte, then green, then blue: 65535 is 255 + 255 * 256, full red and
// full green, hence yellow.
constexpr double kBlack = 0, kDarkGrey = 4210752, kGrey = 8421504, kWhite = 16777215, kYellow = 65535;
constexpr double kRed = 255, kFuchsia = 16711935, kTeal = 8421376;
constexpr double kRowHeight = 14, kPreviewHeight = 192, kSearchLength = 20, kEditorFont = 4;
// Sprite indices 0 to 2999 are probed one by one when the widget is created. A marked sprite with
// a higher index would not reach the list unless this bound is raised.
constexpr int32_t kSpritesLooked = 3000;

std::string text_of(const GMLValue* value)
{
    // A value that holds no text reads as an empty string, so callers can compare and join the
    // result without a null check.
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : text->ToStdString();
}

double list_size(GMLInstance* self, VariableId list)
{
    Value n;
    gml::ds_list_size(n.out(), slot(self, list));
    return n.Number();
}

std::string list_entry(GMLInstance* self, VariableId list, double index)
{
    Value entry;
    gml::ds_list_find_value(entry.out(), slot(self, list), Value(index));
    return text_of(entry.get());
}

double frames_of(double sprite)
{
    Value n;
    gml::sprite_get_number(n.out(), Value(sprite));
    return n.Number();
}

// A cosine wave between -amount and +amount, with anim_timer as the angle in degrees. The timer
// grows by one a step, so a full swing takes 360 steps.
double pulse(GMLInstance* self, double amount) { return gml::lengthdir_x(amount, get(self, VariableId::anim_timer)); }

void text(double x, double y, const std::string& s, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), Value(s));
}

bool blocked() { return exists(ObjectId::objEditorBlocker); }

// Stores the new list's id in the variable and overwrites what was there, so a list already held
// must be destroyed first. destroy frees the two made here.
void new_list(GMLInstance* self, VariableId variable)
{
    Value list;
    gml::ds_list_create(list.out());
    gml::value_set(slot(self, variable), list.get());
}

void create(GMLInstance* self)
{
    new_list(self, VariableId::browser_items);
    for (int32_t sprite = 0; sprite < kSpritesLooked; ++sprite) {
        Value exists_now, name, done;
        gml::sprite_exists(exists_now.out(), Value(sprite));
        // Indices may have gaps, so a missing sprite is skipped and does not end the search.
        if (exists_now.Number() == 0) continue;
        gml::sprite_get_name(name.out(), Value(sprite));
        const std::string entry = qwv2::editor::list_entry_of_sprite_name(text_of(name.get()));
        if (!entry.empty()) gml::ds_list_add(done.out(), slot(self, VariableId::browser_items), Value(entry));
    }
    Value done;
    // The last argument asks for ascending order. Sorting before the copy below gives shown_items
    // the same order from the start.
    gml::ds_list_sort(done.out(), slot(self, VariableId::browser_items), Value(1));
    set(self, VariableId::scroll_top, 0);
    set(self, VariableId::list_width, gml::value_number(&gml::room_width_global()) * 0.25 - 64);
    set(self, VariableId::list_height, 300);
    set(self, VariableId::selected, 0);
    set(self, Builtin::image_xscale, get(self, VariableId::list_width) / 32);
    set(self, Builtin::image_yscale, get(self, VariableId::list_height) / 32);
    // One row is taken off for the search field at the top: floor(300 / 14) - 1 = 21 - 1 = 20
    // names. row_capacity keeps this number, while visible_rows shrinks when a search leaves fewer
    // names.
    const double rows = std::floor(get(self, VariableId::list_height) / kRowHeight) - 1;
    set(self, VariableId::visible_rows, rows);
    set(self, VariableId::row_capacity, rows);
    set(self, VariableId::drag_part, -1);
    set(self, VariableId::caret_blink, 0);
    set(self, VariableId::search_focus, 0);
    gml::value_set_string(slot(self, VariableId::search_text), TxString(""));
    // Both texts start equal, so the first step sees no change and does not filter.
    gml::value_set_string(slot(self, VariableId::search_text_seen), TxString(""));
    new_list(self, VariableId::shown_items);
    // The destination comes first: shown_items is filled from browser_items.
    gml::ds_list_copy(done.out(), slot(self, VariableId::shown_items), slot(self, VariableId::browser_items));
    set(self, VariableId::selected_frame, 0);
    // This needs shown_items filled and selected and selected_frame set, since it reads all three.
    list_selection_refresh(self);
    set(self, VariableId::anim_timer, 0);
}

// The widget frees its two lists: they would otherwise stay behind at
// every change of the editor's mode.
void destroy(GMLInstance* self)
{
    for (VariableId list : {VariableId::browser_items, VariableId::shown_items}) {
        Value done;
        if (gml::value_tag(slot(self, list)) == gml::ValueTag::Real) gml::ds_list_destroy(done.out(), slot(self, list));
        set(self, list, -1);
    }
}

void step(GMLInstance* self)
{
    // While a blocker exists the field loses focus, so keys typed then do not reach the search.
    if (blocked()) set(self, VariableId::search_focus, 0);
    set(self, VariableId::anim_timer, get(self, VariableId::anim_timer) + 1);
    const gml::InputManager* input = gml::InputManager::Instance();
    // This is the keyboard's whole text so far, not just the keys of this step. Only its first
    // twenty characters go into the search; further ones stay in the keyboard's text and have to
    // be deleted there before the search changes again.
    const std::string typed = input == nullptr ? std::string() : input->KeyboardString();
    Value length;
    gml::string_length(length.out(), Value(typed));
    set(self, VariableId::typed_length, std::min(length.Number(), kSearchLength));
    if (get(self, VariableId::search_focus) == 1) {
        Value cut;
        gml::string_copy(cut.out(), Value(typed), Value(1), Value(get(self, VariableId::typed_length)));
        gml::value_set(slot(self, VariableId::search_text), cut.get());
    }
    // Filtering puts the scroll position and the choice back to 0, so it must run only when the
    // text has changed. Run at every step, it would hold the list at its top.
    if (text_of(slot(self, VariableId::search_text)) == text_of(slot(self, VariableId::search_text_seen)))
        set(self, VariableId::click_used, 1);
    else browser_list_filter(self);
    gml::value_set(slot(self, VariableId::search_text_seen), slot(self, VariableId::search_text));
}

void press(GMLInstance* self)
{
    if (blocked()) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), w = get(self, VariableId::list_width);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    // Only the search row counts here, without the 12 pixels on the right that belong to the
    // scroll bar.
    if (!(mx > x && mx < x + w - 12 && my >= y && my <= y + kRowHeight)) return;
    set(self, VariableId::search_focus, 1);
    set(self, VariableId::caret_blink, 1);
    // While the field has focus, step copies the keyboard's text over search_text. Loading the
    // present search first keeps it and lets typing go on from its end.
    if (gml::InputManager* input = gml::InputManager::Instance())
        input->SetKeyboardString(text_of(slot(self, VariableId::search_text)));
}

// Runs while the button is held. drag_part is -1 before a part is taken, 0 for the names and 1 for
// the scroll bar. The part taken first keeps the drag, so a pointer that strays from the bar over
// the names goes on scrolling and does not choose.
void hold(GMLInstance* self)
{
    if (blocked()) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double w = get(self, VariableId::list_width), h = get(self, VariableId::list_height);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y(),
                 shown = list_size(self, VariableId::shown_items);
    set(self, VariableId::previous_selected, get(self, VariableId::selected));
    const double drag = get(self, VariableId::drag_part);
    // For 100 names, 20 visible rows and a height of 300, there are 100 - 19 = 81 positions. A
    // pointer 150 below the top gives floor(150 * 81 / 300) = 40 as the first row.
    if ((mx > x + w - 12 && mx < x + w && my >= y && my <= y + h) || drag == 1) {
        if (drag == 0) {
            set(self, VariableId::click_used, 1);
        } else {
            set(self, VariableId::drag_part, 1);
            set(self, VariableId::scroll_top,
                std::floor((my - y) * (shown - (get(self, VariableId::visible_rows) - 1)) / h));
            set(self, VariableId::search_focus, 0);
        }
    }
    // Read again because the branch above may have just set it to 1.
    const double now = get(self, VariableId::drag_part);
    if ((mx > x && mx < x + w - 12 && my >= y + kRowHeight && my <= y + h) || (now == 0 && my >= y + kRowHeight)) {
        if (now == 1) {
            set(self, VariableId::click_used, 1);
        } else {
            set(self, VariableId::drag_part, 0);
            // Uses row_capacity, not visible_rows: with five names left by a search, visible_rows
            // would stretch each row to 50 pixels. Here the pitch is 300 / 21, about 14.3.
            const double pitch = h / (get(self, VariableId::row_capacity) + 1);
            // A pointer 50 below the search row gives floor(50 / 14.3) = 3, so with scroll_top at
            // 40 the choice is 43. Below the last name, the minimum picks the last one; in an
            // empty list it gives -1, which list_selection_refresh ignores.
            const double row = get(self, VariableId::scroll_top) + std::floor((my - (y + kRowHeight)) / pitch);
            set(self, VariableId::selected, std::min(row, shown - 1));
            set(self, VariableId::search_focus, 0);
        }
    }
    // The look-up walks the catalogue's object names, so it is left out while the held pointer
    // stays on the same row.
    if (get(self, VariableId::selected) == get(self, VariableId::previous_selected))
        set(self, VariableId::click_used, 1);
    else list_selection_refresh(self);
}

void draw(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double w = get(self, VariableId::list_width), h = get(self, VariableId::list_height);
    gml::draw_set_font(Value(kEditorFont));
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(3));
    // The mix towards black swings between 0.4 and 0.6. The search row below uses the opposite
    // sign, so it brightens as the list darkens.
    fill_rect(x, y, x + w, y + h, merge_colour(kTeal, kBlack, pulse(self, 0.1) + 0.5));
    fill_rect(x, y, x + w, y + kRowHeight, merge_colour(kTeal, kBlack, 0.5 - pulse(self, 0.1)));
    black_line(x, y + kRowHeight, x + w, y + kRowHeight);
    const double shown = list_size(self, VariableId::shown_items);
    // Brings an index past the end back to the last name, or to -1 when nothing is shown. The
    // look-up is not run here, so the preview keeps its object.
    if (get(self, VariableId::selected) > shown - 1) set(self, VariableId::selected, shown - 1);
    const double top = get(self, VariableId::scroll_top);
    double i = top;
    for (double n = 0; n < get(self, VariableId::visible_rows); ++n) {
        if (i >= shown) break;
        const double r = i - top;
        // The bar has to be drawn before the name, or it would cover it. The 14 added to each
        // position skips the search row: the first name's bar spans y + 14 to y + 28.
        if (get(self, VariableId::selected) == i)
            fill_rect(x, y + kRowHeight * r + 14, x + w - 12, y + kRowHeight * r + 28,
                      merge_colour(kFuchsia, kRed, pulse(self, 0.15) + 0.15));
        const std::string name = list_entry(self, VariableId::shown_items, i);
        // A dark copy two pixels right and down is drawn first and serves as the shadow of the
        // white text.
        text(x + 2, y + kRowHeight * r + 14, name, kDarkGrey);
        text(x, y + kRowHeight * r + 12, name, kWhite);
        i += 1;
    }
    set(self, VariableId::i, i);
    // Drawn a second time because the first row's bar and text, which starts at y + 12, lie over
    // the earlier line.
    black_line(x, y + kRowHeight, x + w, y + kRowHeight);
    fill_rect(x + w - 12, y, x + w, y + h, merge_colour(kTeal, kBlack, 0.75 - pulse(self, 0.1)));
    if (shown > get(self, VariableId::row_capacity)) {
        // The same count of positions as in hold, so the handle appears where the drag put it.
        // With 100 names, 20 rows, height 300 and top at 40, it spans 300 * 40 / 81 = 148 to about
        // 152.
        const double n = shown - (get(self, VariableId::visible_rows) - 1);
        fill_rect(x + w - 12, y + h * top / n, x + w, y + h * (top + 1) / n, kWhite);
        outline_rect(x + w - 12, y + h * top / n, x + w, y + h * (top + 1) / n, kYellow);
    }
    black_line(x + w - 12, y, x + w - 12, y + h);
    outline_rect(x, y, x + w, y + h, kBlack);
    fill_rect(x, y + h + 16, x + w, y + h + 16 + kPreviewHeight, merge_colour(kTeal, kBlack, pulse(self, 0.1) + 0.5));
    outline_rect(x, y + h + 16, x + w, y + h + 16 + kPreviewHeight, kBlack);
    const double sprite = get(self, VariableId::selected_sprite), frame = get(self, VariableId::selected_frame);
    const double sw = sprite_query(gml::sprite_get_width, sprite), sh = sprite_query(gml::sprite_get_height, sprite);
    if (sw < w && sh < kPreviewHeight) {
        // A sprite is placed by its origin, so adding the offsets brings its top left corner to
        // the corner of the preview box.
        gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x + sprite_query(gml::sprite_get_xoffset, sprite)),
                             Value(y + h + 16 + sprite_query(gml::sprite_get_yoffset, sprite)), Value(1), Value(1),
                             Value(0), Value(kWhite), Value(1));
    } else {
        set(self, VariableId::preview_width, std::min(sw, w));
        set(self, VariableId::preview_height, std::min(sh, kPreviewHeight));
        // A sprite too large for the box is cropped, not scaled: only its top left part, at most
        // the list's width by 192, is drawn. This call places the part by its corner, so no origin
        // is added.
        gml::draw_sprite_general(
            Value(sprite), Value(frame), Value(0), Value(0), Value(get(self, VariableId::preview_width)),
            Value(get(self, VariableId::preview_height)), Value(x), Value(y + h + 16), Value(1), Value(1), Value(0),
            Value(kWhite), Value(kWhite), Value(kWhite), Value(kWhite), Value(1));
    }
    const bool focus = get(self, VariableId::search_focus) == 1;
    const std::string search = text_of(slot(self, VariableId::search_text));
    if (focus || !search.empty()) {
        // The value falls by 0.01 a draw from 1 to 0 and then starts again. The caret shows while
        // it rounds to 1, about half of each round, and press sets it to 1 so that the caret
        // appears at once.
        const double blink = get(self, VariableId::caret_blink);
        set(self, VariableId::caret_blink, blink > 0 ? blink - 0.01 : 1);
        const std::string shown_text =
            search + (focus && std::round(get(self, VariableId::caret_blink)) >= 1 ? "|" : "");
        text(x + 2, y, shown_text, kDarkGrey);
        text(x, y - 2, shown_text, focus ? kWhite : kYellow);
    } else {
        text(x + 2, y, "<SEARCH HERE>", kBlack);
        text(x, y - 2, "<SEARCH HERE>", kGrey);
    }
    // Frames count from 0 inside and from 1 on screen: frame 0 of 4 reads "1/4".
    const std::string counter = std::to_string(static_cast<long long>(frame + 1)) + "/" +
                                std::to_string(static_cast<long long>(frames_of(sprite)));
    Value width;
    gml::string_width(width.out(), Value(counter));
    // The text is centred on seven eighths of the room's width, for example 896 in a room 1024
    // wide, by moving it left by half its measured width.
    const double middle = gml::value_number(&gml::room_width_global()) * 0.875;
    text(middle - width.Number() * 0.5 + 2, 590, counter, kDarkGrey);
    text(middle - width.Number() * 0.5, 588, counter, kYellow);
}

// Decides for both wheel handlers whether the wheel scrolls the names or changes the preview's
// frame. The search row and the scroll bar count as inside.
bool strictly_inside(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), mx = qwv2::editor::editor_mouse_x(),
                 my = qwv2::editor::editor_mouse_y();
    return mx > x && my > y && mx < x + get(self, VariableId::list_width) &&
           my < y + get(self, VariableId::list_height);
}

}  // namespace browser_list

using gml::GMLInstance;
using namespace gml::script;
using qwv2::catalogue::VariableId;

void browser_list_create(GMLInstance* self, GMLInstance*) { browser_list::create(self); }
void browser_list_destroy(GMLInstance* self, GMLInstance*) { browser_list::destroy(self); }
void browser_list_step(GMLInstance* self, GMLInstance*) { browser_list::step(self); }
void browser_list_draw(GMLInstance* self, GMLInstance*) { browser_list::draw(self); }
void browser_list_hold(GMLInstance* self, GMLInstance*) { browser_list::hold(self); }
void browser_list_press(GMLInstance* self, GMLInstance*) { browser_list::press(self); }

// Rebuilds shown_items from the full list, so deleting letters brings names back. The list is
// cleared and refilled under the same id, and browser_items stays untouched.
void browser_list_filter(GMLInstance* self)
{
    Value done;
    const std::string search = browser_list::text_of(slot(self, VariableId::search_text));
    gml::ds_list_clear(done.out(), slot(self, VariableId::shown_items));
    const double all = browser_list::list_size(self, VariableId::browser_items);
    for (double i = 0; i < all; ++i) {
        const std::string entry = browser_list::list_entry(self, VariableId::browser_items, i);
        if (search.empty() || qwv2::editor::contains_any_case(entry, search))
            gml::ds_list_add(done.out(), slot(self, VariableId::shown_items), Value(entry));
    }
    set(self, VariableId::scroll_top, 0);
    set(self, VariableId::selected, 0);
    // Counted after the refill, so visible_rows falls to the number of matches when they do not
    // fill the list: 5 matches give min(20, 5) = 5.
    const double shown = browser_list::list_size(self, VariableId::shown_items);
    set(self, VariableId::visible_rows,
        std::min(std::floor(get(self, VariableId::list_height) / browser_list::kRowHeight) - 1, shown));
    gml::ds_list_sort(done.out(), slot(self, VariableId::shown_items), Value(1));
    // With no match the look-up is skipped, and the object chosen before stays selected.
    if (shown > 0) list_selection_refresh(self);
}

void list_selection_refresh(GMLInstance* self)
{
    const double selected = get(self, VariableId::selected);
    const double shown = browser_list::list_size(self, VariableId::shown_items);
    // An index outside the list names nothing: the choice stays as it was.
    if (!(selected >= 0 && selected < shown)) return;
    // The entry lost its sprite prefix and marker when the list was built; "obj" in front makes it
    // an object name. A name that the catalogue does not hold leaves the object and its sprite at
    // -1.
    const std::string name = "obj" + browser_list::list_entry(self, VariableId::shown_items, selected);
    double object = -1;
    for (const auto& entry : qwv2::catalogue::kObjectIdNames)
        if (name == entry.name) {
            object = qwv2::catalogue::ToIndex(entry.id);
            break;
        }
    set(self, VariableId::selected_object, object);
    set(self, VariableId::selected_sprite, -1);
    if (object >= 0) {
        Value sprite;
        gml::object_get_sprite(sprite.out(), Value(object));
        set(self, VariableId::selected_sprite, sprite.Number());
    }
    // The new sprite may have fewer frames than the last one: frame 7 kept from a sprite of eight
    // becomes 3 for a sprite of four.
    const double last = browser_list::frames_of(get(self, VariableId::selected_sprite)) - 1;
    if (get(self, VariableId::selected_frame) > last) set(self, VariableId::selected_frame, last);
}

void list_auto_advance(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::selected, get(self, VariableId::selected) + 1);
    set(self, VariableId::scroll_top, get(self, VariableId::scroll_top) + 1);
    // Arms alarm 0 for the next step, so once started the advance repeats by itself. Past the last
    // name the look-up returns early and the chosen object stays.
    gml::instance_alarm_set_steps(self->alarms, 0, 1);
    list_selection_refresh(self);
}

void list_release(GMLInstance* self, GMLInstance*)
{
    if (browser_list::blocked()) return;
    set(self, VariableId::drag_part, -1);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    // drag_part is already free for the next click. A release outside the list also ends typing,
    // while one on its edge or inside leaves the focus as it is.
    if (mx < x || mx > x + get(self, VariableId::list_width) || my < y || my > y + get(self, VariableId::list_height))
        set(self, VariableId::search_focus, 0);
}

void list_wheel_down(GMLInstance* self, GMLInstance*)
{
    if (browser_list::strictly_inside(self)) {
        const double last_top =
            browser_list::list_size(self, VariableId::shown_items) - get(self, VariableId::visible_rows);
        double top = get(self, VariableId::scroll_top);
        // Four rows a notch, held at the last full page: with 100 names and 20 rows, a top of 78
        // goes to 82 and is brought back to 80.
        if (top < last_top) top += 4;
        if (top > last_top) top = last_top;
        set(self, VariableId::scroll_top, top);
        return;
    }
    // Outside the list the wheel steps through the preview's frames, going from the last back to
    // 0.
    const double frame = get(self, VariableId::selected_frame);
    const double last = browser_list::frames_of(get(self, VariableId::selected_sprite)) - 1;
    set(self, VariableId::selected_frame, frame < last ? frame + 1 : 0);
}

void list_wheel_up(GMLInstance* self, GMLInstance*)
{
    if (browser_list::strictly_inside(self)) {
        double top = get(self, VariableId::scroll_top);
        // A top of 2 goes to -2, and the maximum below brings it back to 0.
        if (top > 0) top -= 4;
        set(self, VariableId::scroll_top, std::max(top, 0.0));
        return;
    }
    // The reverse of list_wheel_down: from frame 0 it goes round to the last frame.
    const double frame = get(self, VariableId::selected_frame);
    set(self, VariableId::selected_frame,
        frame > 0 ? frame - 1 : browser_list::frames_of(get(self, VariableId::selected_sprite)) - 1);
}
