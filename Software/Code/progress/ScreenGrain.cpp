/*
 * Darkens the finished picture in two ways, both with the subtract blend, where black leaves a
 * pixel alone and white turns it black. draw lays random grain and a vignette over the view; fade
 * moves self's fade_level one step, turns it into two colours and covers the view with them. The
 * level is an angle in degrees: 0 gives a black screen and 180 a clear one. Both restore the
 * normal blend mode after drawing.
 */
#include "Software/Code/progress/ScreenGrain.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "Software/Code/progress/LocalValue.h"
#include "Software/Code/progress/ProgressFile.h"

namespace qwv2::screen_grain {
namespace {

using catalogue::VariableId;
using progress::LocalValue;

// Packed colours (0x00BBGGRR).
constexpr double kBlack = 0x000000;
constexpr double kGrey = 0x808080;
constexpr double kCyan = 0xFFFF00;
constexpr double kNavy = 0x800000;
constexpr double kWhite = 0xFFFFFF;
constexpr double kFuchsia = 0xFF00FF;
// The fade level at which both cover colours have reached black, so that the cover changes
// nothing.
constexpr double kClear = 180;

// A number wrapped as a runtime value for a single call. The temporary dies at the end of the full
// expression, so the pointer it converts to must not be kept.
class Arg : public LocalValue {
public:
    explicit Arg(double n) { gml::value_set_real(Get(), n); }
    operator const gml::GMLValue*() { return Get(); }  // NOLINT: reads like the script's arguments
};

double random_number(double n)
{
    LocalValue result;
    gml::random(result.Get(), Arg(n));
    return gml::value_number(result.Get());
}

// An amount of 0 gives from and 1 gives to.
double merge(double from, double to, double amount)
{
    LocalValue result;
    gml::merge_colour(result.Get(), Arg(from), Arg(to), Arg(amount));
    return gml::value_number(result.Get());
}

void set_own(gml::GMLInstance* self, VariableId id, double value)
{
    gml::value_set_real(progress::progress_self_variable(self, catalogue::ToIndex(id)), value);
}

double get_own(gml::GMLInstance* self, VariableId id)
{
    return gml::value_number(progress::progress_self_variable(self, catalogue::ToIndex(id)));
}

// cos and sin in degrees, from the runtime's sine table.
double cosd(double degrees) { return gml::lengthdir_x(1.0, degrees); }
// lengthdir_y grows downwards on the screen, hence the minus sign for the usual sine.
double sind(double degrees) { return -gml::lengthdir_y(1.0, degrees); }

// At level 0, a is 1 and both colours are white, which blacks out the picture. At 90, a is 0.5 and
// text_colour is a half-dark pale cyan while text_shade is still white. At 180, a and b are 0 and
// both are black.
void fade_colours(gml::GMLInstance* self)
{
    const double fade = get_own(self, VariableId::fade_level);
    const double a = 0.5 + 0.5 * cosd(fade);
    // A step can carry the level past 180, where the sine turns negative; at 183 this gives about
    // 0.05 instead of -0.05, a valid merge amount.
    const double b = std::fabs(sind(fade));
    set_own(self, VariableId::text_colour, merge(kBlack, merge(kCyan, kWhite, a), a));
    // The shade stays white up to 90 and joins smoothly there, since b is 1 at 90; beyond it falls
    // through fuchsia to black.
    set_own(self, VariableId::text_shade, fade > 90 ? merge(kBlack, merge(kFuchsia, kWhite, b), b) : kWhite);
}

// A rectangle past the view port's edges, multiplied into the picture.
void fade_cover(double c1, double c2, double c3, double c4)
{
    gml::draw_set_blend_mode(Arg(gml::bm_subtract));
    const double right = gml::room_array_number(gml::kViewWPort, 0) + 10;
    const double bottom = gml::room_array_number(gml::kViewHPort, 0) + 10;
    gml::draw_rectangle_colour(Arg(-10), Arg(-10), Arg(right), Arg(bottom), Arg(c1), Arg(c2), Arg(c3), Arg(c4),
                               Arg(0));
    gml::draw_set_blend_mode(Arg(gml::bm_normal));
}

}  // namespace

void draw(gml::GMLInstance* self)
{
    gml::draw_set_blend_mode(Arg(gml::bm_subtract));
    // The random calls sit in separate statements because C++ leaves the order of evaluating call
    // arguments open, and the order of draws from the random stream must stay fixed.
    const double grainY = random_number(32);
    const double grainX = random_number(32);
    set_own(self, VariableId::grain_y, grainY);
    set_own(self, VariableId::grain_x, grainX);
    const double grain = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain);
    gml::draw_sprite_tiled(Arg(grain), Arg(0), Arg(-grainX), Arg(-grainY));

    gml::draw_set_blend_mode(Arg(gml::bm_subtract));
    const double grey = 0.15 + random_number(0.15);
    const double tint = 0.1 + random_number(0.4);
    const double radius = 370 + random_number(34);
    // The edge stays mostly grey: tint goes 10 to 50 percent of the way from cyan to navy, and
    // only 15 to 30 percent of that colour is mixed into the grey.
    const double edge = merge(kGrey, merge(kCyan, kNavy, tint), grey);
    gml::draw_circle_colour(Arg(gml::room_array_number(gml::kViewWPort, 0) / 2),
                            Arg(gml::room_array_number(gml::kViewHPort, 0) / 2), Arg(radius), Arg(kBlack),
                            Arg(edge), Arg(0));
    gml::draw_set_blend_mode(Arg(gml::bm_normal));
}

void fade(gml::GMLInstance* self, double fadeInStep, double fadeOutStep)
{
    const double level = get_own(self, VariableId::fade_level);
    const bool pending = get_own(self, VariableId::transition_pending) == 1;
    // A finished fade-in draws nothing more. A pending transition has no such exit: at level 0 or
    // below it keeps covering the screen.
    if (!pending && level >= kClear) return;
    if (!pending) set_own(self, VariableId::fade_level, level + fadeInStep);
    else if (level > 0) set_own(self, VariableId::fade_level, level - fadeOutStep);
    // Must follow the level change, because it reads fade_level from self and not the older local
    // copy.
    fade_colours(self);
    const double colour = get_own(self, VariableId::text_colour);
    const double shade = get_own(self, VariableId::text_shade);
    // The corners run clockwise from the top left, so fading in puts text_colour on the left and
    // text_shade on the right; fading out mirrors them.
    if (!pending) fade_cover(colour, shade, shade, colour);
    else fade_cover(shade, colour, colour, shade);
}

}  // namespace qwv2::screen_grain

void screen_grain_draw(gml::GMLInstance* self) { qwv2::screen_grain::draw(self); }

void screen_fade_draw(gml::GMLInstance* self, double fadeInStep, double fadeOutStep)
{
    qwv2::screen_grain::fade(self, fadeInStep, fadeOutStep);
}
