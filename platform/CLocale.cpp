/*
 * Number text gets a dot as decimal separator through one "C" locale object shared by all threads.
 * Formatting makes it the calling thread's locale for the length of one vsnprintf call and then
 * puts the previous one back; parsing hands it to strtod_l and switches nothing.
 */
#include "platform/CLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace platform {

namespace {
locale_t CLocaleHandle()
{
    static locale_t handle = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return handle;
}

// Switches the calling thread to the "C" locale for its lifetime.
class ThreadCLocale {
public:
    ThreadCLocale() : previous_(uselocale(CLocaleHandle())) {}
    ~ThreadCLocale() { uselocale(previous_); }

private:
    locale_t previous_;
};
}  // namespace

int FormatCV(char* buf, size_t size, const char* format, va_list args)
{
    ThreadCLocale scope;
    return vsnprintf(buf, size, format, args);
}

int FormatC(char* buf, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = FormatCV(buf, size, format, args);
    va_end(args);
    return n;
}

std::string FormatCString(const char* format, ...)
{
    char small[128];
    va_list args;
    va_start(args, format);
    va_list copy;
    // Formatting uses up a va_list, so the second pass below needs its own copy.
    va_copy(copy, args);
    int n = FormatCV(small, sizeof small, format, args);
    va_end(args);
    std::string result;
    if (n < 0) {
        va_end(copy);
        return result;
    }
    // The count leaves out the NUL: 127 characters still fit in small, while 128 take a second
    // pass into 129 bytes.
    if (static_cast<size_t>(n) < sizeof small) {
        result.assign(small, static_cast<size_t>(n));
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        FormatCV(big.data(), big.size(), format, copy);
        result.assign(big.data(), static_cast<size_t>(n));
    }
    va_end(copy);
    return result;
}

double ParseDoubleC(const char* text, char** end) { return strtod_l(text, end, CLocaleHandle()); }

}  // namespace platform
