/*
 * Builds the draws as values without drawing them, deriving the legs and both shadows from the
 * instance's own sprite draw.
 */
#include "Software/Code/kit/draw/LeggedFigureDraw.h"

namespace qwv2::props {

namespace {

SpriteDraw legged_shadow(SpriteDraw draw)
{
    draw = in_shadow(draw);
    draw.x += 1.0;
    draw.y += 1.0;
    return draw;
}

}  // namespace

LeggedDraws legged_draws(const gml::GMLInstance* self, double legsSprite, double legsFrame, double angle)
{
    SpriteDraw body = self_sprite_draw(self);
    body.angle = angle;
    // Copied after the angle is set, so legs and body share the facing.
    SpriteDraw legs = body;
    legs.sprite = legsSprite;
    legs.frame = legsFrame;
    return {legged_shadow(legs), legs, legged_shadow(body), body};
}

}  // namespace qwv2::props
