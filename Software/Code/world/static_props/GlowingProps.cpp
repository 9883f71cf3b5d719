/*
 * Draws a prop twice, first as it is and then as a brightening overlay whose frame is kept on the
 * instance between draws.
 */
#include "Software/Code/world/static_props/GlowingProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kGlowStep = 0.2;
constexpr double kHalfStrength = 0x808080;
constexpr double kAdditive = 1.0;
constexpr double kNormal = 0.0;

void draw_with_glow(GMLInstance* self, SpriteId overlay)
{
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::draw_sprite_with(own);
    qwv2::props::set_blend_mode(kAdditive);
    // Starting from a copy of the prop's own draw keeps the overlay on its position, scale and
    // angle.
    qwv2::props::SpriteDraw glow = own;
    glow.sprite = ToIndex(overlay);
    glow.frame = get(self, VariableId::glow_frame);
    glow.colour = kHalfStrength;
    qwv2::props::draw_sprite_with(glow);
    set(self, VariableId::glow_frame, glow.frame + kGlowStep);
    // Blend mode is shared drawing state, so leaving it additive would brighten whatever is drawn
    // next. The overlay shows a new frame every 5 draws (5 x 0.2 = 1).
    qwv2::props::set_blend_mode(kNormal);
}

}  // namespace

void glowing_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::glow_frame, 0.0);
    set(self, Builtin::image_speed, 0.5);
}

void glowing_prop_a_draw(GMLInstance* self, GMLInstance*) { draw_with_glow(self, SpriteId::sprite_1285); }
void glowing_prop_b_draw(GMLInstance* self, GMLInstance*) { draw_with_glow(self, SpriteId::sprite_1296); }
