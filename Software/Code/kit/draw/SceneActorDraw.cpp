/*
 * Draws a scene actor either as one sprite or as legs and body together, starting from draws built
 * off the instance so that only what a pass changes is written here.
 */
#include "Software/Code/kit/draw/SceneActorDraw.h"

#include <array>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/LeggedFigureDraw.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

constexpr double kActorShadowOffset = 1;
constexpr double kActorShadowAlpha = 0.5;

}  // namespace

void draw_actor_sprite(gml::GMLInstance* self, double sprite, double frame, ActorDrawPass pass)
{
    // The Own pass keeps this draw's blend colour and alpha; only its sprite and frame are
    // replaced.
    props::SpriteDraw draw = props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    if (pass == ActorDrawPass::Shadow) {
        draw.x += kActorShadowOffset;
        draw.y += kActorShadowOffset;
        draw.colour = 0;
        draw.alpha = kActorShadowAlpha;
    }
    props::draw_sprite_with(draw);
}

void draw_legs_under_body(gml::GMLInstance* self, double legsSprite, double legsFrame)
{
    const props::LeggedDraws d =
        props::legged_draws(self, legsSprite, legsFrame, gml::script::get(self, gml::script::Builtin::image_angle));
    // List order is paint order: a body shadow placed after the legs would darken them.
    props::draw_in_order(std::array<props::SpriteDraw, 4>{d.legsShadow, d.bodyShadow, d.legs, d.body});
}

}  // namespace qwv2::story
