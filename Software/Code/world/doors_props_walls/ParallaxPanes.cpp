/*
 * Draws props overlaid with a darkening pane whose texture slides with the camera. Each draw
 * handler paints the prop first and then calls the local pane_draw, which takes the top of view 0,
 * turns it into an offset through pane_scroll_of, stores that in pane_scroll and draws the quad.
 * The order of calls matters, as the pane darkens only what has already been drawn.
 */
#include "Software/Code/world/doors_props_walls/ParallaxPanes.h"

#include <cmath>

#include "Software/Code/kit/draw/PropLayers.h"
#include "Software/Code/kit/draw/EffectQuads.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPaneScrollFactor = 0.1;
constexpr double kPaneWrap = 31;
constexpr double kPaneWhite = 16777215;
constexpr double kPaneDarken = 2;

// The pane over (x - w / 2, y - h / 2), w x h, through blend mode 2.
void pane_draw(GMLInstance* self, double w, double h)
{
    qwv2::props::set_blend_mode(kPaneDarken);
    const double scroll = qwv2::props::pane_scroll_of(gml::room_array_number(gml::kViewYView, 0));
    set(self, VariableId::pane_scroll, scroll);
    qwv2::effects::draw_effect_quads({.sprite = ToIndex(SpriteId::sprite_1923),
                                      .x = get(self, Builtin::x) - w / 2,
                                      .y = get(self, Builtin::y) - h / 2,
                                      .w = w,
                                      .h = h,
                                      .u = 0,
                                      .v = scroll,
                                      .colour = kPaneWhite});
    // Back to the normal mode; otherwise whatever is drawn next would be darkened as well.
    qwv2::props::set_blend_mode(0);
}

}  // namespace

namespace qwv2::props {

double pane_scroll_of(double viewTop)
{
    // Taking 31 off while above 31, in one step: however far down the
    // camera is, this never loops.
    const double scroll = viewTop * kPaneScrollFactor;
    if (!(scroll > kPaneWrap)) return scroll;
    // The result lies above 0 and at most at 31. A camera top of 1000 gives 100, ceil(69 / 31) is
    // 3, and 100 - 93 leaves 7. Exactly 62 becomes 31, not 0, because 31 itself is not above the
    // limit.
    return scroll - kPaneWrap * std::ceil((scroll - kPaneWrap) / kPaneWrap);
}

}  // namespace qwv2::props

void parallax_pane_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(5)));
}

void parallax_pane_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    pane_draw(self, 14, 40);
}

void framed_parallax_pane_draw(GMLInstance* self, GMLInstance*)
{
    const double alpha = get(self, Builtin::image_alpha);
    qwv2::props::draw_sprite_with(qwv2::props::shadow_frame(self, 0, 1));
    qwv2::props::draw_sprite_with(qwv2::props::own_frame(self, 0, alpha));
    pane_draw(self, 22, 46);
    // Drawn after the pane so that frame 1 stays undarkened and covers the pane's edges where they
    // overlap.
    qwv2::props::draw_sprite_with(qwv2::props::own_frame(self, 1, alpha));
}
