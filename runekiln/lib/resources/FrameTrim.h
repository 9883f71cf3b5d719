// The part of a frame of a texture page that a draw of the frame needs:
// outside it every texel a draw samples, with nearest or bilinear
// filtering, is fully transparent, so under a blend that keeps the target
// under such texels the rest of the frame's rectangle changes no pixel.
// And whether every texel such a draw samples is fully opaque, so that a
// blend that lets an opaque source replace the pixel gives the source
// itself.
#pragma once

#include "engine/render/TxAlphaMask.h"

namespace gml {

struct AtlasFrame;

// The part (texels of the frame from its top-left corner; right and bottom
// exclusive) from the mask of the page's texels: the box around the frame's
// visible texels and those of the ring just outside it (a filtered sample
// at the frame's edge reads them), grown by a texel for the filter, cut to
// the frame. Empty when nothing shows. False when the frame cannot be told
// from the mask: it does not lie on the mask's picture, or its texture
// coordinates are not its texels' (a draw would then sample elsewhere).
bool frame_trim(const TxAlphaMask& mask, const AtlasFrame& frame, TxAlphaMask::Box& part);

// Every texel a draw of the frame (or of a part of it) samples with clamped
// nearest or bilinear sampling is fully opaque: those of the frame and of
// the ring just outside it that lies on the page (a sample past the page's
// edge reads the edge). False as well when the frame cannot be told from
// the mask (as frame_trim).
bool frame_opaque(const TxAlphaMask& mask, const AtlasFrame& frame);

// Every texel of the frame itself is fully opaque: what a draw of it (or
// of a part of it) samples without filtering, each pixel reading the
// nearest texel of its own part. False as well when the frame cannot be
// told from the mask (as frame_trim).
bool frame_opaque_inside(const TxAlphaMask& mask, const AtlasFrame& frame);

}  // namespace gml
