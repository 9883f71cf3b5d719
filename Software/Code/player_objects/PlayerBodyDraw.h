// The draw of the walking playable characters: an additive glow under the
// character, the body turned toward the aim cursor, then four sprite
// layers (legs and body shadows in black at half alpha one pixel right and
// down, then the legs and the body), and the per-frame countdowns of the
// attack cooldown (by 1) and the glow (by 3 while above 3).
#pragma once

#include <optional>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// The body layers' y scale: image_yscale times body_flip, or body_flip alone.
enum class BodyYScale { ImageTimesFlip, FlipOnly };

// The point the body turns from toward the aim cursor.
struct AimOrigin {
    double x, y;
};

// The body turns from the character's own position unless an origin is
// given.
void draw_glow_legs_and_body(gml::GMLInstance* self, double legsSprite, BodyYScale bodyYScale,
                             std::optional<AimOrigin> origin = std::nullopt);
// The glow alone: a filled circle of radius 48 + random(6) + glow_size in a
// grey of 2 x glow_size + 30 fading to black, drawn additively.
void draw_body_glow(gml::GMLInstance* self);
// The per-frame countdowns: attack_cooldown by 1 while above 0, glow_size by
// 3 while above 3.
void count_down_body_draw(gml::GMLInstance* self);

}  // namespace qwv2::player
