// The graphics-thread half of a view: the viewport (letterboxed to the
// view's aspect), projection and transform of the room manager's view
// command. The views come with the room manager; until then it applies
// nothing.
#pragma once

#include <cstdint>

namespace gml {

void view_apply_exec(int32_t portX, int32_t portY, int32_t portWidth, int32_t portHeight, double viewX,
                     double viewY, double viewWidth, double viewHeight, float angle);

}  // namespace gml
