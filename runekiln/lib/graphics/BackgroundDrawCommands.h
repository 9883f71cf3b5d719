// Recorders of background draws for the graphics command thread: the game
// thread stores the arguments, and the thread runs the background-part
// executor with them. Without a command thread nothing is recorded.
#pragma once

#include <cstdint>

namespace gml {

// A part (left, top, width, height; a negative size means the whole
// background) of a background at (x, y), scaled and rotated, with four
// corner colours and an alpha.
void draw_background_general(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                             float y, float xscale, float yscale, float rotation, int32_t c1, int32_t c2, int32_t c3,
                             int32_t c4, float alpha);

}  // namespace gml
