#include "runekiln/lib/graphics/StateExecutors.h"

#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

void set_blend_factors_exec(int32_t, int32_t, int32_t, int32_t) {}

void d3d_set_fog_exec(bool enable, const GMLColor& colour, float, float)
{
    const float red = static_cast<float>(colour.red);
    const float green = static_cast<float>(colour.green);
    const float blue = static_cast<float>(colour.blue);
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->SetFog(enable, red, green, blue);
    if (FontManager* fonts = FontManager::Instance()) fonts->SetFog(enable, red, green, blue);
}

void d3d_set_projection_ortho_exec(float, float, float, float, float) {}

}  // namespace gml
