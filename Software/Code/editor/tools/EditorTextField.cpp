/*
 * Runs a list box with two text rows on top, a scroll bar at the right and a sprite preview
 * underneath. A press gives a row the keyboard, step copies the keyboard text into the focused
 * row, hold scrolls or selects, and draw paints it all from the stored state. nameEditing holds
 * the focus (0 none, 1 or 2 a row), buttonLabels the kind of drag (-1 none, 0 rows, 1 scroll bar)
 * and musicScroll the first item shown. An open modal window stops presses and drags and takes the
 * focus away.
 */
#include "Software/Code/editor/tools/EditorTextField.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Software/Code/editor/tools/BrowserList.h"
#include "Software/Code/editor/tools/EditorPointer.h"
#include "Software/Code/editor/tools/EditorShapes.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/ObjectVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

// A named namespace: the unity build puts this file beside the editor's
// other files, whose own colours and helpers carry the same names.
namespace text_field {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace own = qwv2::catalogue::object_variables::objEditorTextField;

using qwv2::editor::black_line;
using qwv2::editor::fill_rect;
using qwv2::editor::outline_rect;
using qwv2::editor::sprite_query;

constexpr double kBlack = 0, kDarkGrey = 4210752, kGrey = 8421504, kWhite = 16777215, kYellow = 65535;
constexpr double kRed = 255, kFuchsia = 16711935, kTeal = 8421376;
// kRows is the height of both text rows together, so it has to stay twice kRow; the list starts
// right below it.
constexpr double kRow = 14, kRows = 28, kBar = 12, kPreview = 192, kLongest = 32;

// A value that holds no text reads as an empty string.
std::string text_of(const GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text == nullptr ? std::string() : text->ToStdString();
}

bool modal() { return exists(ObjectId::objEditorModal); }

double list_size(GMLInstance* self, VariableId list)
{
    Value n;
    gml::ds_list_size(n.out(), slot(self, list));
    return n.Number();
}

// Swings between -amount and +amount, starting at +amount, and repeats every 360 steps because the
// angle is in degrees.
double pulse(GMLInstance* self, double amount) { return gml::lengthdir_x(amount, get(self, VariableId::pulsePhase)); }

void text(double x, double y, const GMLValue* s, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), s);
}

void set_text(GMLInstance* self, VariableId variable, const std::string& s)
{
    gml::value_set_string(slot(self, variable), TxString(s.c_str()));
}

// In a room 1024 wide the box is 256 - 64 = 192 wide, which gives an x scale of 6. The height of
// 200 gives fitRows = floor(200 / 14) - 1 = 13. visibleRows starts at 0, and draw lists no items
// while it is 0.
void create(GMLInstance* self)
{
    const double room_width = gml::value_number(&gml::room_width_global());
    set(self, VariableId::musicScroll, 0);
    set(self, VariableId::boxWidth, room_width * 0.25 - 64);
    set(self, VariableId::boxHeight, 200);
    set(self, own::mode, 0);
    set(self, Builtin::image_xscale, get(self, VariableId::boxWidth) / 32);
    set(self, Builtin::image_yscale, get(self, VariableId::boxHeight) / 32);
    set(self, VariableId::visibleRows, 0);
    set(self, VariableId::fitRows, std::floor(get(self, VariableId::boxHeight) / kRow) - 1);
    set(self, VariableId::buttonLabels, -1);
    set(self, VariableId::caretBlink, 0);
    set(self, VariableId::nameEditing, 0);
    set_text(self, VariableId::entryText, "");
    set_text(self, VariableId::entryText2, "");
    set(self, VariableId::animFrame, 0);
    set(self, VariableId::pulsePhase, 0);
    set(self, VariableId::previewSprite, qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprTextFieldPreview));
}

// The focused row takes the keyboard text's first 32 characters, and the
// keyboard text is cut back to them, so a 33rd character never stays.
void step(GMLInstance* self)
{
    // Dropping the focus here makes the function return before the copy below, so text typed into
    // a modal window does not end up in a row.
    if (modal()) set(self, VariableId::nameEditing, 0);
    set(self, VariableId::pulsePhase, get(self, VariableId::pulsePhase) + 1);
    gml::InputManager* input = gml::InputManager::Instance();
    const std::string typed = input == nullptr ? std::string() : input->KeyboardString();
    Value length;
    gml::string_length(length.out(), Value(typed));
    set(self, VariableId::typedLength, std::min(length.Number(), kLongest));
    // typedLength is updated even without focus, but the keyboard text is only cut and stored for
    // a focused row.
    const double focus = get(self, VariableId::nameEditing);
    if (focus != 1 && focus != 2) return;
    const VariableId row = focus == 1 ? VariableId::entryText : VariableId::entryText2;
    Value cut;
    // String positions count from 1. With 40 characters typed, typedLength is 32 and characters 1
    // to 32 are kept.
    gml::string_copy(cut.out(), Value(typed), Value(1), Value(get(self, VariableId::typedLength)));
    gml::value_set(slot(self, row), cut.get());
    if (input != nullptr) input->SetKeyboardString(text_of(cut.get()));
}

