// The floor decal controller's painting pass: the pieces of blood, gore,
// debris and decal that have settled are painted into the floor surface
// once (at twice the room's resolution) and destroyed, and a room snapshot
// is painted back at the surface's own resolution. The caller has set the
// floor surface as the drawing target.
#pragma once

namespace qwv2::props {
struct SpriteDraw;
}  // namespace qwv2::props

// Where the pass's stamps go: drawn into the target, or (in tests and
// benchmarks) looked at.
using PaintSink = void (*)(const qwv2::props::SpriteDraw& stamp);

void paint_settled_pieces(PaintSink sink);
