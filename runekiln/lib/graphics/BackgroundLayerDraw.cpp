#include "runekiln/lib/graphics/BackgroundLayerDraw.h"

namespace gml {

void draw_background_layer(const BackgroundLayerDraw&)
{
    // The renderer and its layer shader are attached by the graphics
    // pipeline.
}

}  // namespace gml
