#include "runekiln/lib/graphics/StateExecutors.h"

namespace gml {

void set_blend_factors_exec(int32_t, int32_t, int32_t, int32_t) {}

void d3d_set_fog_exec(bool, const GMLColor&, float, float) {}

void d3d_set_projection_ortho_exec(float, float, float, float, float) {}

}  // namespace gml
