/*
 * Darkens a finished picture with two overlays, a flickering grain with vignette and a two-colour
 * fade. Both work by subtractive blending, where a source colour of black leaves the screen as it
 * is and white turns it black. Their state lives in the calling instance's variables, so the
 * caller has to set fade_level and transition_pending before the first fade draw.
 */
#include "Software/Code/menus/startup/ScreenGrain.h"

#include <cmath>

#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::VariableId;
using namespace gml::script;

// At 180 degrees the cosine share and the sine share are both 0, so both fade colours are black
// and the cover changes nothing.
constexpr double kClear = 180;

double random_number(double n)
{
    Value result;
    gml::random(result.get(), Value(n));
    return gml::value_number(result.get());
}

// At fade 0 both colours are white and the screen is black. The shade stays white up to 90 and
// then follows the sine, which is still 0.996 at 95, so the switch shows no jump.
void fade_colours(gml::GMLInstance* self)
{
    const double fade = get(self, VariableId::fade_level);
    const double a = 0.5 + 0.5 * cosd(fade);
    const double b = std::fabs(sind(fade));
    set(self, VariableId::text_colour, merge_colour(kBlack, merge_colour(kAqua, kWhite, a), a));
    set(self, VariableId::text_shade, fade > 90 ? merge_colour(kBlack, merge_colour(kFuchsia, kWhite, b), b) : kWhite);
}

// A rectangle past the view port's edges, multiplied into the picture.
void fade_cover(double c1, double c2, double c3, double c4)
{
    // The colours c1 to c4 go clockwise from the upper left corner.
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    const double right = gml::room_array_number(gml::kViewWPort, 0) + 10;
    const double bottom = gml::room_array_number(gml::kViewHPort, 0) + 10;
    gml::draw_rectangle_colour(Value(-10), Value(-10), Value(right), Value(bottom), Value(c1), Value(c2), Value(c3),
                               Value(c4), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

void draw_grain(gml::GMLInstance* self)
{
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    const double grainY = random_number(32);
    const double grainX = random_number(32);
    set(self, VariableId::grain_y, grainY);
    set(self, VariableId::grain_x, grainX);
    const double grain = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain);
    gml::draw_sprite_tiled(Value(grain), Value(0), Value(-grainX), Value(-grainY));

    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    // The rim is 70 to 85 percent plain grey, so the tint only colours it slightly.
    const double grey = 0.15 + random_number(0.15);
    const double tint = 0.1 + random_number(0.4);
    const double radius = 370 + random_number(34);
    const double edge = merge_colour(kGray, merge_colour(kAqua, kNavy, tint), grey);
    gml::draw_circle_colour(Value(gml::room_array_number(gml::kViewWPort, 0) / 2),
                            Value(gml::room_array_number(gml::kViewHPort, 0) / 2), Value(radius), Value(kBlack),
                            Value(edge), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

void draw_fade(gml::GMLInstance* self, double fadeInStep, double fadeOutStep)
{
    const double level = get(self, VariableId::fade_level);
    const bool pending = get(self, VariableId::transition_pending) == 1;
    // A pending transition gets past this test even at 180, otherwise a fade out could not start
    // from a clear picture.
    if (!pending && level >= kClear) return;
    if (!pending) set(self, VariableId::fade_level, level + fadeInStep);
    else if (level > 0) set(self, VariableId::fade_level, level - fadeOutStep);
    // The colours are taken after the step. With a step of 5 from 0, the first draw shows 5 and
    // the 36th shows 180.
    fade_colours(self);
    const double colour = get(self, VariableId::text_colour);
    const double shade = get(self, VariableId::text_shade);
    if (!pending) fade_cover(colour, shade, shade, colour);
    else fade_cover(shade, colour, colour, shade);
}

}  // namespace

void screen_grain_draw(gml::GMLInstance* self) { draw_grain(self); }

void screen_fade_draw(gml::GMLInstance* self, double fadeInStep, double fadeOutStep)
{
    draw_fade(self, fadeInStep, fadeOutStep);
}
