/*
 * Draws a black box and two offset copies of one line of text, raising the box a little on each
 * call. Both entry points end in draw_box_and_text; restart_prompt_draw first reads the input
 * device and stores it, while the other takes the gamepad choice from its caller. The motion and
 * colours come from prompt_wave, which is read here but never advanced. The font, alignment and
 * colour stay set afterwards.
 */
#include "Software/Code/menus/hud/RestartPrompt.h"

#include "Software/Code/base/ControlPrompts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kBoxWidthFull = 64;
constexpr double kBoxWidthStep = 4;
constexpr int kGamepad = 2;
constexpr double kPromptFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntAbilityLine);

void set_number(void (*setter)(const GMLValue*), double number)
{
    Value v(number);
    setter(v.get());
}

// With so short a range the fog replaces the drawn colours with its own, which lets it tint an
// image.
void set_fog(double on, double colour)
{
    Value enable(on), fog(colour), start(0.0), end(1.0);
    gml::d3d_set_fog(enable.get(), fog.get(), start.get(), end.get());
}

void draw_layer(const GMLValue* text, double x, double y, double angle)
{
    Value px(x), py(y), scale(1.0), turn(angle);
    gml::draw_text_transformed(px.get(), py.get(), text, scale.get(), scale.get(), turn.get());
}

// "PRESS " + the restart key + " TO RESTART"; the key is the controller's
// restart button image with a gamepad, else R.
const char* prompt_text(bool gamepad)
{
    return gamepad ? "PRESS <img>ctrl_restart</img> TO RESTART" : "PRESS R TO RESTART";
}

// The box and the two copies of the text; the box rises by 4 up to 64.
void draw_box_and_text(GMLInstance* self, bool gamepad)
{
    const double width = get(self, VariableId::restart_box_width);
    // This value is the box's rise, not its width. From 0 it takes 16 calls to reach 64.
    if (width < kBoxWidthFull) set(self, VariableId::restart_box_width, width + kBoxWidthStep);

    set_number(gml::draw_set_font, kPromptFont);
    set_number(gml::draw_set_halign, 1);
    set_number(gml::draw_set_valign, 1);
    set_number(gml::draw_set_colour, kBlack);
    Value text;
    gml::value_init_string(text.get(), TxString(prompt_text(gamepad)));

    // The rise is read again after the step. At 4 the line sits 28 below the view's bottom edge
    // and the box is still hidden; at 64 it sits 32 above the edge.
    const double h = gml::room_array_number(gml::kViewHView, 0) + 32 - get(self, VariableId::restart_box_width);
    Value measured;
    // string_width measures in the current font, so the font must already be set.
    gml::string_width(measured.out(), text.get());
    const double w = measured.Number();
    Value left(56), top(h - 14), right(w + 72), bottom(h + 14), filled(0);
    gml::draw_rectangle(left.get(), top.get(), right.get(), bottom.get(), filled.get());

    const double wave = get(self, VariableId::prompt_wave);
    // The middle of the box, which runs from 56 to w + 72 and so leaves 8 pixels on either side of
    // the centred text.
    const double x = w * 0.5 + 64;
    const double sway = gml::lengthdir_x(1, 3 * wave);
    const double first = merge_colour(kOrange, kMaroon, 0.5 + gml::lengthdir_x(0.5, 2.71 * wave));
    // The gamepad's button image takes the colour only through fog.
    if (gamepad) set_fog(1, first);
    else set_number(gml::draw_set_colour, first);
    // The back copy's tilt trails the front copy's by 20 degrees of phase, so the two drift apart
    // slightly; both tilt by at most 2 degrees.
    draw_layer(text.get(), x, h - 1 + sway, gml::lengthdir_x(2, 4 * wave - 20));
    if (gamepad) set_fog(0, kBlack);

    // Fog must be off by now, or it would paint the front copy in the back copy's colour too.
    set_number(gml::draw_set_colour, merge_colour(kAqua, kFuchsia, 0.5 + gml::lengthdir_x(0.5, 3.21 * wave)));
    draw_layer(text.get(), x, h - 2 + sway, gml::lengthdir_x(2, 4 * wave));
}

void draw_prompt(GMLInstance* self)
{
    Value device;
    input_last_device(device.out());
    set(self, VariableId::prompt_device, device.Number());
    draw_box_and_text(self, device.Number() == kGamepad);
}

}  // namespace

void restart_prompt_draw(gml::GMLInstance* self) { draw_prompt(self); }

void restart_prompt_draw_box(gml::GMLInstance* self, bool gamepad) { draw_box_and_text(self, gamepad); }
