/*
 * Draws one row of the binding column in one of three styles. The three public draw functions
 * differ only in the style they hand to draw_row, which fetches the text for the row, asks
 * controls_row_look for positions and colours, and draws the returned layers in order. The look is
 * computed from its arguments alone, without drawing or touching the instance, so layout and
 * colours can be changed apart from the drawing. Fog is shared drawing state, so the order of the
 * layers matters.
 */
#include "Software/Code/menus/options/ControlsRowDraw.h"

#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using qwv2::catalogue::VariableId;

namespace {

constexpr double kRowLight = 0xC0C0C0;
constexpr double kRowPadDevice = 2;

// base + len cos(phase).
double row_wave(double phase, double len, double base) { return base + len * cosd(phase); }

// A row is a position on the screen, while the hint is looked up by entry, so row_entry translates
// between them first. Negative rows read element 0.
void row_text(GMLInstance* self, double row, Value& text)
{
    const uint32_t at = row > 0 ? static_cast<uint32_t>(row) : 0;
    Value entry(gml::value_number(gml::value_element_get(slot(self, VariableId::row_entry), at))), ignored;
    control_hint_text(ignored.out(), entry, Value(get(self, VariableId::last_device)), text.get());
}

// The same text is drawn once per layer, and the result is cleared because the script returns
// nothing.
gml::GMLValue* draw_row(gml::GMLValue* result, GMLInstance* self, const gml::GMLValue* rowValue, ControlsRowStyle style)
{
    const double row = gml::value_number(rowValue);
    const ControlsRowLook look = controls_row_look(style, row, gml::value_number(&gml::room_width_global()),
                                                   get(self, VariableId::options_wobble_phase),
                                                   get(self, VariableId::last_device) == kRowPadDevice);
    Value text;
    row_text(self, row, text);
    for (int i = 0; i < look.layerCount; ++i) {
        const ControlsRowLayer& layer = look.layers[i];
        // Untouched makes no fog call at all, so such a layer is drawn with whatever fog state is
        // already in force.
        if (layer.fog != ControlsRowFog::Untouched)
            gml::d3d_set_fog(Value(layer.fog == ControlsRowFog::On ? 1 : 0), Value(layer.fogColour), Value(0),
                             Value(1));
        gml::draw_text_transformed_colour(Value(look.x + layer.dx), Value(look.y + layer.dy), text, Value(1), Value(1),
                                          Value(0), Value(layer.top), Value(layer.top), Value(layer.bottom),
                                          Value(layer.bottom), Value(1));
    }
    return gml::value_clear(result);
}

}  // namespace

// In a room 400 wide, row 2 is placed at x = 160, y = 32 + 72 = 104. layerCount starts at 0 and
// grows with each layer; the raised styles fill all three slots, so a fourth layer would need a
// larger array.
ControlsRowLook controls_row_look(ControlsRowStyle style, double row, double roomWidth, double phase, bool pad)
{
    const double p = phase + 35 * row;
    ControlsRowLook look{roomWidth * 0.4, 32 + 36 * row, 0, {}};
    if (style == ControlsRowStyle::Plain) {
        const double a = row_wave(p, 0.5, 0.5);
        look.layers[look.layerCount++] = {
            0, 0, merge_colour(kGray, kRowLight, a), merge_colour(kDkGray, kGray, a), ControlsRowFog::Untouched, 0};
        return look;
    }
    // Runs only from 0 to 0.5, so the back never gets past halfway to white.
    const double b = row_wave(p, 0.25, 0.25);
    const double back = merge_colour(kFuchsia, kWhite, b);
    const double backBottom = merge_colour(kRed, kFuchsia, b);
    const bool capture = style == ControlsRowStyle::Capture;
    // The capture front blends from 0.5 to 1 and stays nearer to white, while the selected front
    // swings over the full range from 0 to 1.
    const double frontTop = capture ? merge_colour(kYellow, kWhite, row_wave(p, 0.25, 0.75))
                                    : merge_colour(kAqua, kWhite, row_wave(p, 0.5, 0.5));
    const double frontBottom = capture ? merge_colour(kOrange, kYellow, b) : merge_colour(kTeal, kAqua, b);
    // With a pad the back and the shadow are fogged into flat shapes and the
    // fog is off again for the front.
    const auto fog = [pad](ControlsRowFog state) { return pad ? state : ControlsRowFog::Untouched; };
    // Under fog the gradient is lost, so the flat colour is the midpoint of the two gradient
    // colours.
    look.layers[look.layerCount++] = {
        0, 0, back, backBottom, fog(ControlsRowFog::On), merge_colour(back, backBottom, 0.5)};
    look.layers[look.layerCount++] = {-2, -2, kBlack, kBlack, fog(ControlsRowFog::On), kBlack};
    // Must stay last: it covers the other two and switches the fog off, which would otherwise
    // carry over into the rows and names drawn next.
    look.layers[look.layerCount++] = {-3, -3, frontTop, frontBottom, fog(ControlsRowFog::Off), kBlack};
    return look;
}

gml::GMLValue* controls_row_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                 const gml::GMLValue* row)
{
    return draw_row(result, self, row, ControlsRowStyle::Plain);
}

gml::GMLValue* controls_row_draw_selected(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                          const gml::GMLValue* row)
{
    return draw_row(result, self, row, ControlsRowStyle::Selected);
}

gml::GMLValue* controls_row_draw_capture(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                         const gml::GMLValue* row)
{
    return draw_row(result, self, row, ControlsRowStyle::Capture);
}
