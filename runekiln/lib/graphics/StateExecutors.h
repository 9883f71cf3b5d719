// Executors of the blend, fog and orthographic-projection built-ins on the
// graphics command thread.
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {

// The four blend vocabulary values of set_blend_factors, given to the
// renderer as engine factors after the sprite batch is drawn.
void set_blend_factors_exec(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                            int32_t alphaDestination);
// The fog of surfaces and texts; start and end are not used.
void d3d_set_fog_exec(bool enable, const GMLColor& colour, float start, float end);
// The projection over (x, y, width, height), turned by angle degrees about
// its centre. While a keyed surface (key other than 7) is the target, the
// size is at least its target's, so a pooled target larger than its
// surface keeps the surface's scale.
void d3d_set_projection_ortho_exec(float x, float y, float width, float height, float angle);

}  // namespace gml
