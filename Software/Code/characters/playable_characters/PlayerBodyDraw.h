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

// The body layers' y scale: image_yscale times body_flip, body_flip alone,
// or image_yscale alone.
enum class BodyYScale { ImageTimesFlip, FlipOnly, ImageOnly };
// When the draw turns the body toward the aim cursor: while can_aim is 1,
// while has_control is 1, or never (the character sets its facing itself).
enum class AimRule { WhileCanAim, WhileControlled, Never };

// The point the body turns from toward the aim cursor.
struct AimOrigin {
    double x, y;
};

struct CharacterDraw {
    double legsSprite;
    BodyYScale bodyYScale = BodyYScale::FlipOnly;
    AimRule aim = AimRule::WhileCanAim;
    // A pose in which the legs and their shadow are left out (-1: none).
    double legsHiddenIn = -1.0;
    // Where the body turns from (none: the character's own position).
    std::optional<AimOrigin> aimFrom = std::nullopt;
};

void draw_character(gml::GMLInstance* self, const CharacterDraw& draw);
void draw_glow_legs_and_body(gml::GMLInstance* self, double legsSprite, BodyYScale bodyYScale);
// The glow alone: a filled circle of radius 48 + random(6) + glow_size in a
// grey of 2 x glow_size + 30 fading to black, drawn additively.
void draw_body_glow(gml::GMLInstance* self);
// The per-frame countdowns: attack_cooldown by 1 while above 0, glow_size by
// 3 while above 3.
void count_down_body_draw(gml::GMLInstance* self);

}  // namespace qwv2::player
