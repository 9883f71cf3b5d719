// The options menu's controls screen: its step, which paints the text page
// and the backdrop into their surfaces.
#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/menus/options/ControlsMenu.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/kit/menus/MenuFlyerSpawns.h"
#include "Software/Code/kit/controls/ControlsRebindCapture.h"
#include "Software/Code/menus/options/ControlsRowDraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::VariableId;

// The value of input_last_device that the top line treats as a pad; ControlsRowDraw.cpp compares
// last_device with the same number, so the two must change together.
constexpr double kStepPadDevice = 2;
constexpr double kStepLightGrey = 0xC0C0C0;
// Must equal the 36 per row in controls_row_look, or the action names and prompts drift away from
// the bindings they belong to.
constexpr double kStepRowPitch = 36;

double step_w() { return gml::value_number(&gml::room_width_global()); }

double step_view_size(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void step_font(FontId font) { gml::draw_set_font(Value(qwv2::catalogue::ToIndex(font))); }

// The first colour goes to both upper corners and the second to both lower ones, which makes the
// gradient purely vertical. Scale is 1, angle 0 and alpha 1.
void step_text(double x, double y, const Value& text, double top, double bottom)
{
    gml::draw_text_transformed_colour(Value(x), Value(y), text, Value(1), Value(1), Value(0), Value(top), Value(top),
                                      Value(bottom), Value(bottom), Value(1));
}

void step_text(double x, double y, const char* text, double top, double bottom)
{
    step_text(x, y, Value(text), top, bottom);
}

// Ranges from 0 to 1 and serves as the blend amount for merge_colour. At phase 0, row 0 gives 1
// and row 2 gives 0.5 + 0.5 cos 70, about 0.67, so the shine travels down the rows.
double step_wave(GMLInstance* self, double row)
{
    return 0.5 + 0.5 * cosd(get(self, VariableId::options_wobble_phase) + 35 * row);
}

// A negative index reads element 0, because casting a negative double to an unsigned integer is
// undefined; a fraction is cut off.
double step_element(GMLInstance* self, VariableId array, double index)
{
    return gml::value_number(gml::value_element_get(slot(self, array), index > 0 ? static_cast<uint32_t>(index) : 0));
}

// The table is indexed by character_choice, so the answer changes with the character picked.
bool step_sprite_exists(GMLInstance* self, VariableId table)
{
    Value exists;
    gml::sprite_exists(exists.out(), Value(step_element(self, table, get(self, VariableId::character_choice))));
    return exists.Number() > 0;
}

double step_device()
{
    Value device;
    input_last_device(device.out());
    return device.Number();
}

// Surfaces are volatile and can vanish between steps, so each one is checked before it is painted
// and made anew at the size of view 0 when gone. A surface that still exists is kept as it is,
// even if the view size has changed since.
void step_keep_surface(GMLInstance* self, VariableId surface)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, surface));
    if (exists.Number() > 0) return;
    Value made;
    gml::surface_create(made.out(), Value(step_view_size(gml::kViewWView)), Value(step_view_size(gml::kViewHView)));
    set(self, surface, made.Number());
}

// State 0 asks for a character; any other state shows how to reconfigure, worded for the device
// read at this moment rather than for last_device. It is drawn with the wave of row 0.
void step_top_line(GMLInstance* self, double W)
{
    const double w = step_wave(self, 0);
    const double top = merge_colour(kYellow, kWhite, w);
    const double bottom = merge_colour(kOrange, kYellow, w);
    if (get(self, VariableId::menu_state) == 0) {
        step_text(W * 0.4, 8, "Select a character", top, bottom);
        return;
    }
    const bool pad = step_device() == kStepPadDevice;
    // With a pad, a selected row whose entry is 0 gets no hint at all.
    if (pad && step_element(self, VariableId::row_entry, get(self, VariableId::selected)) == 0) return;
    step_text(W * 0.4, 8, pad ? "Press <img>ctrl_menu_accept</img> to reconfigure" : "Click to reconfigure", top,
              bottom);
}

// The highlight needs a state above 0, so in state 0 even the selected row is drawn plain. State 2
// picks the capture look and other positive states the selected one. The font and the target must
// already be set by step_text_layer.
void step_bindings(GMLInstance* self)
{
    const double state = get(self, VariableId::menu_state);
    const double selected = get(self, VariableId::selected);
    Value ignored;
    for (double row = 0; row < get(self, VariableId::row_count); ++row) {
        set(self, VariableId::i, row);
        Value at(row);
        if (row == selected && state > 0) {
            if (state == 2) controls_row_draw_capture(ignored.out(), self, self, at.get());
            else controls_row_draw_selected(ignored.out(), self, self, at.get());
        } else {
            controls_row_draw(ignored.out(), self, self, at.get());
        }
    }
}

// One action name of row `row`: the first column, or the second.
void step_name(GMLInstance* self, double row, bool second, const char* name)
{
    // Both columns are fractions of the room width: in a room 400 wide they start at 256 and 316.
    // Row 2 is drawn at y = 36 * 2 + 24 = 96, 8 above its binding at 104.
    const double W = step_w();
    const double w = step_wave(self, row);
    const bool lit = row == get(self, VariableId::selected) && get(self, VariableId::menu_state) > 0;
    const double top = lit ? merge_colour(kAqua, kWhite, w) : merge_colour(kStepLightGrey, kWhite, w);
    const double bottom = lit ? merge_colour(kTeal, kAqua, w) : merge_colour(kGray, kStepLightGrey, w);
    step_text(W * (second ? 0.79 : 0.64), kStepRowPitch * row + 24, name, top, bottom);
}

