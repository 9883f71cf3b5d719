/*
 * Sets up the act card and paints its texts into text_surface, which the card's draw later puts on
 * screen. Create copies the title and label out of the globals, gives each letter a negative start
 * height and sets alarm 0. Step then repaints the surface from nothing, letter by letter from the
 * right end, and advances wave_phase and the fades. The draw reads those same variables, so the
 * pace of the emblem and the glow is also decided by Step.
 */
#include "Software/Code/scenes/title_cards/ActTitleCard.h"

#include <cstdint>

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/base/RoomOrMenuHome.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kActCardHoldSteps = 480;
constexpr double kActLabelFont = 49;
constexpr double kActTitleFont = 48;
// The three bytes are equal, so the value is the same grey in either byte order.
constexpr double kActLtGray = 0xC0C0C0;

double act_width() { return gml::value_number(&gml::room_width_global()); }
double act_height() { return gml::value_number(&gml::room_height_global()); }
double act_pulse(double angle) { return 0.5 * cosd(angle) + 0.5; }

// Takes the engine function as a parameter, so string_length and string_width share one wrapper. A
// width is measured in the font set at that moment, so the right font must be set before the call.
double act_text_number(gml::GMLValue* (*measure)(gml::GMLValue*, const gml::GMLValue*), const gml::GMLValue* text)
{
    Value result;
    measure(result.out(), text);
    return result.Number();
}

double act_count_i(const gml::GMLValue* text)
{
    Value result;
    gml::string_count(result.out(), Value("I"), text);
    return result.Number();
}

// Returns the element itself, so writing through the pointer changes the instance's array. The
// position counts from 0 and must not be negative, because it is cast to an unsigned index.
gml::GMLValue* act_rise(gml::GMLInstance* self, double position)
{
    return gml::value_element(slot(self, VariableId::letter_rise), static_cast<uint32_t>(position));
}

void act_letter_text(double x, double y, const gml::GMLValue* letter)
{
    gml::draw_text_transformed(Value(x), Value(y), letter, Value(1), Value(1), Value(0));
}

// One letter of the title, from its extrusion up to its face.
void act_paint_letter(gml::GMLInstance* self)
{
    // Counts from 1, as string_copy does, while letter_rise counts from 0; hence the index - 1
    // further down.
    const double index = get(self, VariableId::letter_index);
    const gml::GMLValue* title = slot(self, VariableId::act_title_text);
    Value copied;
    gml::string_copy(copied.out(), title, Value(index), Value(1));
    gml::value_set(slot(self, VariableId::letter), copied.get());
    const gml::GMLValue* letter = slot(self, VariableId::letter);
    Value upper;
    gml::string_upper(upper.out(), letter);
    const TxString* text = gml::value_text(upper);
    // The comparison is made on the upper-case copy, so a lower-case i is nudged as well. The
    // nudge is 0.4 of the letter's own width.
    const bool isI = text != nullptr && text->Length() == 1 && text->CStr()[0] == 'I';
    set(self, VariableId::letter_nudge, isI ? act_text_number(gml::string_width, letter) * 0.4 : 0);
    set(self, VariableId::extrude_layer, 0);
    // Points into the array, so the growth written below is kept for the next step.
    gml::GMLValue* rise = act_rise(self, index - 1);
    const double r = gml::value_number(rise);
    const double wave = get(self, VariableId::wave_phase);
    set(self, VariableId::letter_height, r > 0 ? r + r * 0.3 * cosd(-wave * 1.13 + index * 35) : 0);
    // The rise stops at exactly 10, since quarter steps add up without rounding. The height
    // therefore swings between 7 and 13 once the letter is fully up: 10 plus or minus 10 * 0.3.
    if (r < 10) gml::value_set_real(rise, r + 0.25);
    const double x = get(self, VariableId::letter_x) + get(self, VariableId::letter_nudge);
    const double H = act_height();
    // Each layer lies one pixel right of and above the one before. A height of 6.5 gives layers 0
    // to 6, and a height of 0 gives none.
    while (get(self, VariableId::extrude_layer) < get(self, VariableId::letter_height)) {
        // Runs from 1 down to -2, and the clamp keeps it at 0 whenever the cosine is a third or
        // less. In those stretches the extrusion is plain red, without flicker.
        double mix = 1.5 * cosd(wave * 0.73) - 0.5;
        if (mix < 0) mix = 0;
        set(self, VariableId::rainbow_mix, mix);
        // Hue and saturation are drawn in separate statements, which fixes the order of the two
        // random calls; inside one argument list the order would be open.
        const double hue = gml::random_real(255);
        const double saturation = gml::random_real(255);
        Value flicker;
        gml::make_colour_hsv(flicker.out(), Value(hue), Value(saturation), Value(255));
        const double layer = get(self, VariableId::extrude_layer);
        // The colour brightens with depth: layer 0 is black and layer 12, the last at the greatest
        // height of 13, is 12/13 of the full colour.
        gml::draw_set_colour(
            Value(merge_colour(kBlack, merge_colour(kRed, flicker.Number(), mix), layer * (1.0 / 13))));
        act_letter_text(x + layer, H * 0.5 - layer, letter);
        set(self, VariableId::extrude_layer, layer + 1);
    }
    // Reads back the colour of the last layer drawn, which becomes the lower colour of the face.
    // With no layers it is the colour left by the previous letter, or the black that Step sets
    // before the first one.
    Value current;
    gml::draw_get_colour(current.out());
    const double fade = get(self, VariableId::text_fade);
    set(self, VariableId::colour_b, merge_colour(kBlack, current.Number(), fade < 0 ? -fade : fade));
    const double lift = get(self, VariableId::letter_height);
    // Two copies one pixel to either side and one pixel up, in the last layer's colour, give the
    // face an edge.
    if (lift > 0) {
        act_letter_text(x + lift - 1, H * 0.5 - lift - 1, letter);
        act_letter_text(x + lift + 1, H * 0.5 - lift - 1, letter);
    }
    set(self, VariableId::colour_a, merge_colour(kBlack, kWhite, fade < 0 ? -fade : fade));
    const double a = get(self, VariableId::colour_a);
    const double b = get(self, VariableId::colour_b);
    // The face lies at the end of the extrusion, shaded from colour_a at the top corners to
    // colour_b at the bottom ones.
    gml::draw_text_transformed_colour(Value(x + lift), Value(H * 0.5 - lift), letter, Value(1), Value(1), Value(0),
                                      Value(a), Value(a), Value(b), Value(b), Value(1));
    set(self, VariableId::letter_index, index - 1);
    set(self, VariableId::letter_x, get(self, VariableId::letter_x) - act_text_number(gml::string_width, letter));
}

