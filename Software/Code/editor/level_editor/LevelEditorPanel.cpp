/*
 * Draws the palette panel from the editor instance's variables and tables, and writes back only
 * the preview frame. editor_draw_palette_panel lays down the gradient and the mode tabs, then
 * hands over to the palette of the current mode. The helpers share one drawing state (colour,
 * font, alignment), so each sets the colours it needs, and a helper that changes font or alignment
 * puts it back. The hit tests in LevelEditorPress.cpp repeat the pixel positions used here, so a
 * box moved in one place must move in the other.
 */
#include "Software/Code/editor/level_editor/LevelEditorPanel.h"

#include <string>

#include "Software/Code/editor/level_editor/EditorInput.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;
using qwv2::editor::editor_element;

// Packed colours, red in the low byte.
constexpr double kInk = 0, kPaper = 16777215, kYellow = 65535, kShade = 4210752;
constexpr double kTeal = 8421376, kFuchsia = 16711935, kAqua = 16776960, kPurple = 8388736, kNavy = 8388608;
constexpr double kBoxFill = 3158064, kGray = 8421504;

// The drawing colour stays changed afterwards; font and alignment are whatever the caller has in
// force.
void text(double x, double y, const GMLValue* value, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(x), Value(y), value);
}

void shadowed(double x, double y, const GMLValue* value, double colour)
{
    text(x + 2, y + 2, value, kInk);
    text(x, y, value, colour);
}

// Fills first and outlines second, since the fill would cover the border. The last argument of
// draw_rectangle chooses between the two: 0 fills, 1 outlines.
void box(double x1, double y1, double x2, double y2, double outline)
{
    gml::draw_set_colour(Value(kBoxFill));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(0));
    gml::draw_set_colour(Value(outline));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

// The help and description texts are drawn in the small help font, which
// fits the panel's width; the names and captions after them in the editor's
// own font again.
void help_font(bool on)
{
    using qwv2::catalogue::FontId;
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(on ? FontId::fntEditorHelp : FontId::fntEditor)));
}

// A help text in yellow over its dark grey shadow, (dx, dy) down and right.
void help_text(double x, double y, double dx, double dy, const GMLValue* value)
{
    help_font(true);
    text(x + dx, y + dy, value, kShade);
    text(x, y, value, kYellow);
    // Back to the editor font, because the palettes draw their captions without choosing a font
    // themselves.
    help_font(false);
}

// The cast drops any fraction of the index. The index must not be negative, as a negative double
// has no defined conversion to uint32_t.
const GMLValue* table_value(GMLInstance* self, VariableId table, double index)
{
    return gml::value_element_get(slot(self, table), static_cast<uint32_t>(index));
}

void tiles_palette(GMLInstance* self, double p, double pulse, double highlight)
{
    const double category = get(self, VariableId::tileCategory);
    Value sheet(editor_element(self, VariableId::tile_background, category)), w, h;
    gml::background_get_width(w.out(), sheet);
    gml::background_get_height(h.out(), sheet);
    const double sx = editor_element(self, VariableId::tile_left, category);
    const double sy = editor_element(self, VariableId::tile_top, category);
    text(p + 32, 62, table_value(self, VariableId::tile_category_name, category),
         merge_colour(kNavy, kPurple, 0.5 + gml::lengthdir_x(0.5, pulse)));
    // The blend swings between 0 and 1 as pulse turns through 360 degrees: at 0 the name is
    // fuchsia, at 180 aqua, with the shadow going between purple and navy in step.
    text(p + 30, 60, table_value(self, VariableId::tile_category_name, category),
         merge_colour(kAqua, kFuchsia, 0.5 + gml::lengthdir_x(0.5, pulse)));
    gml::draw_background_part_ext(sheet, Value(sx), Value(sy), Value(16), Value(16), Value(p + 32), Value(80), Value(3),
                                  Value(3), Value(kPaper), Value(1));
    gml::draw_set_colour(Value(kInk));
    gml::draw_rectangle(Value(p + 32), Value(80), Value(p + 80), Value(128), Value(1));
    // Sized from the background itself, so the frame follows the sheet of whichever category is
    // chosen. The border pulses while wallTool is 0, that is, while clicks in the room lay tiles.
    box(p + 32, 174, p + 32 + w.Number(), h.Number() + 174, get(self, VariableId::wallTool) == 0 ? highlight : kInk);
    gml::draw_background(sheet, Value(p + 32), Value(174));
    gml::draw_set_colour(Value(highlight));
    // Frames the chosen tile where it lies on the sheet: tile_left 32 and tile_top 16 give a frame
    // from p + 65, 191 to p + 78, 206.
    gml::draw_rectangle(Value(p + 33 + sx), Value(175 + sy), Value(p + 46 + sx), Value(190 + sy), Value(1));
    help_text(p + 32, h.Number() + 190, 1, 1, table_value(self, VariableId::helpTexts, 0));
}