// Characters 3, 8 and 11 have their own word for the first action of row 2; the rest share the
// default.
const char* step_pickup_name(double character)
{
    if (character == 3) return "Shoot";
    if (character == 8) return "Havoc";
    if (character == 11) return "Switch";
    return "Pick Up";
}

// The rows here must stay in the order of row_entry, since a name and its binding are matched by
// row number alone. A missing sprite leaves out a name but still uses up its row, so the later
// names do not move.
void step_names(GMLInstance* self)
{
    const double character = get(self, VariableId::character_choice);
    double row = 0;
    step_name(self, row, false, "Move");
    ++row;
    step_name(self, row, false, "Attack");
    step_name(self, row, true, "Interact");
    ++row;
    // Both names are stored on the instance even when the sprite checks below keep them off the
    // page.
    Value pickup(step_pickup_name(character));
    Value pickupAlt(character == 9 ? "End Finish" : "Spread");
    gml::value_set(slot(self, VariableId::pickup_name), pickup.get());
    gml::value_set(slot(self, VariableId::pickup_alt_name), pickupAlt.get());
    if (step_sprite_exists(self, VariableId::demo_pickup_sprite))
        step_name(self, row, false, step_pickup_name(character));
    if (step_sprite_exists(self, VariableId::demo_special_sprite))
        step_name(self, row, true, character == 9 ? "End Finish" : "Spread");
    ++row;
    step_name(self, row, false, "Finish");
    if (step_sprite_exists(self, VariableId::demo_roll_sprite)) step_name(self, row, true, "Roll");
    // Look takes row 4 only when the pad is not XInput. Lock On then lands on row 5, otherwise on
    // row 4, and that last row is left in i.
    if (!pad_is_xinput()) {
        ++row;
        step_name(self, row, false, "Look");
    }
    ++row;
    step_name(self, row, false, "Lock On");
    set(self, VariableId::i, row);
}

// Paints the whole page from scratch. Everything between setting and resetting the target goes to
// page_surface, so an early return in between would leave later drawing aimed at it.
void step_text_layer(GMLInstance* self)
{
    const double W = step_w();
    gml::surface_set_target(slot(self, VariableId::page_surface));
    // Alpha 0 wipes the text of the previous step and keeps the page transparent around the new
    // text.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    set(self, VariableId::i, 0);
    gml::draw_set_halign(Value(0));
    step_font(FontId::fntControlsTitle);
    step_top_line(self, W);
    if (get(self, VariableId::menu_state) == 2) {
        step_font(FontId::fntControlsPrompt);
        // The prompt is chosen by the entry of the selected row first and by capture_part second,
        // so each part of a capture can have its own text.
        const gml::GMLValue* prompt = gml::value_element_2d(
            slot(self, VariableId::prompt_text),
            static_cast<uint32_t>(step_element(self, VariableId::row_entry, get(self, VariableId::selected))),
            static_cast<uint32_t>(get(self, VariableId::capture_part)));
        Value text;
        gml::value_set(text.get(), prompt);
        // For selected row 2 this is y = 36 * 2 + 55 = 127, which is 23 below the binding of that
        // row at 104.
        step_text(W * 0.4, kStepRowPitch * get(self, VariableId::selected) + 55, text, kWhite, kYellow);
    }
    step_font(FontId::fntControlsBinding);
    // The phase is shifted by half a turn after the bindings and shifted back after the names.
    // That flips the sign of the cosine, so the names are darkest where the bindings are
    // brightest. Both changes must stay paired, or the animation would jump by 180 every step.
    step_bindings(self);
    set(self, VariableId::options_wobble_phase, get(self, VariableId::options_wobble_phase) + 180);
    set(self, VariableId::i, 0);
    step_font(FontId::fntControlsAction);
    step_names(self);
    set(self, VariableId::options_wobble_phase, get(self, VariableId::options_wobble_phase) - 180);
    gml::surface_reset_target();
}

}  // namespace

// Capture runs before the painting, and the text layer reads menu_state again, so a state changed
// by the capture shows in the same step. The surfaces are ensured before anything is painted into
// them. The phase drops by 2 at the end, which gives the text colours a cycle of 180 steps.
void objControlsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The view sways between -1.5 and 1.5 degrees. At a quarter of the phase, one full sway takes
    // 1440 units, or 720 steps.
    gml::room_array_set(gml::kViewAngle, 0, 1.5 * cosd(get(self, VariableId::options_wobble_phase) * 0.25));
    menu_flyers_spawn(self);
    // During a capture last_device is not refreshed here, so pressing something on another device
    // does not by itself switch the column to that device's bindings.
    if (get(self, VariableId::menu_state) == 2) {
        Value ignored;
        controls_rebind_capture(ignored.out(), self, other);
    } else {
        set(self, VariableId::last_device, step_device());
    }
    step_keep_surface(self, VariableId::page_surface);
    step_keep_surface(self, VariableId::backdrop_surface);
    step_text_layer(self);
    menu_backdrop_paint(self, false);
    set(self, VariableId::options_wobble_phase, get(self, VariableId::options_wobble_phase) - 2);
}
