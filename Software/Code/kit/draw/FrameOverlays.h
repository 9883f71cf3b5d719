// The frame overlays: a piece drawn over a character's body at an anchor
// that moves from frame to frame (overlay_dx and overlay_dy, filled by
// frame_overlay_offsets for the current sprite), turned with the facing and
// mirrored with mirror_sign as the body is; first a black shadow at alpha
// 0.25 one pixel right and down, then the piece with the instance's blend
// and alpha. The family's two members differ only in the piece: sprite 1523
// in the frame the global overlay_frame holds, or frame 0 of sprite 2740.
// The anchor of a frame outside the arrays' 30 entries (a negative rounded
// image_index, or one of 30 or more) is (0, 0), and the arrays never grow.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character; both record two draws of the running draw event.
gml::GMLValue* draw_frame_overlay(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* draw_frame_overlay_fixed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::player {

void draw_frame_overlay(gml::GMLInstance* self);
void draw_frame_overlay_fixed(gml::GMLInstance* self);

// Where both members draw the piece (its shadow one pixel right and down):
// the anchor of the rounded image_index turned by the facing.
struct OverlayPlacement {
    double x, y, xscale, yscale, rotation;
};
OverlayPlacement frame_overlay_placement(gml::GMLInstance* self);

}  // namespace qwv2::player
