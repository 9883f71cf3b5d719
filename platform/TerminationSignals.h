// SIGINT and SIGTERM as requests: while the watch runs, each of these
// signals calls a function on a watcher thread of its own (never inside the
// signal handler), so that the program can close in an orderly way and exit
// normally. Outside the watch the signals act as they did before.
#pragma once

namespace platform {

// Installs the handlers and starts the watcher; false when already started
// or when the watcher cannot be made.
bool StartTerminationWatch(void (*onSignal)());
// Puts back the actions the signals had before and ends the watcher.
void StopTerminationWatch();

}  // namespace platform
