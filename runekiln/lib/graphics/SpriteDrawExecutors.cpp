#include "runekiln/lib/graphics/SpriteDrawExecutors.h"

namespace gml {

void draw_sprite_exec(int32_t, float, float, float) {}
void draw_sprite_ext_exec(int32_t, float, float, float, float, float, float, const GMLColor&, float) {}
void draw_sprite_general_exec(int32_t, float, float, float, float, float, float, float, float, float, float,
                              const GMLColor&, const GMLColor&, const GMLColor&, const GMLColor&, float)
{
}
void draw_sprite_part_ext_exec(int32_t, float, float, float, float, float, float, float, float, float,
                               const GMLColor&, float)
{
}
void draw_sprite_tiled_exec(int32_t, float, float, float, float, float, const GMLColor&, float, float, float) {}

}  // namespace gml