// Runs the fades one after the other. The text needs about 30 steps to reach 0.03 and about 97
// more to reach 1; only then does the emblem start, taking about 100 steps. Together that is about
// 227 of the 480 steps before the alarm.
void act_fades(gml::GMLInstance* self)
{
    const double text = get(self, VariableId::text_fade);
    if (text < 1) set(self, VariableId::text_fade, text + (text < 0.03 ? 0.001 : 0.01));
    else if (get(self, VariableId::emblem_fade) < 1)
        set(self, VariableId::emblem_fade, get(self, VariableId::emblem_fade) + 0.01);
}

}  // namespace

double act_title_card_next_room() { return qwv2::room_or_menu_home(global(GlobalSlot::act_next_room)); }

void objActTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::text_surface, qwv2::new_cleared_surface(act_width(), act_height()));
    gml::value_set(slot(self, VariableId::act_title_text), global(GlobalSlot::act_title));
    const double length = act_text_number(gml::string_length, slot(self, VariableId::act_title_text));
    set(self, VariableId::letter_index, 0);
    for (int n = 0; n < length; ++n) {
        const double index = get(self, VariableId::letter_index);
        // Staggers the letters. At 0.25 a step, the first letter needs 40 steps to climb from -10
        // to 0, the second 44 from -11, and so on, four steps apart.
        gml::value_set_real(act_rise(self, index), -10 - index);
        set(self, VariableId::letter_index, index + 1);
    }
    set(self, VariableId::wave_phase, 0);
    set(self, VariableId::text_fade, 0);
    gml::value_set(slot(self, VariableId::act_label_text), global(GlobalSlot::act_label));
    for (VariableId zero : {VariableId::emblem_fade, VariableId::glow_fade, VariableId::curtain_angle,
                            VariableId::leaving, VariableId::curtain_delay})
        set(self, zero, 0);
    gml::instance_alarm_set_steps(self->alarms, 0, kActCardHoldSteps);
    Value ignored;
    savedata_flush(ignored.out());
    level_jump_cancel(ignored.out());
}

void objActTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = act_width();
    const double H = act_height();
    // All drawing down to surface_reset_target goes to text_surface. A return added in between
    // would leave later drawing aimed at it.
    gml::surface_set_target(slot(self, VariableId::text_surface));
    // Clears to alpha 0, so the last step's letters vanish and the background shows through around
    // the new ones.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::draw_set_font(Value(kActLabelFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(3));
    const double wave = act_pulse(get(self, VariableId::wave_phase));
    const double fade = get(self, VariableId::text_fade);
    const gml::GMLValue* label = slot(self, VariableId::act_label_text);
    gml::draw_set_colour(Value(merge_colour(kBlack, merge_colour(kRed, kFuchsia, wave), fade)));
    // The coloured copy goes down first, one pixel right and down, so the grey copy painted over
    // it leaves it visible as a shadow.
    gml::draw_text(Value(W / 2 + 1), Value(H * 0.25 + 1), label);
    gml::draw_set_colour(Value(merge_colour(kBlack, merge_colour(kActLtGray, kWhite, wave), fade)));
    gml::draw_text(Value(W / 2), Value(H * 0.25), label);

    // Has to come before the widths below are measured, or the title would be laid out by the
    // label font.
    gml::draw_set_font(Value(kActTitleFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_colour(Value(kBlack));
    const gml::GMLValue* title = slot(self, VariableId::act_title_text);
    const double length = act_text_number(gml::string_length, title);
    set(self, VariableId::letter_index, length);
    set(self, VariableId::letter_x,
        W * 0.5 - 10 + act_text_number(gml::string_width, title) * 0.5 -
            act_count_i(title) * act_text_number(gml::string_width, Value("I")) * 0.4);
    // Going from right to left puts each letter's extrusion, which leans right, over its neighbour
    // instead of under it.
    for (int n = 0; n < length; ++n) act_paint_letter(self);
    gml::surface_reset_target();
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 4);
    act_fades(self);
}