void press(GMLInstance* self)
{
    if (modal()) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), w = get(self, VariableId::boxWidth);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    // Only the strip of the two text rows counts, and it stops 12 pixels short of the right edge,
    // where the scroll bar begins.
    if (!(mx > x && mx < x + w - kBar && my >= y && my <= y + kRows)) return;
    set(self, VariableId::nameEditing, 1);
    set(self, VariableId::caretBlink, 1);
    // The keyboard text is loaded with the row's present text, because step copies the keyboard
    // text over the focused row; otherwise the row would lose its content at the next step.
    if (gml::InputManager* input = gml::InputManager::Instance())
        input->SetKeyboardString(text_of(slot(self, VariableId::entryText)));
}

// A drag begun on the scroll bar scrolls until the release wherever the
// pointer goes; one begun on the rows keeps choosing rows.
void hold(GMLInstance* self)
{
    if (modal()) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double w = get(self, VariableId::boxWidth), h = get(self, VariableId::boxHeight);
    const double mx = qwv2::editor::editor_mouse_x(), my = qwv2::editor::editor_mouse_y();
    const double n = list_size(self, VariableId::browserItems);
    set(self, VariableId::previousSelection, get(self, own::mode));
    // The pointer's height in the box picks one of n - visibleRows + 1 scroll positions. With 30
    // items, 13 visible rows and a box 200 high, a pointer 100 below the top gives floor(100 * 18
    // / 200) = 9.
    const bool on_bar = mx > x + w - kBar && mx < x + w && my >= y && my <= y + h;
    if ((on_bar || get(self, VariableId::buttonLabels) == 1) && get(self, VariableId::buttonLabels) != 0) {
        set(self, VariableId::buttonLabels, 1);
        set(self, VariableId::musicScroll, std::floor((my - y) * (n - get(self, VariableId::visibleRows) + 1) / h));
        set(self, VariableId::nameEditing, 0);
    }
    const bool on_rows = mx > x && mx < x + w - kBar && my >= y + kRows && my <= y + h;
    const double drag = get(self, VariableId::buttonLabels);
    // A drag that began on the rows goes on selecting beside or below the box, while a scroll bar
    // drag never selects, even when the pointer wanders over the rows.
    if ((on_rows || (drag == 0 && my >= y + kRows)) && drag != 1) {
        set(self, VariableId::buttonLabels, 0);
        // Counts from the first item shown: with a scroll of 5 and the pointer 68 below the top,
        // floor(40 * 14 / 200) = 2 gives item 7. The minimum below caps this at the last item, and
        // gives -1 when there are none.
        const double row = get(self, VariableId::musicScroll) +
                           std::floor((my - y - kRows) * (get(self, VariableId::fitRows) + 1) / h);
        set(self, own::mode, std::min(row, n - 1));
        set(self, VariableId::nameEditing, 0);
    }
    // The selection refresh is called only when the choice has changed, not for every hold on the
    // same row.
    if (get(self, own::mode) != get(self, VariableId::previousSelection)) list_selection_refresh(self);
}

// k is the row's focus number, compared with nameEditing; row is the variable that holds its text.
void draw_row_text(GMLInstance* self, double k, VariableId row, double top)
{
    const double x = get(self, Builtin::x);
    const bool focus = get(self, VariableId::nameEditing) == k;
    const std::string typed = text_of(slot(self, row));
    // The hint is for an empty row without focus. A focused empty row goes on below, so that its
    // caret can show.
    if (!focus && typed.empty()) {
        const Value hint("<ENTER TEXT>");
        text(x + 2, top, hint.get(), kBlack);
        text(x, top - 2, hint.get(), kGrey);
        return;
    }
    // The counter runs from 1 down to 0 in steps of 0.01 and starts again. Rounding shows the
    // caret during the upper half, from 1 to 0.5, and hides it during the rest.
    const double blink = get(self, VariableId::caretBlink);
    set(self, VariableId::caretBlink, blink > 0 ? blink - 0.01 : 1);
    const bool caret = focus && std::round(get(self, VariableId::caretBlink)) == 1;
    // The caret is added only to the string being drawn, so it never becomes part of the stored
    // text.
    const Value shown(typed + (caret ? "|" : ""));
    text(x + 2, top, shown.get(), kDarkGrey);
    text(x, top - 2, shown.get(), focus ? kWhite : kYellow);
}