void walls_palette(GMLInstance* self, double p, double highlight)
{
    const bool active = get(self, VariableId::wallTool) == 1 || get(self, VariableId::room_tool) == 1;
    box(p + 32, 523, p + 289, 588, active ? highlight : kInk);
    for (double n = 0; n < 16; ++n) {
        const double c = static_cast<double>(static_cast<int>(n) % 8), r = n < 8 ? 0 : 1;
        // Sprites 6 and 8 are nudged two pixels right, 7 and 11 two pixels down. The frame round
        // the chosen cell does not follow the nudge.
        const double dx = (n == 6 || n == 8) ? 2 : 0, dy = (n == 7 || n == 11) ? 2 : 0;
        gml::draw_sprite_ext(Value(editor_element(self, VariableId::wallSprites, n)), Value(0),
                             Value(p + 32 + 32 * c + dx), Value(524 + 32 * r + dy), Value(1), Value(1), Value(0),
                             Value(kPaper), Value(1));
    }
    const double kind = get(self, VariableId::wall_kind);
    // Kinds 0 to 7 fill the upper row and 8 to 15 the lower: kind 11 gives column 3, row 1, so its
    // frame starts at p + 128, 556.
    const double col = kind > 7 ? kind - 8 : kind, row = kind > 7 ? 1 : 0;
    gml::draw_set_colour(Value(highlight));
    gml::draw_rectangle(Value(p + 32 + 32 * col), Value(524 + 32 * row), Value(p + 64 + 32 * col),
                        Value(556 + 32 * row), Value(1));
    help_text(p + 32, 604, 2, 2, table_value(self, VariableId::helpTexts, 5));
}

// The row's element is itself an array, which the column then indexes. Both indices must be zero
// or more, as in table_value.
const GMLValue* grid_value(GMLInstance* self, VariableId table, double row, double column)
{
    return gml::value_element_get(gml::value_element_get(slot(self, table), static_cast<uint32_t>(row)),
                                  static_cast<uint32_t>(column));
}

void figure(double sprite, double frame, double x, double y)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(2), Value(2), Value(0), Value(kPaper),
                         Value(1));
}

// The seven kinds of the chosen faction in a grid of three columns, the
// chosen one over the faction's sprite and animated, its behaviour in the
// box above the names, and the faction's name over the grid.
void enemy_palette(GMLInstance* self, double p, double pulse)
{
    const double faction = get(self, VariableId::faction), kind = get(self, VariableId::enemy_kind);
    // editor_draw_palette_panel adds 0.2 to this on every draw, whatever the mode, so the
    // animation does not restart when the palette is opened.
    const double frame = get(self, VariableId::preview_frame);
    box(p + 44, 96, p + 311, 320, kInk);
    // 0.75 plus or minus 0.25 keeps the description between half and full yellow.
    const double description = merge_colour(kPaper, kYellow, 0.75 + gml::lengthdir_x(0.25, pulse));
    help_font(true);
    text(p + 48, 325, table_value(self, VariableId::behaviour_description, kind), kInk);
    text(p + 47, 324, table_value(self, VariableId::behaviour_description, kind), description);
    help_font(false);
    Value centre(1), left(0);
    double column = 0, row = 0;
    for (double i = 0; i < 7; ++i) {
        const double x = p + 78 + column, y = 128 + row;
        const double sprite = gml::value_number(grid_value(self, VariableId::enemy_sprite, faction, i));
        if (i == kind) {
            // Drawn before the figure so that it lies beneath it, and run at twice the figure's
            // rate. Kind 6 is shown without it.
            if (kind < 6)
                gml::draw_sprite_ext(Value(editor_element(self, VariableId::faction_sprite, faction)), Value(frame * 2),
                                     Value(x), Value(y), Value(2), Value(2), Value(0), Value(kPaper), Value(1));
            figure(sprite, frame, kind < 5 ? x : x + 8, y);
        } else {
            figure(sprite, 0, i < 5 ? x : x + 8, y);
        }
        gml::draw_set_halign(centre);
        // Each name trails the one before by 25 degrees, so the pulse travels through the list
        // instead of flashing all names at once.
        const double a = 0.5 + gml::lengthdir_x(0.5, pulse - 25 * i);
        text(p + 87 + column, y + 28, table_value(self, VariableId::behaviour_name, i), kInk);
        text(p + 85 + column, y + 26, table_value(self, VariableId::behaviour_name, i),
             i == kind ? merge_colour(kPaper, kYellow, a) : merge_colour(kGray, kShade, a));
        // Columns go 0, 80, 160 and then wrap to a row 72 lower. Kind 5 therefore ends the second
        // row, and kind 6 stands alone in the third at y 272.
        if (column < 160) {
            column += 80;
        } else {
            row += 72;
            column = 0;
        }
    }
    // Seven eighths of the room's width is the middle of its right quarter. The name is centred
    // there because the alignment set in the loop still holds.
    const double middle = gml::value_number(&gml::room_width_global()) * 0.875;
    text(middle + 2, 66, table_value(self, VariableId::faction_name, faction), kInk);
    text(middle, 64, table_value(self, VariableId::faction_name, faction), kYellow);
    // The help text below is placed by its left edge, and so is the text of later draws, so
    // centring must end here.
    gml::draw_set_halign(left);
    help_text(p + 32, 416, 2, 2, table_value(self, VariableId::helpTexts, 2));
}

