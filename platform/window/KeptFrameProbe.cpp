/*
 * Presents two nearly black clears and reads one corner pixel back after each to see whether the
 * back buffer still holds the frame just presented.
 */
#include "platform/window/KeptFrameProbe.h"

#include <GL/glew.h>

#include <cstdint>

namespace platform {

bool BackBufferKeepsPresentedFrames(const std::function<bool()>& present)
{
    // One match could be chance: a buffer left over from the first round fails the second.
    for (const uint8_t blue : {uint8_t{1}, uint8_t{2}}) {
        glClearColor(0.0f, 0.0f, static_cast<float>(blue) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (!present()) return false;
        uint8_t pixel[4] = {0, 0, 0, 0};
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != blue) return false;
    }
    return true;
}

}  // namespace platform
