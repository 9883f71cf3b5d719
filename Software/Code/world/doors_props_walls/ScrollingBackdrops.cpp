/*
 * Draws the looping backdrop by reading the room's layer 0 position, wrapping it, storing it back
 * and painting the image twice side by side. The variant with bars does the same, then lays two
 * gradient bars over it when a certain background is showing. The bars' colour follows a phase
 * kept on the instance, which advances on every draw, bars or not.
 */
#include "Software/Code/world/doors_props_walls/ScrollingBackdrops.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::BackgroundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kBackdropWidth = 480;
constexpr double kBackdropBarHeight = 48;
constexpr double kBackdropRed = 255;
constexpr double kBackdropGrey = 8421504;
constexpr double kBackdropBlack = 0;

void backdrop_background(double background, double x)
{
    const Value b(background), px(x), py(0);
    gml::draw_background(b.get(), px.get(), py.get());
}

// The corner colours run clockwise from the top left: c1 and c2 colour the top edge, c3 and c4 the
// bottom edge.
void backdrop_bar(double top, double bottom, double c1, double c2, double c3, double c4)
{
    const Value x1(0), y1(top), x2(kBackdropWidth), y2(bottom), v1(c1), v2(c2), v3(c3), v4(c4), outline(0);
    gml::draw_rectangle_colour(x1.get(), y1.get(), x2.get(), y2.get(), v1.get(), v2.get(), v3.get(), v4.get(),
                               outline.get());
}

// The strip: one wrap, then the layer's background twice. The background drawn.
double backdrop_strip()
{
    const double x = qwv2::props::backdrop_wrapped_x(gml::room_array_number(gml::kBackgroundX, 0));
    // Storing the wrapped position keeps the layer's own scrolling in range from one draw to the
    // next.
    gml::room_array_set(gml::kBackgroundX, 0, x);
    const double background = gml::room_array_number(gml::kBackgroundIndex, 0);
    backdrop_background(background, x);
    // The second copy fills the gap on the right: at x -200 the first ends at 280 and this one
    // starts there.
    backdrop_background(background, x + kBackdropWidth);
    return background;
}

}  // namespace

namespace qwv2::props {

// The test is strict, so -480 stays, while -481 becomes -1 and looks the same, as the picture
// repeats every 480 pixels. One call takes off a single width: -1000 gives -520.
double backdrop_wrapped_x(double x) { return x < -kBackdropWidth ? x + kBackdropWidth : x; }

double backdrop_bar_colour(double phase)
{
    // The cosine term is shifted into the range 0 to 1 as the blend amount: 1 at phase 0, 0.5 at
    // 90 and 0 at 180.
    return merge_colour(kBackdropRed, kBackdropGrey, gml::lengthdir_x(0.5, phase) + 0.5);
}

}  // namespace qwv2::props

void scrolling_backdrop_draw(GMLInstance*, GMLInstance*) { backdrop_strip(); }

void scrolling_backdrop_bars_draw(GMLInstance* self, GMLInstance*)
{
    const double background = backdrop_strip();
    const double phase = get(self, VariableId::wave);
    if (background == ToIndex(BackgroundId::background_52)) {
        qwv2::props::set_blend_mode(2);
        const double colour = qwv2::props::backdrop_bar_colour(phase);
        set(self, VariableId::bar_colour, colour);
        const double height = gml::value_number(&gml::room_height_global());
        // Both bars are strongest at the room's outer edge and fade to black 48 pixels inward, so
        // the lower one swaps its colour pairs.
        backdrop_bar(0, kBackdropBarHeight, colour, colour, kBackdropBlack, kBackdropBlack);
        backdrop_bar(height - kBackdropBarHeight, height, kBackdropBlack, kBackdropBlack, colour, colour);
        qwv2::props::set_blend_mode(0);
    }
    set(self, VariableId::wave, phase + 1);
}
