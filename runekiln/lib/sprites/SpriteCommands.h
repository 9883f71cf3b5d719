// The graphics-thread halves of the sprite-making built-ins: the copy of the
// screen or of a surface into a run-time sprite's texture. They need the
// sprites' textures, which come with the sprite manager's batch; until then
// they change nothing. (The release of a run-time sprite is with the sprite
// built-ins.)
#pragma once

#include <cstdint>

namespace gml {

void sprite_from_screen_exec(int32_t sprite, int32_t width, int32_t height);
void sprite_create_from_surface_exec(int32_t surface, int32_t sprite, float x, float y, int32_t width,
                                     int32_t height, bool flag1, bool flag2, bool flag3, bool flag4, float originX,
                                     float originY, int32_t frames);

}  // namespace gml
