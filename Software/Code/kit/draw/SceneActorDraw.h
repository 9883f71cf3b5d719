// The draws of the scene actors that walk on legs: a sprite of the actor at
// its position, scales and angle, either as its shadow (one pixel right and
// down, black at alpha 0.5) or in its own blend colour and alpha; and the
// legs under the body, both shadows first.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::story {

enum class ActorDrawPass { Shadow, Own };

// draw_sprite_ext of the sprite and frame at the actor's place.
void draw_actor_sprite(gml::GMLInstance* self, double sprite, double frame, ActorDrawPass pass);
// The legs' shadow, the body's shadow, the legs, the body (its own sprite and
// frame).
void draw_legs_under_body(gml::GMLInstance* self, double legsSprite, double legsFrame);

}  // namespace qwv2::story
