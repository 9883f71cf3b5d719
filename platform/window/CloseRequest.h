// A request to close the program's window from outside the window system
// (a termination signal). Any thread may make it; the message pump takes it
// before it waits for the next event and handles it as the window's close
// button.
#pragma once

namespace platform {

// Records the request and wakes a pump that waits for SDL events.
void RequestWindowClose();
// True once per request: the pump's side.
bool TakeWindowCloseRequest();

}  // namespace platform
