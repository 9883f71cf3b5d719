// The suppressions a ThreadSanitizer build of any program carries with it
// (tests/tsan.supp, the one list, written into this file's generated header
// when CMake configures): the software OpenGL driver's own locks, which
// ThreadSanitizer reports as racing. Built in, they hold for a
// program started by hand or by a tool as they do under scripts/test, so the
// ThreadSanitizer program reports only races it can see in the project's
// code, and ends with the status the program gives.
//
// The runtime asks for this function by name; a ThreadSanitizer build links
// it into every program (the platform library's --undefined link option).
extern "C" const char* __tsan_default_suppressions()
{
    return
#include "platform/ThreadSanitizerSuppressions.inc"
        ;
}
