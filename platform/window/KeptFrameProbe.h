// Whether a window's back buffer keeps the presented frame after a present,
// as a Direct3D back buffer keeps it until the next frame is drawn, so that
// frames can be drawn straight into the window with no copy of their own.
#pragma once

#include <functional>

namespace platform {

// With the calling thread's context current and the window's framebuffer
// (0) bound: two presents of black a shade of blue apart (not to be seen),
// each read back after its present. Where the driver flips buffers, an
// older picture (or none) is found instead. False too when a present fails
// (present answers false).
bool BackBufferKeepsPresentedFrames(const std::function<bool()>& present);

}  // namespace platform
