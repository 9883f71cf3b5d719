// The runtime a fuzz target's reader stands on: a headless start on the
// first input, kept for the whole run (the process ends with it, so it is
// never stopped).
#pragma once

#include "runekiln/lib/app/HeadlessRuntime.h"

namespace fuzzsupport {

// Starts a runtime of these options on the first call; every call answers
// whether that start succeeded.
inline bool start_runtime_once(const gml::HeadlessOptions& options)
{
    static gml::HeadlessRuntime* const runtime = new gml::HeadlessRuntime;
    static const bool started = runtime->Start(options);
    return started;
}

}  // namespace fuzzsupport
