/*
 * Draws a lamp in three layers: frame 0, additive glow discs, frame 1. Both frames go through one
 * helper that lays a shadow under them. The additive mode must end before the second frame, which
 * would otherwise be added to the glows instead of covering them.
 */
#include "Software/Code/world/emitters/TripleGlowLamp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using qwv2::catalogue::VariableId;

namespace {

constexpr int32_t kLampGlows = 3;
// Less than twice the glow radius of 36 to 37, so neighbouring discs overlap and their light adds
// up.
constexpr double kLampGlowSpacing = 52;
constexpr double kLampGlowRadius = 36;
constexpr double kLampWhiteShare = 0.2;
constexpr double kLampShadowAlpha = 0.5;

void draw_lamp_frame_with_shadow(const gml::GMLInstance* self, double frame)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    own.frame = frame;
    // Copied once the frame is set, so the shadow has the same shape; it is drawn first to lie
    // under the lamp.
    qwv2::props::SpriteDraw shadow = own;
    shadow.x += 1;
    shadow.y += 1;
    shadow.colour = gml::script::kBlack;
    shadow.alpha = kLampShadowAlpha;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::draw_sprite_with(own);
}

}  // namespace

void triple_glow_lamp_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    draw_lamp_frame_with_shadow(self, 0);
    qwv2::props::set_blend_mode(1);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    set(self, VariableId::i, 0.0);
    for (int32_t n = 0; n < kLampGlows; ++n) {
        // The draws come in the order radius, white share, yellow-orange share.
        const double radius = kLampGlowRadius + gml::random_real(1);
        const double white = gml::random_real(kLampWhiteShare);
        const double warm = merge_colour(kYellow, kOrange, gml::random_real(1));
        const double colour = merge_colour(warm, kWhite, white);
        const double i = get(self, VariableId::i);
        // The black rim adds no light, so each disc fades out toward its edge. With i at 0, 1 and
        // 2 the centres are x - 52, x and x + 52.
        qwv2::props::draw_circle_shaded(x - kLampGlowSpacing + i * kLampGlowSpacing, y, radius, colour, kBlack, false);
        set(self, VariableId::i, i + 1);
    }
    qwv2::props::set_blend_mode(0);
    draw_lamp_frame_with_shadow(self, 1);
}
