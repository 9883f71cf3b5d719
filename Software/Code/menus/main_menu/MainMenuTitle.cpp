// The main menu's title artwork, painted by the step into the title surface
// while text is centred both ways.
#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::VariableId;

// The product subtitle: capitals, one space between letters, three between
// the words.
constexpr const char* kTitleSubtitle = "S E C O N D   T I D E";
constexpr const char* kTitleName = "QUILLWAVE";
constexpr const char* kTitleNumeral = "2";
// The instance's i runs from 10 down to 1 over these layers, while the local counter only ends the
// loop.
constexpr double kTitleNameLayers = 10;
constexpr double kTitleNumeralMaxLayers = 10;
constexpr double kTitleNumeralAngle = -20;

void title_font(FontId font) { gml::draw_set_font(Value(qwv2::catalogue::ToIndex(font))); }

void title_colour(double colour) { gml::draw_set_colour(Value(colour)); }

void title_text(double x, double y, const char* text, double angle)
{
    gml::draw_text_transformed(Value(x), Value(y), Value(text), Value(1), Value(1), Value(angle));
}

// The colour arguments go round the corners from the top left, clockwise, so passing top twice and
// then bottom twice gives a vertical gradient.
void title_text_colour(double x, double y, const char* text, double angle, double top, double bottom)
{
    gml::draw_text_transformed_colour(Value(x), Value(y), Value(text), Value(1), Value(1), Value(angle), Value(top),
                                      Value(top), Value(bottom), Value(bottom), Value(1));
}

void title_subtitle(double W, double H, double w)
{
    title_font(FontId::fntTitleSubtitle);
    // Three copies, each one pixel further left and down, with the colour waves 45 degrees apart,
    // so the shades seem to run through the depth of the letters. The last copy, at W / 2 - 13,
    // lies on top.
    for (int k = 0; k < 3; ++k) {
        const double inner = merge_colour(kAqua, kWhite, 0.35 + 0.35 * cosd(2 * w + 45 * k));
        title_colour(merge_colour(inner, kTeal, 0.5 + 0.5 * cosd(w + 45 * k)));
        // The whole line rocks between -3 and 3 degrees. The factor 0.1 makes this slow: at 3
        // degrees of angle per step, one swing there and back takes 1200 steps.
        title_text(W / 2 - 11 - k, H / 2.3 - 9 + k, kTitleSubtitle, -3 * cosd(0.1 * w));
    }
}

void title_name(gml::GMLInstance* self, double W, double H, double w)
{
    title_font(FontId::fntTitleName);
    set(self, VariableId::i, kTitleNameLayers);
    // Builds the raised side of the letters from back to front. Layer i = 10 lies at W / 2 - 6, H
    // / 4 + 3 in pure colour b; layer i = 1 lies at W / 2 - 15, H / 4 + 7.5 and is nine tenths
    // colour a.
    for (int layer = 0; layer < kTitleNameLayers; ++layer) {
        const double i = get(self, VariableId::i);
        const double a = merge_colour(kYellow, kFuchsia, 0.5 + 0.5 * cosd(1.3 * w));
        const double b = merge_colour(kFuchsia, kWhite, 0.5 + 0.5 * cosd(w));
        title_colour(merge_colour(a, b, 0.1 * i));
        title_text(W / 2 + i - 16, H / 4 + 8 - 0.5 * i, kTitleName, 0);
        set(self, VariableId::i, i - 1);
    }
    // The black copy sits one pixel right of and below the face, so it must come after the layers
    // and before the face to show as a thin shadow between them.
    title_colour(kBlack);
    gml::draw_text(Value(W / 2 - 15), Value(H / 4 + 9), Value(kTitleName));
    const double right = merge_colour(kAqua, kYellow, 0.5 + 0.5 * cosd(0.8 * w));
    const double left = merge_colour(kAqua, kYellow, 0.5 + 0.5 * cosd(0.9 * w));
    gml::draw_text_colour(Value(W / 2 - 16), Value(H / 4 + 8), Value(kTitleName), Value(kWhite), Value(kWhite),
                          Value(right), Value(left), Value(1));
}

void title_numeral(gml::GMLInstance* self, double W, double H, double w)
{
    title_font(FontId::fntTitleNumeral);
    set(self, VariableId::i, 0);
    // The depth swells and shrinks with the angle. The cosine term alone would run from -15 to 17;
    // the limits keep at least 1 layer and at most 10, so the numeral stays at one layer for half
    // of each cycle.
    double bound = 1 + 16 * cosd(0.25 * w);
    if (bound < 1) bound = 1;
    if (bound > kTitleNumeralMaxLayers) bound = kTitleNumeralMaxLayers;
    set(self, VariableId::text_layers, bound);
    const double baseX = 0.91 * W, baseY = H / 4 + 40;
    // A fractional bound rounds up: 5.5 draws layers 0 to 5, so i ends at 6. Each layer lies one
    // pixel further up and left and is lighter than the last.
    for (double n = 0; n < get(self, VariableId::text_layers); ++n) {
        const double i = get(self, VariableId::i);
        title_text_colour(baseX - i, baseY - i, kTitleNumeral, kTitleNumeralAngle, merge_colour(kRed, kWhite, 0.1 * i),
                          merge_colour(kMaroon, kRed, 0.1 * i));
        set(self, VariableId::i, i + 1);
    }
    // i now equals the number of layers drawn, which puts the face just in front of the last one.
    // The black copy and the lime highlight go one pixel to either side of it and must be drawn
    // first, so that only their edges show.
    const double layers = get(self, VariableId::i);
    title_colour(kBlack);
    title_text(baseX - layers + 1, baseY - layers + 1, kTitleNumeral, kTitleNumeralAngle);
    title_colour(merge_colour(kWhite, kLime, 0.25 + 0.25 * cosd(1.5 * w)));
    title_text(baseX - layers - 1, baseY - layers - 1, kTitleNumeral, kTitleNumeralAngle);
    set(self, VariableId::tint_top_left, merge_colour(kAqua, kLime, 0.25 + 0.25 * cosd(w)));
    set(self, VariableId::tint_top_right, merge_colour(kPurple, kGreen, 0.5 + 0.25 * cosd(w)));
    title_text_colour(baseX - layers, baseY - layers, kTitleNumeral, kTitleNumeralAngle,
                      get(self, VariableId::tint_top_left), get(self, VariableId::tint_top_right));
}

}  // namespace

// The target surface, alpha and alignment must be set before this call. The angle is read once, so
// the three parts move in step, and later parts cover earlier ones.
void main_menu_paint_title(gml::GMLInstance* self)
{
    const double W = main_menu_view_width(), H = main_menu_view_height();
    const double w = get(self, VariableId::angle);
    title_subtitle(W, H, w);
    title_name(self, W, H, w);
    title_numeral(self, W, H, w);
}
