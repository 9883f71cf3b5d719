// Executors of the blend, fog and orthographic-projection built-ins on the
// graphics command thread. The blend modes, the fog of sprites, surfaces
// and fonts, and the surface-aware projection come with surfaces and blend
// modes; until then these change nothing.
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {

// The four blend-mode values of set_blend_factors.
void set_blend_factors_exec(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                            int32_t alphaDestination);
void d3d_set_fog_exec(bool enable, const GMLColor& colour, float start, float end);
void d3d_set_projection_ortho_exec(float x, float y, float width, float height, float angle);

}  // namespace gml
