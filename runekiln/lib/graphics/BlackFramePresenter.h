// The runtime's render context until the runtime's renderer exists: on the
// OpenGL back-end the graphics stage makes the render context (current, with
// one frame of lead), and each tick's end begins a frame, clears it to black
// and presents it. Nothing is drawn on the Direct3D back-end yet.
#pragma once

#include "engine/core/TxPointer.h"

class TxRenderContext;

namespace gml {

// Graphics stage: makes the render context when the back-end has a
// processor and a window; otherwise nothing.
void black_frames_start();
// Undo of the graphics stage: waits until idle, clears and drops it.
void black_frames_stop();
// End of a tick: one black frame.
void black_frames_present();
// Waits until the render context has run every list submitted so far.
void black_frames_wait_idle();
// The render context (empty when none).
TxPointer<TxRenderContext> black_frames_context();

}  // namespace gml
