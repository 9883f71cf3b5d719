// The video system under the window layer and the OpenGL windows: SDL's
// video subsystem, brought up and taken down in matched pairs.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <string>

namespace platform {

// Starts SDL's video (and event) subsystem once more; false when no display
// can be opened, also when SDL could only fall back to a driver that shows
// nothing (unless SDL_VIDEODRIVER asks for it). Unless SDL_VIDEODRIVER
// names drivers, Wayland is not tried where it cannot be reached (no
// XDG_RUNTIME_DIR), so that nothing is said for it. Every successful call is
// matched by one QuitVideo. Windows made afterwards get a double-buffered
// OpenGL drawable without depth or stencil buffer.
bool InitVideo();
void QuitVideo();
bool IsVideoStarted();
// Why the last InitVideo failed.
std::string VideoStartError();
// The display the program tries to open, for messages: the DISPLAY
// variable's value in quotes, or what says that none is set.
std::string DisplayDescription();
// Frees what SDL keeps for the calling thread (its current OpenGL context
// record); called by threads that drew, before they end.
void ReleaseThreadVideoState();
// Any thread: queues SDL's quit event while the video system is started
// (never racing its shutdown); false otherwise.
bool PostQuitEvent();
// The message pump's wait for the next SDL event (SDL's wait, in slices, so
// that a loss of the display noticed on another thread is seen). Over a lost
// display SDL's wait would go on using the dead connection: the first call
// after the loss requests the window's close (RequestWindowClose), and only
// the events already queued (those the program posts itself) are taken,
// after a pause of a few milliseconds when there is none. False when no
// event was taken: the caller looks at its close requests and goes on.
bool WaitForEvent(SDL_Event& event);

// The size of the desktop of display 0; false (sizes untouched) when the
// video system is not started or the display cannot be asked.
bool GetDesktopSize(int32_t& width, int32_t& height);

}  // namespace platform
