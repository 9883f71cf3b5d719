/*
 * Splits the command line into tokens and keeps the back-end choice in one process-wide integer,
 * which is read and written only through interlocked calls.
 */
#include "engine/system/TxCommandLine.h"

#include "platform/Atomic.h"

#include <cstring>

namespace {

int32_t g_useDirect3D = 1;

// isspace in the "C" locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool TxCommandLineSelectsOpenGL(TxStringView commandLine)
{
    const char* text = commandLine.Data();
    const int32_t length = commandLine.Length();
    int32_t i = 0;
    while (i < length) {
        while (i < length && IsSpace(text[i])) ++i;
        const int32_t start = i;
        while (i < length && !IsSpace(text[i])) ++i;
        const int32_t tokenLength = i - start;
        // The length test comes first so that memcmp stays inside the view; "-glx" has length 4
        // and is no match.
        if (tokenLength == 3 && std::memcmp(text + start, "-gl", 3) == 0) return true;
    }
    return false;
}

void TxParseCommandLine(TxStringView commandLine)
{
    // Without the token the earlier choice stays; parsing never stores 1.
    if (TxCommandLineSelectsOpenGL(commandLine)) platform::InterlockedStore(&g_useDirect3D, 0);
}

int TxUseDirect3D() { return platform::InterlockedLoad(&g_useDirect3D); }

void TxSetUseDirect3D(int useDirect3D) { platform::InterlockedStore(&g_useDirect3D, useDirect3D ? 1 : 0); }
