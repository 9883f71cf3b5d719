/*
 * Both executors accept their full argument lists and ignore them, so calling either has no
 * effect.
 */
#include "runekiln/lib/sprites/SpriteCommands.h"

namespace gml {

void sprite_from_screen_exec(int32_t, int32_t, int32_t) {}

void sprite_create_from_surface_exec(int32_t, int32_t, float, float, int32_t, int32_t, bool, bool, bool, bool, float,
                                     float, int32_t)
{
}

}  // namespace gml
