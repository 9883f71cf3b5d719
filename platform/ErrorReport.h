// The one way the program says why it cannot go on: a single line on
// standard error, "<program>: <text>". Used only for failures that stop the
// program or keep it from loading; nothing is written when all goes well.
#pragma once

namespace platform {

// printf-style text, without the trailing newline. The line is written with
// one call, so that lines of different threads never mix.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