// The two boxes cover the same pixels that held_level tests. A yellow border marks the one whose
// marker the next click in the room will place.
void level_palette(GMLInstance* self, double p)
{
    const double character = global_number(GlobalSlot::level_character);
    const double player = editor_element(self, VariableId::player, character);
    const double vehicle = editor_element(self, VariableId::vehicle, character);
    box(p + 32, 80, p + 96, 144, get(self, VariableId::placingPlayer) == 1 ? kYellow : kInk);
    Value exists;
    // The table's index may name no sprite for this character; the box then stays empty under the
    // caption NONE.
    gml::sprite_exists(exists.out(), Value(player));
    if (exists.Number() != 0) {
        gml::draw_sprite_ext(Value(player), Value(0), Value(p + 64), Value(112), Value(2), Value(2), Value(0),
                             Value(kPaper), Value(1));
        shadowed(p + 32, 56, Value("PLAYER"), kYellow);
    } else {
        shadowed(p + 32, 56, Value("NONE"), kYellow);
        help_text(p + 32, 195, 2, 1, table_value(self, VariableId::helpTexts, 4));
    }
    box(p + 112, 80, p + 256, 144, get(self, VariableId::placingVehicle) == 1 ? kYellow : kInk);
    gml::sprite_exists(exists.out(), Value(vehicle));
    if (exists.Number() != 0) {
        gml::draw_sprite(Value(vehicle), Value(0), Value(p + 184), Value(112));
        shadowed(p + 112, 56, Value("VEHICLE"), kYellow);
    } else {
        shadowed(p + 112, 56, Value("NONE"), kYellow);
    }
}

}  // namespace

// The gradient covers the whole panel, so tabs and palette have to be drawn after it. Mode 3 has a
// tab but no palette here.
void editor_draw_palette_panel(GMLInstance* self)
{
    const double p = qwv2::editor::editor_panel_left();
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    const double pulse = get(self, VariableId::anim_timer);
    // The mixes read one timer at unequal rates, so the colours drift instead of pulsing together.
    // Accent takes at most half of its aqua, glow at most 0.8 of its purple.
    const double accent = merge_colour(merge_colour(kTeal, kFuchsia, 0.5 + gml::lengthdir_x(0.5, pulse * 0.6436)),
                                       kAqua, 0.25 + gml::lengthdir_y(0.25, pulse * 0.3234));
    const double glow = merge_colour(merge_colour(kAqua, kTeal, 0.5 + gml::lengthdir_x(0.5, pulse * 0.55)), kPurple,
                                     0.4 + gml::lengthdir_x(0.4, pulse * 0.567));
    gml::draw_rectangle_colour(Value(p), Value(32), Value(width + 1), Value(height), Value(accent), Value(accent),
                               Value(glow), Value(glow), Value(0));
    gml::draw_set_colour(Value(kInk));
    gml::draw_rectangle(Value(p), Value(32), Value(width + 1), Value(height), Value(1));
    gml::draw_set_font(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntEditor)));
    const double mode = get(self, VariableId::mode);
    // Tabs stand 58 apart, the step by which objLevelEditor_LeftHeld turns a click into a mode;
    // the first 4 pixels are the gap between them.
    for (double i = 0; i < 5; ++i) {
        const double x = p + 58 * i;
        gml::draw_set_colour(Value(i == mode ? accent : kShade));
        gml::draw_rectangle(Value(x + 4), Value(16), Value(x + 58), Value(32), Value(0));
        text(x + 12, 19, table_value(self, VariableId::modeNames, i), kInk);
        text(x + 10, 17, table_value(self, VariableId::modeNames, i), i == mode ? kPaper : kYellow);
    }
    // Four times the timer makes one full blink every 90 units of anim_timer.
    const double highlight = merge_colour(kPaper, kYellow, 0.5 + gml::lengthdir_x(0.5, pulse * 4));
    if (mode == 0) {
        tiles_palette(self, p, pulse, highlight);
        walls_palette(self, p, highlight);
    }
    if (mode == 1) help_text(p + 32, 624, 2, 2, table_value(self, VariableId::helpTexts, mode));
    if (mode == 2) enemy_palette(self, p, pulse);
    set(self, VariableId::preview_frame, get(self, VariableId::preview_frame) + 0.2);
    if (mode == 4) level_palette(self, p);
}
