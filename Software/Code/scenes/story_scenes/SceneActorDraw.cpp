/*
 * Draws scene actors from an instance's own draw settings with the sprite and frame replaced,
 * either as they are or as a shadow: black, half transparent, one pixel right and down. Both
 * functions change only a local copy, so the instance keeps its values.
 */
#include "Software/Code/scenes/story_scenes/SceneActorDraw.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

constexpr double kActorShadowOffset = 1;
constexpr double kActorShadowAlpha = 0.5;

}  // namespace

void draw_actor_sprite(gml::GMLInstance* self, double sprite, double frame, ActorDrawPass pass)
{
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
    using gml::script::Builtin;
    const double body = gml::script::get(self, Builtin::sprite_index);
    const double frame = gml::script::get(self, Builtin::image_index);
    // Both shadows come before both sprites; otherwise the body's shadow would darken the legs
    // already drawn.
    draw_actor_sprite(self, legsSprite, legsFrame, ActorDrawPass::Shadow);
    draw_actor_sprite(self, body, frame, ActorDrawPass::Shadow);
    draw_actor_sprite(self, legsSprite, legsFrame, ActorDrawPass::Own);
    draw_actor_sprite(self, body, frame, ActorDrawPass::Own);
}

}  // namespace qwv2::story
