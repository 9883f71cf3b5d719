// Where a rectangle of drawing coordinates lands on the bound target: its
// corners through the renderer's transform and projection onto the current
// viewport, rows as the viewport (and the scissor rectangle) counts them.
// Graphics command thread.
#pragma once

#include "engine/render/TxRenderListData.h"

namespace gml {

// The pixels within the viewport the rectangle may touch, widened by a
// pixel on each side; false when the mapping is not flat (a perspective)
// or a corner cannot be placed. An empty box: no pixel of the viewport.
bool target_pixels_covered(float left, float top, float right, float bottom, TxPixelRect& box);

// The pixels within the viewport that lie wholly inside the rectangle as it
// lands (turned a little, its inside is the box between the inner ends of
// its sides), less a pixel on each side (so that rounding of the corners
// and the Direct3D half-pixel offset cannot reach outside it); false as
// above, and when it lands turned by a quarter turn or more. The box may be
// empty.
bool target_pixels_inside(float left, float top, float right, float bottom, TxPixelRect& box);

}  // namespace gml
