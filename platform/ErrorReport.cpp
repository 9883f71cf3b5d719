/*
 * Formats the message into a fixed buffer, prefixes the program's short name and sends the line to
 * standard error with raw writes.
 */
#include "platform/ErrorReport.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace platform {

void ReportError(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Text past 1023 bytes is cut; the result is negative only when formatting fails, and then
    // nothing is written.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    std::string line = program_invocation_short_name;
    line += ": ";
    line += text;
    line += '\n';
    const int saved = errno;
    size_t written = 0;
    // A partial write resumes at the first unsent byte.
    while (written < line.size()) {
        const ssize_t now = write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) break;
        written += static_cast<size_t>(now);
    }
    errno = saved;
}

}  // namespace platform