void draw_preview(GMLInstance* self, double x, double y, double w, double h)
{
    const double sprite = get(self, VariableId::previewSprite), frame = get(self, VariableId::animFrame);
    const double sw = sprite_query(gml::sprite_get_width, sprite), sh = sprite_query(gml::sprite_get_height, sprite);
    // A sprite smaller than the preview area is drawn whole. Adding its origin offset puts its top
    // left corner at the area's corner, wherever the origin lies.
    if (sw < w && sh < kPreview) {
        gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x + sprite_query(gml::sprite_get_xoffset, sprite)),
                             Value(y + h + 16 + sprite_query(gml::sprite_get_yoffset, sprite)), Value(1), Value(1),
                             Value(0), Value(kWhite), Value(1));
        return;
    }
    set(self, VariableId::previewWidth, std::min(sw, w));
    set(self, VariableId::previewHeight, std::min(sh, kPreview));
    // Larger sprites are cropped, not scaled: a sprite of 300 x 100 in a box 192 wide shows its
    // left 192 x 100 pixels. One exactly as wide as the box also comes here and loses nothing.
    gml::draw_sprite_general(Value(sprite), Value(frame), Value(0), Value(0),
                             Value(get(self, VariableId::previewWidth)), Value(get(self, VariableId::previewHeight)),
                             Value(x), Value(y + h + 16), Value(1), Value(1), Value(0), Value(kWhite), Value(kWhite),
                             Value(kWhite), Value(kWhite), Value(1));
}

void draw(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double w = get(self, VariableId::boxWidth), h = get(self, VariableId::boxHeight);
    const double n = list_size(self, VariableId::itemList);
    // The body and the header pulse in opposite directions: one is darkest when the other is
    // lightest.
    const double body = merge_colour(kTeal, kBlack, 0.5 + pulse(self, 0.1));
    const double header = merge_colour(kTeal, kBlack, 0.5 - pulse(self, 0.1));
    // Font and alignment are drawing state shared with other widgets, and the text positions below
    // count on left and top alignment.
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditor)));
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(0));
    fill_rect(x, y, x + w, y + h, body);
    fill_rect(x, y, x + w, y + kRow, header);
    black_line(x, y + kRow, x + w, y + kRow);
    fill_rect(x, y, x + w, y + kRow + 1, header);
    black_line(x, y + kRows, x + w, y + kRows);
    const double top = get(self, VariableId::musicScroll);
    set(self, VariableId::loopIndex, top);
    // Pulls the selection back when the list has become shorter. An empty list gives -1, which
    // matches no row.
    if (get(self, own::mode) > n - 1) set(self, own::mode, n - 1);
    for (double shown = 0; shown < get(self, VariableId::visibleRows); ++shown) {
        const double i = get(self, VariableId::loopIndex);
        // Past the end loopIndex no longer moves, so the remaining passes draw nothing either.
        if (i >= n) continue;
        // The first item shown sits right under the text rows, at y + 28, and each further one 14
        // pixels lower.
        const double r = y + kRows + kRow * (i - top);
        if (get(self, own::mode) == i)
            fill_rect(x, r, x + w - kBar, r + kRow, merge_colour(kFuchsia, kRed, 0.15 + pulse(self, 0.15)));
        gml::ds_list_find_value(slot(self, VariableId::rowItem), slot(self, VariableId::itemList), Value(i));
        text(x + 2, r, slot(self, VariableId::rowItem), kDarkGrey);
        text(x, r - 2, slot(self, VariableId::rowItem), kWhite);
        set(self, VariableId::loopIndex, i + 1);
    }
    // The second header fill reaches one pixel past this line and covers it, so it is drawn again.
    black_line(x, y + kRow, x + w, y + kRow);
    fill_rect(x + w - kBar, y, x + w, y + h, merge_colour(kTeal, kBlack, 0.75 - pulse(self, 0.1)));
    // The thumb appears only when there are more items than fit. Its place reverses the
    // calculation in hold: with 30 items, 13 visible rows and a height of 200, a scroll of 9 puts
    // it 9 * 200 / 18 = 100 pixels down.
    if (n > get(self, VariableId::fitRows)) {
        const double positions = n - get(self, VariableId::visibleRows) + 1;
        const double thumb = y + top * h / positions;
        fill_rect(x + w - kBar, thumb, x + w, thumb + h / positions, kWhite);
        outline_rect(x + w - kBar, thumb, x + w, thumb + h / positions, kYellow);
    }
    black_line(x + w - kBar, y, x + w - kBar, y + h);
    outline_rect(x, y, x + w, y + h, kBlack);
    // The preview area starts 16 pixels below the box and ends at 208, which is 16 plus kPreview;
    // draw_preview uses the same 16, so these numbers have to change together.
    fill_rect(x, y + h + 16, x + w, y + h + 208, body);
    outline_rect(x, y + h + 16, x + w, y + h + 208, kBlack);
    draw_preview(self, x, y, w, h);
    // The text rows come after the fills, which would otherwise paint over them. The 1 and 2 are
    // the focus numbers that nameEditing holds.
    draw_row_text(self, 1, VariableId::entryText, y);
    draw_row_text(self, 2, VariableId::entryText2, y + kRow);
}

}  // namespace text_field

using gml::GMLInstance;

// These entry points pass on only the instance itself; the second instance is not used.
void text_field_create(GMLInstance* self, GMLInstance*) { text_field::create(self); }
void text_field_step(GMLInstance* self, GMLInstance*) { text_field::step(self); }
void text_field_press(GMLInstance* self, GMLInstance*) { text_field::press(self); }
void text_field_hold(GMLInstance* self, GMLInstance*) { text_field::hold(self); }
void text_field_draw(GMLInstance* self, GMLInstance*) { text_field::draw(self); }
