// Built-ins that end the frame drawn so far from script code: frame_flush
// (a graphics reset) and screen_refresh (a present). With a non-zero
// argument they first wait until the graphics command thread has run every
// command, start the command block over and update the engine services.
//
// Both flush the destroy queue, but only outside event handlers: inside one,
// the instances destroyed so far stay queued (already marked destroyed) for
// the next flush point, because the running handler or the walk that sent
// its event may still use them.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

void frame_flush(const GMLValue* flag);
void screen_refresh(int32_t wait);
// Flushes the destroy queue unless an event handler is running.
void flush_destroy_queue_outside_handlers();

}  // namespace gml
