// The draw-only layers the floor decal controller makes: each draws, at its
// own depth, every instance of an object whose own draw is empty, and draws
// nothing at all (not even a blend or fog change) while none exists.
// - objSpeedFlashRenderer (2305): the spinning fragments (1157), tinted by
//   their speed against the fastest they have gone, then a white silhouette
//   over the moving ones that fades as they slow.
// - objProjectileGlow (2306): the player's bullets again, additive, in a
//   flickering white to yellow.
// - objFlickerGlowRenderer (2307): the impact sparks (148), additive, in a
//   flickering white to half yellow.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void speed_flash_renderer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void projectile_glow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void flicker_glow_renderer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
