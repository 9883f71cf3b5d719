/*
 * Redraws the instances of other objects from one renderer, so that they share a single blend or
 * fog setting. Each handler returns early if its object has no instances; otherwise it sets the
 * state, loops over them and puts the state back. The fragments get two passes, while bullets and
 * sparks share one flickering draw.
 */
#include "Software/Code/world/static_props/EffectLayerRenderers.h"

#include "Software/Code/kit/handlers/FragmentSpin.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kLightGrey = 0xC0C0C0;
constexpr double kLayerAdditive = 1.0;
constexpr double kLayerNormal = 0.0;

void fog(bool on)
{
    // With start and end both 0 the fog is at full strength at any depth, so sprites drawn under
    // it keep their shape but turn plain white.
    const Value enable(on ? 1.0 : 0.0), colour(on ? kWhite : 0.0), start(0.0), end(0.0);
    gml::d3d_set_fog(enable, colour, start, end);
}

// The instance drawn again in a new random tint between white and
// `toward`, kept in its own blend.
void draw_flickering(GMLInstance* instance, double toward, double amount)
{
    qwv2::props::set_image_blend(instance, merge_colour(kWhite, toward, gml::random_real(amount)));
    qwv2::props::draw_own_sprite(instance);
}

}  // namespace

void speed_flash_renderer_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    if (!exists(ObjectId::objSpinningFragment)) return;
    with_object(ObjectId::objSpinningFragment, [](GMLInstance* piece) {
        const double tint = spin_speed_tint(piece);
        set(piece, VariableId::speed_tint, tint);
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(piece);
        draw.colour = merge_colour(kWhite, kLightGrey, tint);
        draw.alpha = 1.0;
        qwv2::props::draw_sprite_with(draw);
    });
    // The second pass starts only after all fragments are drawn, so no fragment's body can cover
    // another's white silhouette.
    fog(true);
    with_object(ObjectId::objSpinningFragment, [](GMLInstance* piece) {
        const double speed = get(piece, Builtin::speed);
        // Resting pieces get no silhouette and never reach the division by top_speed. A piece at
        // speed 3 with a top_speed of 6 is drawn at alpha 0.5.
        if (speed <= 0.0) return;
        const double ratio = speed * (1.0 / get(piece, VariableId::top_speed));
        gml::draw_set_alpha(Value(ratio));
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(piece);
        draw.alpha = ratio;
        qwv2::props::draw_sprite_with(draw);
        // The drawing alpha is global state, so it goes back to 1 or later draws would come out
        // faint.
        gml::draw_set_alpha(Value(1.0));
    });
    fog(false);
}

void projectile_glow_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    if (!exists(ObjectId::objPlayerBullet)) return;
    qwv2::props::set_blend_mode(kLayerAdditive);
    with_object(ObjectId::objPlayerBullet, [](GMLInstance* bullet) { draw_flickering(bullet, kYellow, 1.0); });
    qwv2::props::set_blend_mode(kLayerNormal);
}

void flicker_glow_renderer_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    if (!exists(ObjectId::objImpactSpark)) return;
    qwv2::props::set_blend_mode(kLayerAdditive);
    with_object(ObjectId::objImpactSpark, [](GMLInstance* spark) { draw_flickering(spark, kYellow, 0.5); });
    qwv2::props::set_blend_mode(kLayerNormal);
}
