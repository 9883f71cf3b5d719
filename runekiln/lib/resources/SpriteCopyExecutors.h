// The graphics-thread halves of the built-ins that make run-time sprites
// from pictures: the copy of the screen or of a surface's area into the
// render target of a dynamic sprite reserved on the game thread.
//
// The sprite's target is cleared before the copy, so what the sprite shows
// is the copied picture alone (a new render target's contents are otherwise
// undefined): to opaque black for the screen, which is opaque, and to
// transparent black for a surface, whose transparent pixels stay
// transparent. An index that names no live dynamic
// sprite (a database sprite's page is never drawn into), a sprite without
// a target, or a surface without one copies nothing.
#pragma once

#include <cstdint>

namespace gml {

// Draws the frame drawn so far (the default target) into the sprite at
// width x height with white colour, in the blend mode in force.
void sprite_from_screen_exec(int32_t sprite, int32_t width, int32_t height);
// Copies the surface's area (x, y, width, height) into the sprite's
// top-left corner at scale 1 and gives the sprite the origin (originX,
// originY). The flags and the last number carry nothing the copy uses.
void sprite_create_from_surface_exec(int32_t surface, int32_t sprite, float x, float y, int32_t width, int32_t height,
                                     bool flag1, bool flag2, bool flag3, bool flag4, float originX, float originY,
                                     int32_t frames);

}  // namespace gml
