// Number formatting and parsing that always use the "C" locale (a dot as the
// decimal separator), whatever locale the user's environment selects.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace platform {

// printf-style formatting into buf (always NUL-terminated when size > 0).
// Returns the length the full result needs, like vsnprintf.
int FormatC(char* buf, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int FormatCV(char* buf, size_t size, const char* format, va_list args);
std::string FormatCString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// strtod in the "C" locale.
double ParseDoubleC(const char* text, char** end);

}  // namespace platform
