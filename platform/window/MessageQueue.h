// The message loop of the Win32-style window layer. Posted messages travel
// as SDL user events; GetMessage waits for the next SDL event and turns it
// into the messages a Win32 window would receive:
//
//   window close button, SDL quit, a close request   WM_SYSCOMMAND SC_CLOSE
//   keyboard focus gained / lost                      WM_ACTIVATE WA_ACTIVE / WA_INACTIVE
//   the mouse entering the window                     WM_SETCURSOR
//   a key, mouse motion, button or wheel               WM_INPUT (RawInput.h)
//   a mouse button press                               also WM_LBUTTONDOWN, WM_RBUTTONDOWN, ...
//
// Messages for windows that were destroyed meanwhile are dropped.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

// Any thread: queues a message for the window; false when the video system
// is not started.
bool PostWindowMessage(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Main thread: waits for the next message. 1 with a message, 0 for WM_QUIT,
// -1 when waiting failed.
int GetMessage(WindowMessage& out);
void TranslateMessage(const WindowMessage& message);
// Calls the message's window procedure.
LRESULT DispatchMessage(const WindowMessage& message);

}  // namespace platform
