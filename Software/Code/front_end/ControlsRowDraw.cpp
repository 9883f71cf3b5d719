/*
 * Draws one row of a controls list in a plain, a selected or a capture look. Each entry point
 * works out the row's place and phase, fetches the hint text of its binding and blends colours by
 * a cosine of the phase. The plain look is a single layer, while the other two share a routine
 * that stacks three. The phase, the device and the bindings come from self and are only read here.
 */
#include "Software/Code/front_end/ControlsRowDraw.h"

#include <cstdint>

#include "Software/Code/app/ControlPrompts.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kRowLight = 0xC0C0C0;
constexpr double kRowPadDevice = 2;

// Where a row's binding stands, its text and its phase.
struct RowPlace {
    double x;
    double y;
    double phase;
    bool pad;
};

RowPlace row_place(GMLInstance* self, double row)
{
    const double x = gml::value_number(&gml::room_width_global()) * 0.4;
    // Row 2 stands at y 104 with its phase 70 ahead of row 0, so neighbouring rows are at
    // different points of the colour wave.
    return {x, 32 + 36 * row, get(self, VariableId::wobble_phase) + 35 * row,
            get(self, VariableId::last_device) == kRowPadDevice};
}

void row_text(GMLInstance* self, double row, Value& text)
{
    // Converting a negative double to unsigned is undefined, so such a row reads entry 0; a
    // fraction is dropped, and 2.7 reads entry 2.
    const uint32_t at = row > 0 ? static_cast<uint32_t>(row) : 0;
    Value entry(gml::value_number(gml::value_element_get(slot(self, VariableId::row_entry), at))), ignored;
    control_hint_text(ignored.out(), entry, Value(get(self, VariableId::last_device)), text.get());
}

// base + len cos(phase).
double row_wave(const RowPlace& place, double len, double base) { return base + len * cosd(place.phase); }

void row_layer(const RowPlace& place, double dx, double dy, const Value& text, double top, double bottom)
{
    // The first two colours belong to the upper corners and the last two to the lower, which gives
    // a vertical gradient.
    gml::draw_text_transformed_colour(Value(place.x + dx), Value(place.y + dy), text, Value(1), Value(1), Value(0),
                                      Value(top), Value(top), Value(bottom), Value(bottom), Value(1));
}

// With a start of 0 and an end of 1 the fog serves to cover what is drawn with one flat colour.
void row_fog(bool on, double colour) { gml::d3d_set_fog(Value(on ? 1 : 0), Value(colour), Value(0), Value(1)); }

void row_draw_lit(GMLInstance* self, double row, double frontTop, double frontBottom)
{
    const RowPlace place = row_place(self, row);
    Value text;
    row_text(self, row, text);
    // Swings between 0 and 0.5, so the back layer's top goes at most halfway from fuchsia to
    // white.
    const double b = row_wave(place, 0.25, 0.25);
    const double back = merge_colour(kFuchsia, kWhite, b);
    const double backBottom = merge_colour(kRed, kFuchsia, b);
    // Fog can show only one colour, so the middle of the two gradient colours stands in for the
    // gradient.
    if (place.pad) row_fog(true, merge_colour(back, backBottom, 0.5));
    row_layer(place, 0, 0, text, back, backBottom);
    if (place.pad) row_fog(true, kBlack);
    row_layer(place, -2, -2, text, kBlack, kBlack);
    // Fog is a lasting draw state: left on, it would blacken the front layer and whatever is drawn
    // after this row.
    if (place.pad) row_fog(false, kBlack);
    // Drawn last and furthest up and left, so the black and coloured layers show past its lower
    // right edges.
    row_layer(place, -3, -3, text, frontTop, frontBottom);
}

}  // namespace

gml::GMLValue* controls_row_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                 const gml::GMLValue* row)
{
    const double r = gml::value_number(row);
    const RowPlace place = row_place(self, r);
    Value text;
    row_text(self, r, text);
    // Swings over the full range from 0 to 1, so each blend reaches both of its colours.
    const double a = row_wave(place, 0.5, 0.5);
    row_layer(place, 0, 0, text, merge_colour(kGray, kRowLight, a), merge_colour(kDkGray, kGray, a));
    return gml::value_clear(result);
}

gml::GMLValue* controls_row_draw_selected(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                          const gml::GMLValue* row)
{
    const double r = gml::value_number(row);
    const RowPlace place = row_place(self, r);
    row_draw_lit(self, r, merge_colour(kAqua, kWhite, row_wave(place, 0.5, 0.5)),
                 merge_colour(kTeal, kAqua, row_wave(place, 0.25, 0.25)));
    return gml::value_clear(result);
}

gml::GMLValue* controls_row_draw_capture(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                         const gml::GMLValue* row)
{
    const double r = gml::value_number(row);
    const RowPlace place = row_place(self, r);
    // The top blend stays between 0.5 and 1, never less than halfway to white, while the bottom
    // one runs from 0 to 0.5.
    row_draw_lit(self, r, merge_colour(kYellow, kWhite, row_wave(place, 0.25, 0.75)),
                 merge_colour(kOrange, kYellow, row_wave(place, 0.25, 0.25)));
    return gml::value_clear(result);
}
