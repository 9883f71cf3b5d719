/*
 * Builds the four draws of a figure with separate legs, each part preceded by its own shadow.
 */
#include "Software/Code/world/level_objects/LeggedFigureDraw.h"

namespace qwv2::level_objects {

namespace {

props::SpriteDraw legged_shadow(props::SpriteDraw draw)
{
    draw = props::in_shadow(draw);
    draw.x += 1.0;
    draw.y += 1.0;
    return draw;
}

}  // namespace

LeggedDraws legged_draws(const gml::GMLInstance* self, double legsSprite, double legsFrame, double angle)
{
    props::SpriteDraw body = props::self_sprite_draw(self);
    body.angle = angle;
    // Copied after the angle is set, so legs and body turn together around one position.
    props::SpriteDraw legs = body;
    legs.sprite = legsSprite;
    legs.frame = legsFrame;
    return {legged_shadow(legs), legs, legged_shadow(body), body};
}

}  // namespace qwv2::level_objects
