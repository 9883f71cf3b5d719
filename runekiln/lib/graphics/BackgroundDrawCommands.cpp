/*
 * Records a background draw as a deferred command: the executor's address and its arguments. They
 * are all plain numbers, so the caller has nothing to keep alive until the command runs.
 */
#include "runekiln/lib/graphics/BackgroundDrawCommands.h"

#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"

namespace gml {

void draw_background_general(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                             float y, float xscale, float yscale, float rotation, int32_t c1, int32_t c2, int32_t c3,
                             int32_t c4, float alpha)
{
    record_frame_command(&draw_background_general_exec, background, left, top, width, height, x, y, xscale, yscale,
                         rotation, c1, c2, c3, c4, alpha);
}

}  // namespace gml
