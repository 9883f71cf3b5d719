// SIGINT and SIGTERM as requests: while the watch runs, each of these
// signals calls a function on a watcher thread of its own (never inside the
// signal handler), so that the program can close in an orderly way and exit
// normally. Outside the watch the signals keep their default action.
#pragma once

namespace platform {

// Installs the handlers and starts the watcher; false when already started
// or when the watcher cannot be made.
bool StartTerminationWatch(void (*onSignal)());
// Restores the default actions and ends the watcher.
void StopTerminationWatch();

}  // namespace platform
