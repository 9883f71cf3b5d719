/*
 * Runs a question window whose drawing also does the hit test. Create fills in the default
 * message, labels and an empty command; each draw lays out the box from the message's size, finds
 * the button under the mouse and stores its index in mode. A left press looks only at that stored
 * index, so it acts on what the last draw highlighted. The layout in the draw and the one in
 * dialog_button_at have to stay the same.
 */
#include "Software/Code/editor/tools/EditorQuitDialog.h"

#include <algorithm>

#include "Software/Code/editor/tools/EditorPointer.h"
#include "Software/Code/editor/tools/EditorConfirmations.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Colours are packed with red in the lowest byte, so 255 is red and 65535, red plus green, is
// yellow.
constexpr double kDialogTeal = 8421376, kDialogBlack = 0, kDialogWhite = 16777215, kDialogYellow = 65535;
constexpr double kDialogRed = 255, kDialogFuchsia = 16711935;
// A step of 80 with a width of 72 leaves 8 pixels between buttons.
constexpr double kButtonStep = 80, kButtonWidth = 72, kButtonHeight = 20;

double room_w() { return gml::value_number(&gml::room_width_global()); }
double room_h() { return gml::value_number(&gml::room_height_global()); }

// Without an editor the phase stays 0 and the colours stand still.
double editor_phase()
{
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    return editor == nullptr ? 0 : get(editor, VariableId::anim_timer);
}

// The fill comes first, so the black outline drawn with the last argument 1 stays visible on top
// of it.
void rectangle(double x1, double y1, double x2, double y2, double fill)
{
    gml::draw_set_colour(Value(fill));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
    gml::draw_set_colour(Value(kDialogBlack));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

// The black copy, 2 pixels right and down, has to be drawn before the coloured text to act as its
// shadow.
void caption(double x, double y, const GMLValue* text, double colour)
{
    gml::draw_set_colour(Value(kDialogBlack));
    gml::draw_text(Value(x + 2), Value(y + 2), text);
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), text);
}

}  // namespace

namespace qwv2::editor {

// All edges are exclusive, and the gaps between buttons hit nothing. In a room 1024 wide with w =
// 256, left is 384, so button 1 covers x between 472 and 544, and x = 472 itself misses.
int dialog_button_at(double x, double y, double rw, double rh, double w, double h, int buttons)
{
    const double left = rw / 2 - w / 2, bottom = rh / 2 + h / 2;
    for (int i = 0; i < buttons; ++i) {
        const double x1 = left + 8 + kButtonStep * i;
        if (x1 < x && x < x1 + kButtonWidth && bottom - kButtonHeight < y && y < bottom) return i;
    }
    return -1;
}

}  // namespace qwv2::editor

// mode starts at -1, so a press before the first draw answers nothing.
void objEditorQuitDialog_Create(GMLInstance* self, GMLInstance*)
{
    const char* labels[] = {"YES", "NO", "CANCEL"};
    for (uint32_t i = 0; i < 3; ++i)
        gml::value_set_string(gml::value_element(slot(self, VariableId::item_label), i), TxString(labels[i]));
    // The # is a line break to GameMaker's text functions, so the message measures and draws as
    // two lines.
    gml::value_set_string(slot(self, VariableId::message), TxString("DO YOU WANT TO SAVE#BEFORE QUITTING?"));
    set(self, VariableId::item_count, 3);
    set(self, VariableId::mode, -1);
    set(self, VariableId::confirm_group, 0);
    set(self, VariableId::confirm_entry, 0);
    set(self, VariableId::confirm_value, 0);
}

void objEditorQuitDialog_Draw(GMLInstance* self, GMLInstance*)
{
    // The font has to be set before the message is measured, since the string sizes depend on it.
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditor)));
    // The share of black swings between 0.4 and 0.6, one full swing for every 360 counts of the
    // editor's timer.
    const double pulse = merge_colour(kDialogTeal, kDialogBlack, 0.5 - gml::lengthdir_x(0.1, editor_phase()));
    set(self, VariableId::pulseColour, pulse);
    Value width, height;
    gml::string_width(width.out(), slot(self, VariableId::message));
    gml::string_height(height.out(), slot(self, VariableId::message));
    // A message up to 224 wide gets a box of 256; a wider one uses its own width. The extra 32 of
    // height holds the 20-pixel button row and leaves 12 pixels between it and the text.
    const double w = width.Number() > 224 ? width.Number() : 256, h = height.Number() + 32;
    set(self, VariableId::boxWidth, w);
    set(self, VariableId::boxHeight, h);
    const double left = room_w() / 2 - w / 2, top = room_h() / 2 - h / 2;
    const double right = room_w() / 2 + w / 2, bottom = room_h() / 2 + h / 2;
    rectangle(left - 8, top - 8, right + 8, bottom + 8, pulse);
    caption(left, top, slot(self, VariableId::message), kDialogWhite);
    const int buttons = static_cast<int>(get(self, VariableId::item_count));
    const int under = qwv2::editor::dialog_button_at(qwv2::editor::editor_mouse_x(), qwv2::editor::editor_mouse_y(),
                                                     room_w(), room_h(), w, h, buttons);
    set(self, VariableId::mode, under);
    for (int i = 0; i < buttons; ++i) {
        // The same formula as in dialog_button_at: change one without the other and the highlight
        // no longer matches the drawn button.
        const double x1 = left + 8 + kButtonStep * i;
        const double fill =
            i == under ? merge_colour(kDialogFuchsia, kDialogRed, 0.15 + gml::lengthdir_x(0.15, editor_phase()))
                       : merge_colour(pulse, kDialogBlack, 0.5);
        rectangle(x1, bottom - kButtonHeight, x1 + kButtonWidth, bottom, fill);
        caption(left + 12 + kButtonStep * i, bottom - 18,
                gml::value_element_get(slot(self, VariableId::item_label), static_cast<uint32_t>(i)),
                i == under ? kDialogWhite : kDialogYellow);
    }
}

void objEditorQuitDialog_LeftPressed(GMLInstance* self, GMLInstance*)
{
    // The answer and the command are copied out before the call, because carrying out the command
    // can close this window. The later test for CANCEL uses the copy as well; -1 matches neither
    // test.
    const double mode = get(self, VariableId::mode);
    const double group = get(self, VariableId::confirm_group), entry = get(self, VariableId::confirm_entry);
    const double value = get(self, VariableId::confirm_value);
    if (mode == 0 || mode == 1) editor_confirm_command(self, group, entry, mode, value);
    if (mode == 2) gml::instance_destroy(self);
}
