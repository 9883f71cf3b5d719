/*
 * Stops the animation of two props when they are created and gives each its own look. The glowing
 * prop keeps a phase in `dir`, which its create sets to 0 and each draw reads and then advances,
 * so the create has to run before the first draw. The other prop is settled once in its create and
 * holds no state that changes later.
 */
#include "Software/Code/world/level_props/SmallLevelProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <cmath>

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kGlowGrey = 8421504.0;
constexpr double kGlowWhite = 16777215.0;
constexpr double kPulseStep = 5.0;

// -1 or 1, each half the time: random(1) rounded, doubled, less one.
double random_mirror() { return 2.0 * std::round(gml::random_real(1.0)) - 1.0; }

}  // namespace

void glow_pulse_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dir, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void glow_pulse_prop_draw(GMLInstance* self, GMLInstance*)
{
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::draw_sprite_with(own);
    qwv2::props::set_blend_mode(1.0);
    const double dir = get(self, VariableId::dir);
    // The glow starts as a copy of the prop's own draw, so whatever is not replaced below, such as
    // its place, stays in line with the prop. The plain sprite has to be drawn first, as the
    // additive pass brightens what is already there.
    qwv2::props::SpriteDraw glow = own;
    glow.sprite = ToIndex(SpriteId::sprite_4067);
    glow.frame = 0.0;
    // The mix is 0.5 + 0.5 * cos(dir), which stays within 0 to 1: dir 0 gives 1 (white), 90 gives
    // 0.5 and 180 gives 0 (grey). At 5 degrees a draw the pulse repeats every 72 draws, so its
    // pace follows the draw rate.
    glow.colour = merge_colour(kGlowGrey, kGlowWhite, 0.5 + gml::lengthdir_x(0.5, dir));
    qwv2::props::draw_sprite_with(glow);
    set(self, VariableId::dir, dir + kPulseStep);
    // The blend mode outlives this handler, so without the reset whatever is drawn next would be
    // additive too.
    qwv2::props::set_blend_mode(0.0);
}

void random_frame_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_yscale, random_mirror());
    set(self, Builtin::image_xscale, random_mirror());
}
