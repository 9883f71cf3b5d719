// The draw of the walking playable characters: an additive glow under the
// character, the body turned toward the aim cursor, then four sprite
// layers (legs and body shadows in black at half alpha one pixel right and
// down, then the legs and the body), and the per-frame countdowns of the
// attack cooldown (by 1) and the glow (by 3 while above 3).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// The body layers' y scale: image_yscale times body_flip, or body_flip alone.
enum class BodyYScale { ImageTimesFlip, FlipOnly };

void draw_glow_legs_and_body(gml::GMLInstance* self, double legsSprite, BodyYScale bodyYScale);

}  // namespace qwv2::player
