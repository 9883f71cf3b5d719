#include "runekiln/lib/graphics/BackgroundDrawCommands.h"

namespace gml {

void draw_background_general(int32_t, int32_t, int32_t, int32_t, int32_t, float, float, float, float, float, int32_t,
                             int32_t, int32_t, int32_t, float)
{
    // The graphics command list is attached by the graphics pipeline.
}

}  // namespace gml
