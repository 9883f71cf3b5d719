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

// The body layers' y scale: image_yscale times body_flip, body_flip alone,
// or image_yscale alone.
enum class BodyYScale { ImageTimesFlip, FlipOnly, ImageOnly };
// When the draw turns the body toward the aim cursor: while can_aim is 1,
// while has_control is 1, or never (the character sets its facing itself).
enum class AimRule { WhileCanAim, WhileControlled, Never };

struct CharacterDraw {
    double legsSprite;
    BodyYScale bodyYScale = BodyYScale::FlipOnly;
    AimRule aim = AimRule::WhileCanAim;
    // A pose in which the legs and their shadow are left out (-1: none).
    double legsHiddenIn = -1.0;
};

void draw_character(gml::GMLInstance* self, const CharacterDraw& draw);
void draw_glow_legs_and_body(gml::GMLInstance* self, double legsSprite, BodyYScale bodyYScale);

}  // namespace qwv2::player
