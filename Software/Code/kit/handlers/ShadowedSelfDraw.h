// The shadowed draws that most placed objects share: the instance's sprite
// at its frame, shifted right and down, in black at alpha 0.5 whatever its
// own alpha, then the sprite at its own position with its blend and alpha;
// both with its scales and angle, so a mirrored or turned sprite casts a
// mirrored, turned shadow. Props shift the shadow by one pixel, doors by two
// right and three down.
//
// An instance whose sprite is missing from the loaded data draws nothing;
// standard error names its object once, and every other instance still
// draws.
#pragma once

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance* other);
void draw_door_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// The two draws of a shadowed instance, in their order.
struct ShadowedDraws {
    SpriteDraw shadow;
    SpriteDraw own;
};
ShadowedDraws shadowed_draws(const gml::GMLInstance* self, double dx, double dy);

// Whether the instance's sprite can be drawn: no sprite (-1) draws nothing
// quietly; a sprite the loaded data lacks is named on standard error once
// per object and runtime (gml::first_notice). Without a sprite manager (tests that record only) every sprite
// counts as there.
bool sprite_drawable(const gml::GMLInstance* self, double sprite);

}  // namespace qwv2::props
